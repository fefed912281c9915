"""The Windows program under Wine, driven like the Linux one.

WineSession is the e2e harness's Session with the program started as
`wine vendrasso.exe` in a Wine prefix that the whole run shares (made once
by WineEnv, tests/wine/wineenv.py). Each session has its own Xvfb (and
window manager when asked); on leaving it stops the program by its PID and
the prefix's wineserver (wineserver -k with that WINEPREFIX), so no Wine
process outlives the session's X server.

Under Wine a message box is an X window named by its caption; Return
answers OK or the default Yes, the key n answers No. The render window's X
window is its client area, placed where Windows puts the client of a frame
at (0, 0), so pictures are taken of that area and probes use window
coordinates.

    with WineEnv() as wine:
        with WineSession(wine, "1024x768x24") as s:
            s.start_windowed(exe)
            ...
"""

import os
import subprocess
import sys

HERE = os.path.dirname(os.path.abspath(__file__))
E2E = os.path.dirname(HERE)
ROOT = os.path.dirname(os.path.dirname(E2E))
sys.path.insert(0, E2E)
sys.path.insert(0, os.path.join(ROOT, "tests", "wine"))

import harness  # noqa: E402
from harness import Session, TestFailure, check  # noqa: E402,F401
from wineenv import WineEnv  # noqa: E402,F401

WINDOW = "Vendrasso"


class WineSession(Session):
    def __init__(self, wine, screen="1024x768x24", window_manager=False):
        super().__init__(screen, window_manager)
        self.wine = wine

    def __exit__(self, kind, value, trace):
        try:
            if self.program is not None and self.program.poll() is None:
                self.program.kill()
                self.program.wait(timeout=10)
        finally:
            subprocess.run(["wineserver", "-k"], env=self.env(), stdout=subprocess.DEVNULL,
                           stderr=subprocess.DEVNULL, timeout=60)
            # -k only signals the server: the next session's wine must not
            # meet it still going away (a loaded machine takes most of a second).
            subprocess.run(["wineserver", "-w"], env=self.env(), stdout=subprocess.DEVNULL,
                           stderr=subprocess.DEVNULL, timeout=60)
            super().__exit__(kind, value, trace)
        return False

    def env(self, extra=None):
        env = super().env()
        env.update({"WINEPREFIX": self.wine.prefix, "WINEARCH": "win64", "WINEDEBUG": "-all",
                    "WINEDLLOVERRIDES": "mscoree,mshtml="})
        env.update(extra or {})
        return env

    def start(self, exe, cwd=ROOT, env=None, args=()):
        """Start `wine exe` (working directory: the project root, where data/ is)."""
        return super().start("wine", cwd=cwd, env=env, args=(exe, *args))

    def start_windowed(self, exe, **options):
        self.start(exe, **options)
        # The first box of a session comes after Wine has set itself up.
        self.answer("Start FullScreen?", yes=False, timeout=60)
        return self.focus(WINDOW)

    def answer(self, caption, yes, timeout=20):
        """Answer the box with this caption: Return (OK, or the default Yes) or n (No)."""
        box = self.wait_window(caption, timeout)
        self.x("xdotool", "mousemove", str(box["x"] + box["width"] // 2),
               str(box["y"] + box["height"] // 2))
        self.x("xdotool", "windowfocus", box["id"], check_rc=False)
        self.x("xdotool", "key", "Return" if yes else "n")
        self.wait_no_window(caption, timeout)

    def client(self):
        """The render window's client area on the screen: (x, y, width, height)."""
        w = self.wait_window(WINDOW)
        return w["x"], w["y"], w["width"], w["height"]

    def pixels(self, path=None):
        """(width, height, rgb bytes) of the render window's client area, from a
        screenshot of the whole screen (taken now when no path is given)."""
        path = path or self.screenshot()
        x, y, width, height = self.client()
        raw = subprocess.run(["convert", path, "-crop", "%dx%d+%d+%d" % (width, height, x, y),
                              "+repage", "-depth", "8", "rgb:-"],
                             capture_output=True, check=True).stdout
        check(len(raw) == width * height * 3, "cropped picture has %d bytes" % len(raw))
        return width, height, raw


def main(tests):
    """Run tests (functions of (wine, exe)) in one Wine prefix: exit 0 when all
    pass, 1 with the reasons when any fails. Usage: script BUILD_DIR|EXE."""
    target = os.path.abspath(sys.argv[1])
    exe = os.path.join(target, "vendrasso.exe") if os.path.isdir(target) else target
    failed = []
    with WineEnv() as wine:
        for test in tests:
            name = "%s.%s" % (test.__module__, test.__name__)
            try:
                test(wine, exe)
                print("PASS", name, flush=True)
            except TestFailure as failure:
                print("FAIL", name + ":", failure, flush=True)
                failed.append(name)
    print("%d passed, %d failed" % (len(tests) - len(failed), len(failed)), flush=True)
    sys.exit(1 if failed else 0)


def linux_test(name):
    """The module of a Linux e2e test (tests/e2e/NAME.py), imported without
    running it: its probes and its test(binary) are used as they are."""
    module = sys.modules.get(name)
    if module is not None:
        return module
    run = harness.run
    harness.run = lambda test: None  # the module runs its test when imported
    try:
        return __import__(name)
    finally:
        harness.run = run


def under_wine(module, wine, exe):
    """Run a Linux e2e module's test(binary) with every Session it opens made a
    WineSession in this prefix."""
    opened = module.Session
    module.Session = lambda screen="1024x768x24", window_manager=False: WineSession(
        wine, screen, window_manager)
    try:
        module.test(exe)
    finally:
        module.Session = opened
