"""End-to-end harness: the real viewer in a real X server.

A Session starts its own Xvfb (display number chosen by the server through
-displayfd), starts the program in it, finds windows by title, answers
message boxes and drives the program with real X input (xdotool, through
XTEST), and takes screenshots with ImageMagick. Every process it starts is
stopped by its own PID when the session ends, also when a test fails.

Every message box the program shows is also written to its stderr as a line
"caption: text", which tests read with wait_stderr().

Typical use:

    with Session("1024x768x24") as s:
        s.start(binary)
        s.answer("Start FullScreen?", yes=False)
        s.wait_window("Vendrasso")
        s.key("Escape")
        assert s.wait_exit() == 0
"""

import os
import re
import shutil
import subprocess
import sys
import tempfile
import time

from xinput import XInput

ROOT = os.path.dirname(os.path.dirname(os.path.dirname(os.path.abspath(__file__))))


class TestFailure(Exception):
    pass


def check(condition, message):
    if not condition:
        raise TestFailure(message)


def start_xvfb(screen):
    """Start Xvfb on a display number it chooses itself; (process, ":N")."""
    read_fd, write_fd = os.pipe()
    xvfb = subprocess.Popen(
        ["Xvfb", "-displayfd", str(write_fd), "-screen", "0", screen, "-nolisten", "tcp",
         "-noreset"],
        pass_fds=(write_fd,), stdout=subprocess.DEVNULL, stderr=subprocess.DEVNULL)
    os.close(write_fd)
    number = b""
    deadline = time.time() + 20
    while not number.endswith(b"\n") and time.time() < deadline:
        chunk = os.read(read_fd, 16)
        if not chunk:
            break
        number += chunk
    os.close(read_fd)
    if not number.strip():
        xvfb.kill()
        xvfb.wait()
        raise TestFailure("Xvfb did not report its display")
    return xvfb, ":" + number.decode().strip()


