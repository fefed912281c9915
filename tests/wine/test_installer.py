"""The Windows packages under Wine, as a user meets them.

    test_installer.py SETUP_EXE ZIP

In a prefix of its own (with its own Xvfb):
  - the installer runs silently (/S) and puts vendrasso.exe, data\\font.bmp,
    the README, the licences and the uninstaller in Program Files\\Vendrasso,
    a Start-menu shortcut to the program whose working folder is the install
    folder, and the Add/Remove Programs entry;
  - the installed program, started where the shortcut starts it, opens its
    window (No at the start question), draws, and ends with 0 on Esc;
  - the uninstaller runs silently (/S) and leaves nothing behind: no install
    folder, no shortcut, no registry key;
  - the installer refuses a drive root and a non-empty folder that is not an
    earlier install (silently: status 2, nothing written; on its directory
    page: no Install); an upgrade without /D= goes to the last install's folder;
  - the zip, unpacked, runs the same way from its folder (a double-click);
  - the exe that both ship is stripped and holds its icon, version and
    manifest (tests/wine/check_resources.py).
"""

import os
import re
import shutil
import struct
import subprocess
import sys
import time
import zipfile

sys.path.insert(0, os.path.dirname(os.path.abspath(__file__)))
from wineenv import WineEnv  # noqa: E402
from harness import Session, TestFailure, check, count_pixels  # noqa: E402
import check_resources  # noqa: E402
from pe_file import PeFile  # noqa: E402

INSTALL_DIR = r"C:\Program Files\Vendrasso"
SHORTCUT = ("ProgramData", "Microsoft", "Windows", "Start Menu", "Programs", "Vendrasso.lnk")
UNINSTALL_KEY = r"HKLM\Software\Microsoft\Windows\CurrentVersion\Uninstall\Vendrasso"
INSTALLED = ["vendrasso.exe", "data/font.bmp", "README.txt", "LICENSE.txt", "FONT-LICENSE.txt",
             "uninstall.exe"]


def unix_path(wine, windows_path):
    check(windows_path[:3].upper() == "C:\\", "not on drive C: %r" % windows_path)
    return wine.drive_c(*windows_path[3:].split("\\"))


def shortcut_paths(data):
    """(target, working folder) of a shell link (.lnk)."""
    check(data[:4] == b"\x4c\x00\x00\x00", "not a shell link")
    flags = struct.unpack_from("<I", data, 0x14)[0]
    at = 0x4C
    if flags & 0x01:  # a target ID list
        at += 2 + struct.unpack_from("<H", data, at)[0]
    target = None
    if flags & 0x02:  # link info, with the target's local path
        size, _, info_flags, _, base_offset = struct.unpack_from("<IIIII", data, at)
        if info_flags & 0x01:
            end = data.index(b"\x00", at + base_offset)
            target = data[at + base_offset:end].decode("latin-1")
        at += size
    unicode = flags & 0x80
    strings = {}
    for bit, name in ((0x04, "name"), (0x08, "relative"), (0x10, "workdir"), (0x20, "args"),
                      (0x40, "icon")):
        if flags & bit:
            count = struct.unpack_from("<H", data, at)[0]
            at += 2
            width = 2 if unicode else 1
            raw = data[at:at + count * width]
            # Wine counts the terminating NUL in; Windows does not.
            strings[name] = raw.decode("utf-16-le" if unicode else "latin-1").rstrip("\x00")
            at += count * width
    return target, strings.get("workdir")


def reg_values(wine, key):
    """The values of a registry key, or None when the key is not there."""
    code, out, _ = wine.run(["reg", "query", key])
    if code != 0:
        return None
    values = {}
    for line in out.splitlines():
        parts = line.strip().split(None, 2)
        if len(parts) == 3 and parts[1].startswith("REG_"):
            values[parts[0]] = parts[2]
    return values


def run_program(wine, folder, exe):
    """Start exe in folder, answer No, see a frame, quit with Esc: exit status 0."""
    driver = Session()  # its X helpers, on the prefix's display
    driver.display = wine.display
    try:
        drive(wine, driver, folder, exe)
    finally:
        shutil.rmtree(driver.tmp, ignore_errors=True)


