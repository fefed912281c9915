"""Minimised under a window manager, the viewer draws no frames: the camera,
which pulls the pointer back to the look centre (400, 300) in every drawn
frame, leaves it where it was moved. Restored, it pulls the pointer back and
draws again (the spinning scene 12 changes between two screenshots). A window
that only loses the focus to another window keeps running and still quits
with Esc. An animated save cancelled by the minimise says so on the message
row once the window is back, however long it was away."""

import os
import shutil
import subprocess
import tempfile
import time

from glyph_reader import load_glyphs, read_text
from harness import Session, check, run, save_open

CENTRE = (400, 300)
AWAY = (700, 650)
WHITE = (1.0, 1.0, 1.0)
MESSAGE_ROW = 36
KEYS_ROW = 34
KEYS_LINE = "T off"
CIRCLE_CAPTION = "Circle - x = r.cos (t), y = r.sin (t)"
# A period of 48 s (three S from 6 s): 480 frames of the way and 5 of the half second's hold.
SAVING = "Saving animation "
OF_ALL = " of 485"
CANCELLED = "Not saved: cancelled"
# Longer than the message's three seconds, so that a message counted from
# when it was set would be gone before the window is back.
AWAY_SECONDS = 5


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
        s.wait_viewable(w["id"], False, "window still viewable after the minimise")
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
        s.wait_viewable(w["id"], True, "window not viewable after the restore")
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


def text_at(image, glyphs, column, row, length, glyph_set=0):
    return read_text(image, glyphs, column, row, glyph_set, WHITE, length)


def shows(glyphs, column, row, text, glyph_set=0):
    """A problem for wait_picture: None once the text stands at (column, row)."""
    def problem(image):
        shown = text_at(image, glyphs, column, row, len(text), glyph_set)
        return None if shown == text else "row %d: %r, not %r" % (row, shown, text)
    return problem


def at_place(window, place):
    return window is not None and (window["x"], window["y"]) == (place["x"], place["y"])


def press_seen(s, key):
    """key held until a frame begun after its press has run, then released
    until one has run after the release (auto-repeat is off: one press)."""
    s.xinput().key_down(key)
    try:
        s.wait_frame()
    finally:
        s.release([key])
    s.wait_frame()


def minimised_during_save(binary):
    glyphs = load_glyphs()
    home = tempfile.mkdtemp(prefix="vendrasso-home-")
    folder = os.path.join(home, "pictures")
    os.mkdir(folder)
    env = {"HOME": home, "XDG_CONFIG_HOME": os.path.join(home, "config"),
           "XDG_PICTURES_DIR": folder}
    try:
        with Session("1024x768x24", window_manager=True) as s:
            s.start_windowed(binary, env=env)
            w = s.settle(False)
            s.view = w  # the window's own pictures: 800 x 600, the text at its cells
            s.hold_until(["2"], shows(glyphs, 6, 0, CIRCLE_CAPTION, 1))
            s.no_key_repeat()
            s.hold_until(["t"], shows(glyphs, 0, KEYS_ROW, KEYS_LINE))
            for _ in range(3):
                press_seen(s, "s")

            def saving(image):
                shown = text_at(image, glyphs, 0, MESSAGE_ROW, len(SAVING) + 3 + len(OF_ALL))
                if shown.startswith(SAVING) and shown.rstrip().endswith(OF_ALL):
                    return None
                return "message row: %r" % shown
            s.hold_until(["m"], saving)
            check(save_open(s, folder), "no save's file open while saving")

            s.x("xdotool", "windowminimize", "--sync", w["id"])
            s.wait_viewable(w["id"], False, "window still viewable after the minimise")
            deadline = time.time() + 30
            while save_open(s, folder):
                check(time.time() < deadline, "the save's file still open 30 s after the minimise")
                time.sleep(0.05)
            cancelled = time.time()
            check(os.listdir(folder) == [], "files after the minimise: %s" % os.listdir(folder))
            # The scenario itself, not a wait for a result: away for longer
            # than the message would show.
            while time.time() < cancelled + AWAY_SECONDS:
                check(s.running(), "program ended while minimised")
                time.sleep(0.1)
            check(not s.viewable(w["id"]), "window viewable again while minimised")

            s.x("xdotool", "windowactivate", "--sync", w["id"])
            s.wait_viewable(w["id"], True, "window not viewable after the restore")
            # The window manager moves the window back to its place after
            # the restore has been reported: the pictures are taken there.
            deadline = time.time() + 20
            while not at_place(s.window("Vendrasso"), w):
                check(time.time() < deadline, "window not back at %d, %d after the restore: %r"
                      % (w["x"], w["y"], s.window("Vendrasso")))
                time.sleep(0.02)
            s.wait_picture(shows(glyphs, 0, MESSAGE_ROW, CANCELLED), timeout=20)
            check(os.listdir(folder) == [], "files after the restore: %s" % os.listdir(folder))
            s.view = None
            s.settle(False)
            s.key("Escape")
            status = s.wait_exit()
            check(status == 0, "exit status %r after the restore" % status)
    finally:
        shutil.rmtree(home, ignore_errors=True)


def test(binary):
    minimise_and_restore(binary)
    focus_lost_and_back(binary)
    minimised_during_save(binary)


run(test)