class Session:
    def __init__(self, screen="1024x768x24", window_manager=False):
        self.screen = screen
        self.window_manager = window_manager
        self.wm = None
        self.xvfb = None
        self.program = None
        self.display = None
        self.tmp = tempfile.mkdtemp(prefix="vendrasso-e2e-")
        self.stdout_path = os.path.join(self.tmp, "stdout.txt")
        self.stderr_path = os.path.join(self.tmp, "stderr.txt")
        self.input = None
        # The part of the screen that screenshot() takes: None for all of it,
        # or a window (a dict of windows()), whose place under a window
        # manager is off the screen's corner.
        self.view = None

    # ---- lifecycle ----

    def __enter__(self):
        self.xvfb, self.display = start_xvfb(self.screen)
        if self.window_manager:
            # A real window manager, for frames and the fullscreen state.
            self.wm = subprocess.Popen(["openbox", "--sm-disable"], env=self.env(),
                                       stdout=subprocess.DEVNULL, stderr=subprocess.DEVNULL)
            deadline = time.time() + 10
            while time.time() < deadline and self.window("Openbox") is None:
                time.sleep(0.05)
            time.sleep(1.0)  # the named window comes before it manages windows
        return self

    def __exit__(self, kind, value, trace):
        if self.input is not None:
            self.input.__exit__(None, None, None)
            self.input = None
        for process in (self.program, self.wm, self.xvfb):
            if process is not None and process.poll() is None:
                process.kill()
                try:
                    process.wait(timeout=10)
                except subprocess.TimeoutExpired:
                    pass
        if kind is not None:
            sys.stderr.write("program stderr:\n" + self.stderr_text() + "\n")
        shutil.rmtree(self.tmp, ignore_errors=True)
        return False

    def env(self, extra=None):
        env = dict(os.environ)
        env["DISPLAY"] = self.display
        env.pop("WAYLAND_DISPLAY", None)
        env["SDL_VIDEODRIVER"] = "x11"
        if extra:
            env.update(extra)
        return env

    def start(self, binary, cwd=ROOT, env=None, args=()):
        """Start the program (working directory: the project root, where data/ is)."""
        self.program = subprocess.Popen(
            [binary, *args], cwd=cwd, env=self.env(env), stdin=subprocess.DEVNULL,
            stdout=open(self.stdout_path, "wb"), stderr=open(self.stderr_path, "wb"))
        return self.program

    def start_windowed(self, binary, **options):
        """Start the program, answer No to the start-up question and focus its window."""
        self.start(binary, **options)
        self.answer("Start FullScreen?", yes=False)
        return self.focus("Vendrasso")

    def start_file_limited(self, binary, limit, **options):
        """start_windowed with every file the program writes limited to limit
        bytes (as ulimit -f sets it) and SIGXFSZ at its default action, which
        ends the process: only the program itself can turn a write past the
        limit into EFBIG. Python ignores the signal, and an ignored signal stays
        ignored across exec, so the wrapper puts the default back."""
        wrapper = ("import os, resource, signal, sys; "
                   "signal.signal(signal.SIGXFSZ, signal.SIG_DFL); "
                   "resource.setrlimit(resource.RLIMIT_FSIZE, (int(sys.argv[1]),) * 2); "
                   "os.execv(sys.argv[2], sys.argv[2:])")
        return self.start_windowed(sys.executable, args=("-c", wrapper, str(limit), binary),
                                   **options)

    def wait_exit(self, timeout=20):
        """The program's exit status; fails if it is still running after timeout."""
        try:
            return self.program.wait(timeout=timeout)
        except subprocess.TimeoutExpired:
            raise TestFailure("program still running after %ss" % timeout)

    def running(self):
        return self.program is not None and self.program.poll() is None

    def memory_kib(self):
        """Resident and peak resident memory of the program in KiB: (VmRSS, VmHWM)."""
        check(self.running(), "program not running; stderr:\n" + self.stderr_text())
        return memory_kib(self.program.pid)

    def stderr_text(self):
        try:
            with open(self.stderr_path, encoding="utf-8", errors="replace") as f:
                return f.read()
        except OSError:
            return ""

    def stderr_lines(self):
        return [line for line in self.stderr_text().splitlines() if line]

    def wait_stderr(self, line, timeout=30):
        """Wait until stderr holds this exact line (a message box's "caption: text")."""
        deadline = time.time() + timeout
        while time.time() < deadline:
            if line in self.stderr_lines():
                return
            time.sleep(0.05)
        raise TestFailure("no stderr line %r; stderr was:\n%s" % (line, self.stderr_text()))

    # ---- X ----

    def x(self, *command, check_rc=True):
        result = subprocess.run(list(command), env=self.env(), capture_output=True, text=True,
                                timeout=30)
        if check_rc and result.returncode != 0:
            raise TestFailure("%s failed: %s" % (" ".join(command), result.stderr))
        return result.stdout

    def windows(self):
        """Named windows at any depth: dicts id, name, width, height and x, y on the screen."""
        out = self.x("xwininfo", "-root", "-tree", check_rc=False)
        found = []
        for line in out.splitlines():
            m = re.match(r'\s+(0x[0-9a-f]+) "(.*)": \(.*\)\s+(\d+)x(\d+)[+-]-?\d+[+-]-?\d+'
                         r'\s+\+(-?\d+)\+(-?\d+)', line)
            if m:
                found.append({"id": m.group(1), "name": m.group(2), "width": int(m.group(3)),
                              "height": int(m.group(4)), "x": int(m.group(5)),
                              "y": int(m.group(6))})
        return found

    def window(self, name):
        for w in self.windows():
            if w["name"] == name:
                return w
        return None

    def wait_window(self, name, timeout=15):
        deadline = time.time() + timeout
        while time.time() < deadline:
            w = self.window(name)
            if w is not None and self.viewable(w["id"]):
                return w
            check(self.running(), "program ended while waiting for window %r; stderr:\n%s"
                  % (name, self.stderr_text()))
            time.sleep(0.05)
        raise TestFailure("no window %r; windows: %r" % (name, self.windows()))

    def wait_no_window(self, name, timeout=15):
        deadline = time.time() + timeout
        while time.time() < deadline:
            if self.window(name) is None:
                return
            time.sleep(0.05)
        raise TestFailure("window %r still there" % name)

    def viewable(self, window_id):
        out = self.x("xwininfo", "-id", window_id, check_rc=False)
        return "IsViewable" in out

    def wait_viewable(self, window_id, wanted, what, timeout=20):
        """Wait until the window is viewable (wanted True) or not: xdotool's
        --sync waits for the window manager's state, which a loaded server can
        map or unmap a moment later."""
        deadline = time.time() + timeout
        while self.viewable(window_id) != wanted:
            check(time.time() < deadline, "%s after %ds" % (what, timeout))
            time.sleep(0.02)

    def answer(self, caption, yes, timeout=15):
        """Answer the message box with this caption: Return (Yes/OK) or Escape (No)."""
        box = self.wait_window(caption, timeout)
        self.x("xdotool", "mousemove", str(box["x"] + box["width"] // 2),
               str(box["y"] + box["height"] // 2))
        self.x("xdotool", "windowfocus", box["id"], check_rc=False)
        time.sleep(0.1)
        self.x("xdotool", "key", "Return" if yes else "Escape")
        deadline = time.time() + timeout
        while time.time() < deadline and self.window(caption) is not None:
            time.sleep(0.05)

    def fullscreen(self):
        """The window manager's fullscreen state of the Vendrasso window; None while it is not shown."""
        w = self.window("Vendrasso")
        if w is None or not self.viewable(w["id"]):
            return None
        out = self.x("xprop", "-id", w["id"], "_NET_WM_STATE", check_rc=False)
        return "_NET_WM_STATE_FULLSCREEN" in out

    def settle(self, want_fullscreen, timeout=60):
        """Wait until the Vendrasso window is shown in the wanted mode and has the keyboard
        focus; returns the window."""
        deadline = time.time() + timeout
        while time.time() < deadline:
            check(self.running(), "program ended; stderr:\n" + self.stderr_text())
            if self.fullscreen() == want_fullscreen:
                w = self.window("Vendrasso")
                self.x("xdotool", "windowfocus", w["id"], check_rc=False)
                focused = self.x("xdotool", "getwindowfocus", check_rc=False).strip()
                if focused.isdigit() and int(focused) == int(w["id"], 16):
                    return self.window("Vendrasso")
            time.sleep(0.02)
        raise TestFailure("window not %s with focus after %ss" %
                          ("fullscreen" if want_fullscreen else "windowed", timeout))

    def switch(self, want_fullscreen, timeout=60):
        """F1: tapped until the window is in the wanted mode (a tap read between two
        frames is never seen), then the window with focus, which is returned.
        The mode is what tells: SDL's new window may have the old one's id."""
        for _ in range(5):
            self.tap("F1", 0.06)
            # Generous: a second tap after a slow switch would switch back.
            deadline = time.time() + 30
            while time.time() < deadline:
                if self.fullscreen() == want_fullscreen:
                    return self.settle(want_fullscreen, timeout)
                check(self.running(), "program ended; stderr:\n" + self.stderr_text())
                time.sleep(0.05)
        raise TestFailure("five taps of F1 left the window %s" %
                          ("windowed" if want_fullscreen else "fullscreen"))

    def focus(self, name):
        w = self.wait_window(name)
        self.x("xdotool", "windowfocus", w["id"], check_rc=False)
        return w

    def key(self, *keys, hold=0.1):
        """Press and release each key in turn, held long enough that a frame sees it down
        (a press and release read in one message drain would never reach a frame).
        Esc is held until the program has ended (at most 30 s): the idle pass
        that sees it is the last, and on a loaded machine frames can be further
        apart than any fixed hold."""
        for key in keys:
            self.x("xdotool", "keydown", key)
            if key == "Escape" and self.program is not None:
                deadline = time.time() + 30
                while self.running() and time.time() < deadline:
                    time.sleep(0.02)
            else:
                time.sleep(hold)
            self.x("xdotool", "keyup", key)

    def key_down(self, key):
        self.x("xdotool", "keydown", key)

    def key_up(self, key):
        self.x("xdotool", "keyup", key)

    def xinput(self):
        """XTEST on one connection kept open for the session: no process start
        between a key's press and its release, so a short tap stays short."""
        if self.input is None:
            self.input = XInput(self.display).__enter__()
        return self.input

    def tap(self, key, hold):
        """Press a key, hold it about hold seconds and release it. The program may
        see it in no frame (both events read between two frames) or in several."""
        self.xinput().key_down(key)
        time.sleep(hold)
        self.xinput().key_up(key)

    def no_key_repeat(self):
        """Turn the X server's key auto-repeat off, so that a key held until its
        effect shows reaches the program as one press, however long that takes."""
        self.xinput().auto_repeat(False)

    def wait_frame(self, timeout=30):
        """Wait for a frame that has read the input sent before this call. A
        frame reads the pointer and then pulls it back to (400, 300): moved a
        pixel off, it comes back in the frame under way or the next, and moved
        off again, only in a frame begun after the first pull."""
        for _ in range(2):
            self.xinput().move(401, 300)
            deadline = time.time() + timeout
            while self.mouse_location() != (400, 300):
                check(self.running(), "program ended; stderr:\n" + self.stderr_text())
                check(time.time() < deadline, "no frame pulled the pointer back in %ss" % timeout)
                time.sleep(0.02)

    def mouse_move(self, x, y):
        self.x("xdotool", "mousemove", str(x), str(y))

    def mouse_location(self):
        out = self.x("xdotool", "getmouselocation")
        m = re.match(r"x:(-?\d+) y:(-?\d+)", out)
        return int(m.group(1)), int(m.group(2))

    def button_down(self, button):
        self.x("xdotool", "mousedown", str(button))

    def button_up(self, button):
        self.x("xdotool", "mouseup", str(button))

    def close_window(self, name):
        """Ask the window to close the way a window manager does (WM_DELETE_WINDOW)."""
        w = self.wait_window(name)
        helper = os.path.join(os.path.dirname(os.path.abspath(__file__)), "wm_close.py")
        subprocess.run([sys.executable, helper, w["id"]], env=self.env(), check=True, timeout=30)

    # ---- pictures ----

    def screenshot(self, path=None):
        """PNG of the whole screen (or of the window self.view); returns its path."""
        if path is None:
            path = os.path.join(self.tmp, "shot-%d.png" % int(time.time() * 1000))
        if self.view is None:
            self.x("import", "-window", "root", path)
        else:
            v = self.view
            self.x("import", "-window", "root", "-crop",
                   "%dx%d+%d+%d" % (v["width"], v["height"], v["x"], v["y"]), "+repage", path)
        return path

    def wait_picture(self, problem, timeout=30):
        """Take pictures until problem(image) finds nothing wrong (returns None) and
        return that picture; fail with the last problem found after timeout."""
        deadline = time.time() + timeout
        while True:
            image = self.pixels()
            found = problem(image)
            if found is None:
                return image
            check(self.running(), "program ended while waiting: %s; stderr:\n%s"
                  % (found, self.stderr_text()))
            if time.time() > deadline:
                raise TestFailure("after %ss: %s" % (timeout, found))
            time.sleep(0.05)

    def hold_keys_until(self, keys, done, what, timeout=30):
        """Hold keys (pressed in order, released in reverse) until done() is true."""
        for key in keys:
            self.xinput().key_down(key)
        try:
            deadline = time.time() + timeout
            while not done():
                check(time.time() < deadline, "after %ss with %s held: no %s"
                      % (timeout, "+".join(keys), what))
                time.sleep(0.05)
        finally:
            self.release(keys)

    def hold_until(self, keys, problem, timeout=30):
        """Hold keys (pressed in order, released in reverse) until the picture shows
        their effect (problem(image) returns None); returns that picture."""
        for key in keys:
            self.xinput().key_down(key)
        try:
            return self.wait_picture(problem, timeout)
        finally:
            self.release(keys)

    def release(self, keys):
        """Release keys in reverse order. SDL takes a release followed within
        2 ms of the server's clock by a press of the same key, anywhere in its
        queue, for the keyboard's repeat (the release is dropped, the press
        comes as a repeat): the next press comes 10 ms later at the earliest."""
        for key in reversed(keys):
            self.xinput().key_up(key)
        time.sleep(0.01)

    def pixels(self, path=None):
        """(width, height, rgb bytes) of a screenshot (taken now when no path is given)."""
        path = path or self.screenshot()
        size = self.x("identify", "-format", "%w %h", path).split()
        raw = subprocess.run(["convert", path, "-depth", "8", "rgb:-"], capture_output=True,
                             check=True).stdout
        return int(size[0]), int(size[1]), raw


def pixel(image, x, y):
    width, _, raw = image
    i = (y * width + x) * 3
    return raw[i], raw[i + 1], raw[i + 2]


def count_pixels(image, box, predicate):
    """Pixels within box (x0, y0, x1, y1), exclusive ends, for which predicate(r, g, b) holds."""
    x0, y0, x1, y1 = box
    n = 0
    for y in range(y0, y1):
        for x in range(x0, x1):
            if predicate(*pixel(image, x, y)):
                n += 1
    return n


def run(test):
    """Run test(binary) as a script: exit 0 on success, 1 with the reason on failure."""
    binary = os.path.abspath(sys.argv[1])
    try:
        test(binary)
    except TestFailure as failure:
        print("FAIL:", failure)
        sys.exit(1)
    print("PASS")


def memory_kib(pid):
    """Resident and peak resident memory of a running process in KiB: (VmRSS, VmHWM)."""
    fields = {}
    with open("/proc/%d/status" % pid) as f:
        for line in f:
            name, _, value = line.partition(":")
            if name in ("VmRSS", "VmHWM"):
                fields[name] = int(value.split()[0])
    return fields["VmRSS"], fields["VmHWM"]


def save_open(s, folder):
    """Whether the program holds a file open in folder (the save's file, which
    has no name until it is complete)."""
    fds = "/proc/%d/fd" % s.program.pid
    for fd in os.listdir(fds):
        try:
            if os.readlink(os.path.join(fds, fd)).startswith(folder + "/"):
                return True
        except OSError:
            pass
    return False