def drive(wine, driver, folder, exe):
    driver.program = wine.start([exe], cwd=folder, stdout=open(driver.stdout_path, "wb"),
                                stderr=open(driver.stderr_path, "wb"))
    # Wine's Yes/No box takes n for No (Escape, with no Cancel button, is not No).
    box = driver.wait_window("Start FullScreen?", timeout=60)
    driver.x("xdotool", "windowfocus", box["id"], check_rc=False)
    driver.key("n")
    driver.wait_no_window("Start FullScreen?")
    driver.wait_window("Vendrasso", timeout=60)
    white = 0
    deadline = time.time() + 30
    while time.time() < deadline and white < 2000:
        white = count_pixels(driver.pixels(), (0, 0, 800, 600),
                             lambda r, g, b: r > 200 and g > 200 and b > 200)
    check(white >= 2000, "no frame shown (%d white pixels); stderr:\n%s"
          % (white, driver.stderr_text()))
    driver.focus("Vendrasso")
    driver.key("Escape")
    status = driver.wait_exit(timeout=30)
    check(status == 0, "Esc exit status %r; stderr:\n%s" % (status, driver.stderr_text()))


def check_shipped_exe(exe, version):
    check(PeFile(exe).stripped(), "%s is not stripped" % exe)
    problems = check_resources.problems(exe, version)
    check(not problems, "%s: %s" % (exe, "; ".join(problems)))


def uninstall(wine, folder):
    code, out, err = wine.run([os.path.join(folder, "uninstall.exe"), "/S"])
    check(code == 0, "uninstaller /S exited with %r: %s %s" % (code, out, err))
    # The uninstaller runs on from a copy of itself in the temporary folder:
    # wait until every program of the prefix has ended.
    subprocess.run(["wineserver", "-w"], env=wine.env(), timeout=120, check=True)


def test_installer(wine, setup_exe):
    version = re.fullmatch(r"Vendrasso-(.+)-win64-setup\.exe", os.path.basename(setup_exe))
    check(version is not None, "installer name %r" % os.path.basename(setup_exe))
    code, out, err = wine.run([setup_exe, "/S"])
    check(code == 0, "installer /S exited with %r: %s %s" % (code, out, err))
    folder = unix_path(wine, INSTALL_DIR)
    for name in INSTALLED:
        check(os.path.isfile(os.path.join(folder, name)), "not installed: " + name)
    check_shipped_exe(os.path.join(folder, "vendrasso.exe"), version.group(1))

    link = wine.drive_c(*SHORTCUT)
    check(os.path.isfile(link), "no Start-menu shortcut")
    with open(link, "rb") as f:
        target, workdir = shortcut_paths(f.read())
    check(target is not None and target.lower() == (INSTALL_DIR + r"\vendrasso.exe").lower(),
          "shortcut target %r" % target)
    check(workdir is not None and workdir.lower() == INSTALL_DIR.lower(),
          "shortcut working folder %r" % workdir)

    values = reg_values(wine, UNINSTALL_KEY)
    check(values is not None, "no uninstall entry")
    want = {"DisplayName": "Vendrasso", "DisplayVersion": version.group(1),
            "Publisher": "the Vendrasso developers", "InstallLocation": INSTALL_DIR,
            "UninstallString": '"%s\\uninstall.exe"' % INSTALL_DIR}
    for name, value in want.items():
        check(values.get(name) == value, "%s is %r, not %r" % (name, values.get(name), value))

    run_program(wine, unix_path(wine, workdir), unix_path(wine, target))

    uninstall(wine, folder)
    leftovers = os.listdir(folder) if os.path.exists(folder) else None
    check(leftovers is None, "install folder left with %r" % leftovers)
    check(not os.path.exists(link), "shortcut left behind")
    check(reg_values(wine, UNINSTALL_KEY) is None, "uninstall entry left behind")


def test_install_folder(wine, setup_exe):
    """Refused folders, and the upgrade that lands where the last install did."""
    other = wine.drive_c("users", "other")
    os.makedirs(other)
    with open(os.path.join(other, "notes.txt"), "w") as f:
        f.write("someone else's\n")
    before = sorted(os.listdir(other))
    code, _, _ = wine.run([setup_exe, "/S", r"/D=C:\users\other"])
    check(code == 2, "installing into a non-empty folder gave %r, not 2" % code)
    check(sorted(os.listdir(other)) == before, "installing into a non-empty folder wrote %r"
          % sorted(set(os.listdir(other)) - set(before)))
    with open(os.path.join(other, "notes.txt")) as f:
        check(f.read() == "someone else's\n", "notes.txt changed")
    check(reg_values(wine, UNINSTALL_KEY) is None, "uninstall entry made for a refused folder")

    # NSIS refuses a drive root itself: /D= naming one gives way to the default.
    before = sorted(os.listdir(wine.drive_c()))
    code, out, err = wine.run([setup_exe, "/S", "/D=C:\\"])
    check(code == 0, "installer /S /D=C:\\ exited with %r: %s %s" % (code, out, err))
    check(sorted(os.listdir(wine.drive_c())) == before, "installing into C:\\ wrote %r"
          % sorted(set(os.listdir(wine.drive_c())) - set(before)))
    check(os.path.isfile(unix_path(wine, INSTALL_DIR + r"\vendrasso.exe")),
          "the install given C:\\ is not in " + INSTALL_DIR)
    uninstall(wine, unix_path(wine, INSTALL_DIR))

    chosen = r"C:\Apps\Vendrasso"
    code, out, err = wine.run([setup_exe, "/S", "/D=" + chosen])
    check(code == 0, "installer /S /D=%s exited with %r: %s %s" % (chosen, code, out, err))
    folder = unix_path(wine, chosen)
    os.remove(os.path.join(folder, "README.txt"))
    # The upgrade names no folder: it finds the last one in the registry, and
    # installs over the earlier install there.
    code, out, err = wine.run([setup_exe, "/S"])
    check(code == 0, "upgrade /S exited with %r: %s %s" % (code, out, err))
    check(os.path.isfile(os.path.join(folder, "README.txt")), "the upgrade did not go to " + chosen)
    check(not os.path.exists(unix_path(wine, INSTALL_DIR)), "the upgrade went to " + INSTALL_DIR)
    values = reg_values(wine, UNINSTALL_KEY) or {}
    check(values.get("InstallLocation") == chosen, "InstallLocation %r" % values.get("InstallLocation"))
    uninstall(wine, folder)
    leftovers = os.listdir(folder) if os.path.exists(folder) else None
    check(leftovers is None, "install folder left with %r" % leftovers)


