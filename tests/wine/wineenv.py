"""A throw-away Wine for running the Windows build's programs.

WineEnv makes a temporary 64-bit WINEPREFIX, starts an Xvfb of its own (the
e2e harness's start_xvfb), initialises the prefix once (wineboot -i, with
Mono and Gecko off so that nothing is downloaded or installed), and runs
Windows programs in it. On leaving the with block, also when a test fails,
it ends what it started: the programs by their PIDs, the prefix's wineserver
(wineserver -k with that WINEPREFIX, so no other prefix is touched), the
Xvfb by its PID; then it removes the prefix.

    with WineEnv() as wine:
        code, out, err = wine.run(["build-windows/tests/unit_tests.exe"])
        program = wine.start(["vendrasso.exe"], cwd=folder)  # a Popen
        ... drive it on wine.display ...

From the shell, `python3 tests/wine/wineenv.py PROGRAM.exe ARGS...` runs one
program that way and exits with its exit code.

Programs get DISPLAY=wine.display, WINEDEBUG=-all (no Wine diagnostics in
their stderr) and WINEDLLOVERRIDES="mscoree,mshtml=;winemenubuilder.exe=d"
(no menu entries or file associations written to the user's desktop when an
installer makes shortcuts).
"""

import os
import shutil
import subprocess
import sys
import tempfile

sys.path.insert(0, os.path.join(os.path.dirname(os.path.dirname(os.path.abspath(__file__))), "e2e"))
from harness import start_xvfb  # noqa: E402

ROOT = os.path.dirname(os.path.dirname(os.path.dirname(os.path.abspath(__file__))))
INIT_TIMEOUT = 180


class WineEnv:
    def __init__(self, screen="1024x768x24"):
        self.screen = screen
        self.prefix = None
        self.xvfb = None
        self.display = None
        self.started = []

    def __enter__(self):
        try:
            self.xvfb, self.display = start_xvfb(self.screen)
            # On a loaded machine wineboot has once ended with 1 and no reason
            # given: a second prefix, made afresh, is tried before giving up.
            for attempt in range(2):
                self.prefix = tempfile.mkdtemp(prefix="vendrasso-wine-")
                boot = subprocess.run(["wineboot", "-i"], env=self.env(), stdin=subprocess.DEVNULL,
                                      stdout=subprocess.DEVNULL, stderr=subprocess.PIPE,
                                      timeout=INIT_TIMEOUT)
                # wineboot returns before the prefix's registry is written out.
                subprocess.run(["wineserver", "-w"], env=self.env(), timeout=INIT_TIMEOUT,
                               check=True)
                if boot.returncode == 0:
                    break
                sys.stderr.write("wineboot -i exited with %d: %s\n"
                                 % (boot.returncode, boot.stderr.decode(errors="replace")))
                self.remove_prefix()
                if attempt == 1:
                    raise RuntimeError("wineboot -i failed twice")
        except BaseException:
            self.__exit__(None, None, None)
            raise
        return self

    def remove_prefix(self):
        """Stop the prefix's wineserver (only that prefix's) and remove the prefix."""
        subprocess.run(["wineserver", "-k"], env=self.env(), stdout=subprocess.DEVNULL,
                       stderr=subprocess.DEVNULL, timeout=60)
        shutil.rmtree(self.prefix, ignore_errors=True)
        self.prefix = None

    def __exit__(self, kind, value, trace):
        for process in self.started:
            stop(process)
        if self.prefix is not None:
            self.remove_prefix()
        if self.xvfb is not None:
            stop(self.xvfb)
        return False

    def env(self, extra=None):
        env = dict(os.environ)
        env.pop("WAYLAND_DISPLAY", None)
        env.update({"WINEPREFIX": self.prefix, "WINEARCH": "win64", "WINEDEBUG": "-all",
                    "WINEDLLOVERRIDES": "mscoree,mshtml=;winemenubuilder.exe=d"})
        if self.display is not None:
            env["DISPLAY"] = self.display
        if extra:
            env.update(extra)
        return env

    def drive_c(self, *parts):
        """A path inside the prefix's C: drive, as the Linux side sees it."""
        return os.path.join(self.prefix, "drive_c", *parts)

    def start(self, command, cwd=ROOT, env=None, stdout=subprocess.PIPE, stderr=subprocess.PIPE):
        """Start `wine command...`; the Popen is stopped by its PID on exit."""
        process = subprocess.Popen(["wine", *command], cwd=cwd, env=self.env(env),
                                   stdin=subprocess.DEVNULL, stdout=stdout, stderr=stderr)
        self.started.append(process)
        return process

    def run(self, command, cwd=ROOT, env=None, timeout=300):
        """Run a Windows program to its end: (exit code, stdout, stderr) as text."""
        process = self.start(command, cwd=cwd, env=env)
        try:
            out, err = process.communicate(timeout=timeout)
        except subprocess.TimeoutExpired:
            stop(process)
            raise
        return process.returncode, out.decode(errors="replace"), err.decode(errors="replace")


def stop(process):
    if process.poll() is None:
        process.kill()
        try:
            process.wait(timeout=10)
        except subprocess.TimeoutExpired:
            pass


if __name__ == "__main__":
    # wineenv.py PROGRAM.exe [ARGS...]: run one program in a fresh prefix,
    # pass its output on and exit with its exit code.
    if len(sys.argv) < 2:
        sys.exit("usage: wineenv.py PROGRAM.exe [ARGS...]")
    with WineEnv() as wine:
        code, out, err = wine.run(sys.argv[1:], timeout=600)
    sys.stdout.write(out.replace("\r\n", "\n"))
    sys.stderr.write(err.replace("\r\n", "\n"))
    sys.exit(code)
