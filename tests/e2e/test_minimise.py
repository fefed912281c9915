"""Minimised under a window manager, the viewer draws no frames: the camera,
which pulls the pointer back to the look centre (400, 300) in every drawn
frame, leaves it where it was moved. Restored, it pulls the pointer back and
draws again (the spinning scene 12 changes between two screenshots). A window
that only loses the focus to another window keeps running and still quits
with Esc."""

import subprocess
import time

from harness import Session, check, run

CENTRE = (400, 300)
AWAY = (700, 650)


def wait_pointer(s, want, timeout):
    """True once the pointer is at want within timeout seconds."""
    deadline = time.time() + timeout
    while time.time() < deadline:
        if s.mouse_location() == want:
            return True
        time.sleep(0.02)
    return False


def spins(s, timeout=10):
    """True when a screenshot taken within timeout seconds differs from the first
    (the spiral turns and the frame-rate readout changes only in drawn frames)."""
    first = s.pixels()[2]
    deadline = time.time() + timeout
    while time.time() < deadline:
        if s.pixels()[2] != first:
            return True
        time.sleep(0.05)
    return False


def minimise_and_restore(binary):
    with Session("1024x768x24", window_manager=True) as s:
        s.start_windowed(binary)
        w = s.settle(False)
        s.key_down("w")  # scene 12 spins while frames are drawn
        check(wait_pointer(s, CENTRE, 5), "pointer not held at the centre while drawing")
        check(spins(s), "scene 12 does not spin before the minimise")
        s.key_up("w")

        s.x("xdotool", "windowminimize", "--sync", w["id"])
        check(not s.viewable(w["id"]), "window still viewable after the minimise")
        # Frames already under way when the minimise reached the program may
        # still pull the pointer back: moved away until it stays there for a
        # moment, so that a program that goes on drawing fails here.
        deadline = time.time() + 10
        while True:
            s.mouse_move(*AWAY)
            if not wait_pointer(s, CENTRE, 0.5):
                break
            check(time.time() < deadline, "pointer still pulled to the centre while minimised")
        for _ in range(10):
            time.sleep(0.1)
            at = s.mouse_location()
            check(at == AWAY, "pointer pulled to %r while minimised" % (at,))
        check(s.running(), "program ended while minimised")

        s.x("xdotool", "windowactivate", "--sync", w["id"])
        check(s.viewable(w["id"]), "window not viewable after the restore")
        check(wait_pointer(s, CENTRE, 5),
              "pointer not pulled back after the restore: %r" % (s.mouse_location(),))
        check(spins(s), "scene 12 does not spin after the restore")
        s.settle(False)
        s.key("Escape")
        status = s.wait_exit()
        check(status == 0, "exit status %r after the restore" % status)


def focus_lost_and_back(binary):
    with Session("1024x768x24", window_manager=True) as s:
        s.start_windowed(binary)
        w = s.settle(False)
        other = subprocess.Popen(["xmessage", "-name", "other", "-title", "other",
                                  "-geometry", "+850+650", "another window"],
                                 env=s.env(), stdout=subprocess.DEVNULL,
                                 stderr=subprocess.DEVNULL)
        try:
            o = s.wait_window("other")
            s.x("xdotool", "windowactivate", "--sync", o["id"])
            time.sleep(1.0)
            check(s.running(), "program ended after losing the focus")
            check(s.viewable(w["id"]), "window hidden after losing the focus")
            s.x("xdotool", "windowactivate", "--sync", w["id"])
            s.settle(False)
            s.key("Escape")
            status = s.wait_exit()
            check(status == 0, "exit status %r after the focus came back" % status)
        finally:
            other.kill()
            other.wait(timeout=10)


def test(binary):
    minimise_and_restore(binary)
    focus_lost_and_back(binary)


run(test)