def test_folder_page(wine, setup_exe):
    """The directory page keeps Install off for a refused folder: Return there
    does nothing, and the folder typed over it afterwards takes the install.
    Keys reach the page in order, so had the first Return been taken, the
    install would be in the refused folder."""
    refused = wine.drive_c("users", "someone")
    os.makedirs(refused)
    with open(os.path.join(refused, "notes.txt"), "w") as f:
        f.write("someone else's\n")
    chosen = r"C:\Apps\Typed"
    before = sorted(os.listdir(refused))
    driver = Session()
    driver.display = wine.display
    try:
        driver.program = wine.start([setup_exe, r"/D=C:\users\someone"],
                                    stdout=open(driver.stdout_path, "wb"),
                                    stderr=open(driver.stderr_path, "wb"))
        page = driver.wait_window("Vendrasso Setup: Installation Folder", timeout=60)
        driver.x("xdotool", "windowfocus", page["id"], check_rc=False)
        driver.key("Return")
        # The page opens with the folder's text selected: typing replaces it.
        driver.x("xdotool", "type", "--delay", "50", chosen)
        driver.key("Return")
        done = driver.wait_window("Vendrasso Setup: Completed", timeout=60)
        driver.x("xdotool", "windowfocus", done["id"], check_rc=False)
        driver.key("Return")
        status = driver.wait_exit(timeout=60)
        check(status == 0, "installer exited with %r" % status)
    finally:
        shutil.rmtree(driver.tmp, ignore_errors=True)
    check(sorted(os.listdir(refused)) == before, "the refused folder got %r"
          % sorted(set(os.listdir(refused)) - set(before)))
    folder = unix_path(wine, chosen)
    check(os.path.isfile(os.path.join(folder, "vendrasso.exe")), "not installed in " + chosen)
    uninstall(wine, folder)
    leftovers = os.listdir(folder) if os.path.exists(folder) else None
    check(leftovers is None, "install folder left with %r" % leftovers)


def test_zip(wine, zip_path):
    unpacked = wine.drive_c("users", "unpacked")
    with zipfile.ZipFile(zip_path) as archive:
        archive.extractall(unpacked)
    tops = os.listdir(unpacked)
    check(len(tops) == 1, "the zip holds %r, not one folder" % tops)
    folder = os.path.join(unpacked, tops[0])
    for name in INSTALLED[:-1]:
        check(os.path.isfile(os.path.join(folder, name)), "not in the zip: " + name)
    version = re.fullmatch(r"Vendrasso-(.+)-win64\.zip", os.path.basename(zip_path))
    check(version is not None, "zip name %r" % os.path.basename(zip_path))
    check_shipped_exe(os.path.join(folder, "vendrasso.exe"), version.group(1))
    run_program(wine, folder, os.path.join(folder, "vendrasso.exe"))


def main():
    if len(sys.argv) != 3:
        sys.exit(__doc__)
    setup_exe, zip_path = (os.path.abspath(p) for p in sys.argv[1:])
    try:
        with WineEnv() as wine:
            test_installer(wine, setup_exe)
            print("installer: PASS")
            test_install_folder(wine, setup_exe)
            test_folder_page(wine, setup_exe)
            print("install folder: PASS")
            test_zip(wine, zip_path)
            print("zip: PASS")
    except TestFailure as failure:
        print("FAIL:", failure)
        sys.exit(1)


if __name__ == "__main__":
    main()
