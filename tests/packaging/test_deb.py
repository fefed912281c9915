"""The Debian package: lintian finds no error or warning and no hardening
tag among its info tags; the desktop entry, the AppStream metadata and the
icon pass their validators, and the changelog, the AppStream release and the
manual page name the package's version; the package
installs with dpkg -i, and the menu entry's command, started from a directory
without data/, opens the window and quits on Esc with status 0 (the binary
started there directly cannot find its font, which is why the launcher
exists); dpkg -r removes every file the package installed.

    python3 tests/packaging/test_deb.py build/vendrasso_<version>_<arch>.deb

Needs root or sudo. Refuses to run when vendrasso is installed already."""

import gzip
import os
import re
import shlex
import shutil
import subprocess
import sys
import tempfile
import time

sys.path.insert(0, os.path.join(os.path.dirname(os.path.dirname(os.path.abspath(__file__))), "e2e"))

from harness import Session, TestFailure, check, count_pixels  # noqa: E402

PACKAGE = "vendrasso"
DESKTOP = "usr/share/applications/org.vendrasso.vendrasso.desktop"
METAINFO = "usr/share/metainfo/org.vendrasso.vendrasso.metainfo.xml"
ICON = "usr/share/icons/hicolor/256x256/apps/vendrasso.png"
CHANGELOG = "usr/share/doc/vendrasso/changelog.gz"
MANPAGE = "usr/share/man/man1/vendrasso.1.gz"
FONT_BOX = "data/font.bmp: Chyba načítania obrázka."
SUDO = [] if os.geteuid() == 0 else ["sudo"]


def run_tool(*command, root=False):
    result = subprocess.run(SUDO + list(command) if root else list(command),
                            capture_output=True, text=True, timeout=300)
    return result.returncode, result.stdout + result.stderr


def installed():
    rc, out = run_tool("dpkg-query", "-W", "-f=${Status}", PACKAGE)
    return rc == 0 and "installed" in out and "not-installed" not in out


def check_static(deb, tree):
    # Info tags too: the hardening tags (no stack protector, no fortified
    # calls, partial RELRO, no PIE) are mostly of that level.
    rc, out = run_tool("lintian", "--fail-on", "error,warning", "--display-info", deb)
    print("lintian:\n" + (out.strip() or "(nothing)"))
    check(rc == 0, "lintian reports errors or warnings")
    hardening = [line for line in out.splitlines() if re.search(r"\bhardening-", line)]
    check(not hardening, "lintian's hardening tags: %s" % hardening)
    rc, out = run_tool("desktop-file-validate", os.path.join(tree, DESKTOP))
    check(rc == 0 and not out.strip(), "desktop-file-validate: " + out)
    rc, out = run_tool("appstreamcli", "validate", "--no-net", "--pedantic",
                       os.path.join(tree, METAINFO))
    check(rc == 0, "appstreamcli validate: " + out)
    # The whole tree: the metainfo's launchable names a desktop file that is there.
    rc, out = run_tool("appstreamcli", "validate-tree", "--no-net", tree)
    check(rc == 0, "appstreamcli validate-tree: " + out)
    rc, out = run_tool("identify", "-format", "%m %w %h", os.path.join(tree, ICON))
    check(rc == 0 and out.split() == ["PNG", "256", "256"], "icon: %r" % out)


def check_versions(deb, tree):
    """The changelog, the AppStream release and the manual page name the package's version."""
    rc, version = run_tool("dpkg-deb", "-f", deb, "Version")
    version = version.strip()
    check(rc == 0 and version, "no Version in the package")
    with gzip.open(os.path.join(tree, CHANGELOG), "rt", encoding="utf-8") as f:
        top = re.match(r"vendrasso \(([^)]+)\)", f.readline())
    with open(os.path.join(tree, METAINFO), encoding="utf-8") as f:
        release = re.search(r'<release version="([^"]+)"', f.read())
    with gzip.open(os.path.join(tree, MANPAGE), "rt", encoding="utf-8") as f:
        header = re.search(r'^\.TH VENDRASSO 1 \S+ "Vendrasso ([^"]+)"', f.read(), re.M)
    found = [m.group(1) if m else None for m in (top, release, header)]
    check(found == [version] * 3,
          "package %s; changelog, metainfo, manual page: %r" % (version, found))


def menu_command(tree):
    """The Exec line of the installed desktop entry, as an argument list."""
    with open(os.path.join(tree, DESKTOP), encoding="utf-8") as f:
        for line in f:
            if line.startswith("Exec="):
                return shlex.split(line[len("Exec="):].strip())
    raise TestFailure("desktop entry without Exec")


def check_start(command, cwd):
    """The installed command opens the window, shows frames and quits on Esc with 0."""
    with Session("1024x768x24") as s:
        s.start(command[0], cwd=cwd, args=command[1:])
        s.answer("Start FullScreen?", yes=False)
        s.focus("Vendrasso")
        deadline = time.time() + 10
        white = 0
        while time.time() < deadline and white < 2000:
            white = count_pixels(s.pixels(), (0, 0, 800, 600),
                                 lambda r, g, b: r > 200 and g > 200 and b > 200)
        check(white >= 2000, "no frame shown (%d white pixels)" % white)
        s.key("Escape")
        status = s.wait_exit()
        check(status == 0, "Esc exit status %r" % status)


def check_binary_needs_launcher(cwd):
    """The binary alone, started where there is no data/, stops at the font."""
    with Session("1024x768x24") as s:
        s.start("/usr/libexec/vendrasso/vendrasso", cwd=cwd)
        s.answer("Start FullScreen?", yes=False)
        s.wait_stderr(FONT_BOX)


def check_removal(files):
    rc, out = run_tool("dpkg", "-r", PACKAGE, root=True)
    check(rc == 0, "dpkg -r: " + out)
    check(not installed(), "still installed after dpkg -r")
    left = []
    for path in files:
        if not os.path.lexists(path):
            continue
        # A directory that another package also owns stays.
        if os.path.isdir(path) and not os.path.islink(path) and \
                run_tool("dpkg-query", "-S", path)[0] == 0:
            continue
        left.append(path)
    check(not left, "left after dpkg -r: %r" % left)


def test(deb):
    check(not installed(), "%s is installed on this machine already; this test installs and "
          "removes it, so it does not run here (remove it first)" % PACKAGE)
    tree = tempfile.mkdtemp(prefix="vendrasso-deb-")
    elsewhere = tempfile.mkdtemp(prefix="vendrasso-cwd-")
    ours = False
    try:
        rc, out = run_tool("dpkg-deb", "-x", deb, tree)
        check(rc == 0, "dpkg-deb -x: " + out)
        check_static(deb, tree)
        check_versions(deb, tree)

        rc, out = run_tool("dpkg", "-i", deb, root=True)
        ours = True
        check(rc == 0, "dpkg -i: " + out)
        rc, out = run_tool("dpkg", "-L", PACKAGE)
        check(rc == 0, "dpkg -L: " + out)
        files = [line for line in out.splitlines() if line.startswith("/") and line != "/."]
        for path in ("/usr/bin/vendrasso", "/usr/libexec/vendrasso/vendrasso",
                     "/usr/share/vendrasso/data/font.bmp", "/" + DESKTOP):
            check(path in files, "%s not installed; dpkg -L: %r" % (path, files))

        command = menu_command(tree)
        print("menu command:", command)
        check_start(command, elsewhere)
        check_start(["/usr/bin/vendrasso"], "/")
        check_binary_needs_launcher(elsewhere)

        check_removal(files)
        ours = False
    finally:
        if ours and installed():
            run_tool("dpkg", "-r", PACKAGE, root=True)
        shutil.rmtree(tree, ignore_errors=True)
        shutil.rmtree(elsewhere, ignore_errors=True)


def main():
    try:
        test(os.path.abspath(sys.argv[1]))
    except TestFailure as failure:
        print("FAIL:", failure)
        sys.exit(1)
    print("PASS")


main()
