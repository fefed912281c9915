"""The animated save in scene 2: T, then Space (pause), P 50 times (half the
way) and F12, Home (the start), F12 and a screenshot, then M: the file Pillow
decodes lasts what the live trace does, the period of 6 s and the half
second it holds the whole curve, in frames of 1/10 s looping for ever;
frame 0 is the window as it showed the start, frame 30 is F12's picture
of half the way and the frames of the hold are the whole curve, below the frame-rate readout's row (and above the message
row), and the readout's cells are black. Then a save of a 48-s period
cancelled by a resize and another by Esc, and one under a file-size limit
of 400,000 bytes (as ulimit -f sets it, SIGXFSZ at its default action) that
a frame of the 48-s period passes: no file, the program draws on, and for the
limit the reason on the message row. The pictures folder is the
environment's XDG_PICTURES_DIR, the test's own."""

import errno
import json
import os
import re
import shutil
import subprocess
import sys
import tempfile
import time

from glyph_reader import load_glyphs, read_text
from harness import Session, check, run, save_open

WHITE = (1.0, 1.0, 1.0)
MESSAGE_ROW = 36
KEYS_ROW = 34
KEYS_LINE = "T off"
CIRCLE_CAPTION = "Circle - x = r.cos (t), y = r.sin (t)"
# The live trace's period and hold; a frame's time: the circle's radius turns
# once over the way, 6 degrees a frame at the slowest rate, 10 a second.
PERIOD, HOLD, FRAME_MS = 6.0, 0.5, 100
STEPS = round(PERIOD * 1000 / FRAME_MS)  # the frames over the way
FRAMES = round((PERIOD + HOLD) * 1000 / FRAME_MS)
HALF_WAY = 30
HERE = os.path.dirname(os.path.abspath(__file__))

def pictures_env(home, folder):
    return {"HOME": home, "XDG_CONFIG_HOME": os.path.join(home, "config"),
            "XDG_PICTURES_DIR": folder}


def pngs(folder):
    return sorted(n for n in os.listdir(folder) if re.fullmatch(r"vendrasso-2-\d{8}-\d{6}(-\d+)?\.png", n))


def pillow_python():
    """An interpreter that can import Pillow: this one, or Debian's."""
    for python in (sys.executable, "/usr/bin/python3"):
        if subprocess.run([python, "-c", "import PIL"], capture_output=True).returncode == 0:
            return python
    check(False, "no python3 with Pillow (python3-pil)")


def decode(path, folder):
    out = subprocess.run([pillow_python(), os.path.join(HERE, "apng_frames.py"), path, folder],
                         capture_output=True, text=True, timeout=120)
    check(out.returncode == 0, "Pillow could not decode %s: %s" % (path, out.stderr))
    return json.loads(out.stdout)


def frame(folder, k):
    with open(os.path.join(folder, "%d.rgb" % k), "rb") as f:
        return 800, 600, f.read()


def rgb(path):
    raw = subprocess.run(["convert", path, "-depth", "8", "rgb:-"], capture_output=True,
                         check=True).stdout
    size = subprocess.run(["identify", "-format", "%w %h", path], capture_output=True,
                          check=True, text=True).stdout.split()
    return int(size[0]), int(size[1]), raw


def rows(image, first, last, width=800, left=0):
    w, _, raw = image
    return b"".join(raw[(y * w + left) * 3:(y * w + left + width) * 3] for y in range(first, last))


def message(image, glyphs, length=60):
    return read_text(image, glyphs, 0, MESSAGE_ROW, 0, WHITE, length).rstrip()


def wait_message(s, glyphs, text):
    """The first picture whose message row begins with text."""
    def problem(image):
        shown = message(image, glyphs, len(text))
        return None if shown == text else "message row: %r, not %r" % (shown, text)
    return s.wait_picture(problem, timeout=60)


def start_trace(s, glyphs):
    """Scene 2, trace mode on (its keys line shows)."""
    def circle(image):
        caption = read_text(image, glyphs, 6, 0, 1, WHITE, len(CIRCLE_CAPTION))
        return None if caption == CIRCLE_CAPTION else "caption: %r" % caption
    s.hold_until(["2"], circle)
    s.no_key_repeat()

    def keys_line(image):
        line = read_text(image, glyphs, 0, KEYS_ROW, 0, WHITE, len(KEYS_LINE))
        return None if line == KEYS_LINE else "keys row: %r" % line
    s.hold_until(["t"], keys_line)


def taps(s, keys):
    """Each key pressed and released, 30 ms before the next: SDL takes a press
    that follows a release of the same key within 2 ms for its auto-repeat."""
    for key in keys:
        s.tap(key, 0.02)
        time.sleep(0.03)


def press(s, key, times=1):
    taps(s, [key] * times)
    s.wait_frame()


def save_still(s, folder, glyphs, keys):
    """Tap keys, then F12 until its picture is saved (a frame after the keys
    has drawn it): its name."""
    before = pngs(folder)
    taps(s, keys)
    s.hold_keys_until(["F12"], lambda: len(pngs(folder)) > len(before), "F12's picture")
    name, = [n for n in pngs(folder) if n not in before]
    wait_message(s, glyphs, "Saved " + name)
    return name


def check_saved(s, folder, glyphs):
    start_trace(s, glyphs)
    press(s, "space")
    # The pointer stays still from here on: a frame reading it turns the camera.
    half = save_still(s, folder, glyphs, ["Home"] + ["p"] * (HALF_WAY * 100 // STEPS))
    still = save_still(s, folder, glyphs, ["Home"])
    start = s.pixels()  # paused: the window as it shows the start
    s.hold_keys_until(["m"], lambda: len(pngs(folder)) == 3, "the animation")
    animation, = [n for n in pngs(folder) if n not in (half, still)]
    wait_message(s, glyphs, "Saved " + animation)
    check(not [n for n in os.listdir(folder) if n.startswith(".")], "temporary left")

    frames = os.path.join(s.tmp, "frames")
    os.mkdir(frames)
    info = decode(os.path.join(folder, animation), frames)
    check(info["frames"] == FRAMES, "frames: %d" % info["frames"])
    check(info["durations"] == [FRAME_MS] * FRAMES, "durations: %s" % info["durations"])
    check(sum(info["durations"]) == (PERIOD + HOLD) * 1000, "the loop lasts the period and the hold")
    check(info["loop"] == 0, "loop: %r" % info["loop"])
    check(info["size"] == [800, 600], "size: %s" % info["size"])
    first, middle = frame(frames, 0), frame(frames, HALF_WAY)
    whole = rows(frame(frames, STEPS), 16, 576)
    check(whole != rows(frame(frames, STEPS - 1), 16, 576), "frame %d is not the whole way" % (STEPS - 1))
    for k in range(STEPS + 1, FRAMES):
        check(rows(frame(frames, k), 16, 576) == whole, "frame %d of the hold is not the whole curve" % k)
    check(rows(first, 16, 576) == rows(start, 16, 576), "frame 0 differs from the window at the start")
    check(rows(first, 16, 576) == rows(rgb(os.path.join(folder, still)), 16, 576),
          "frame 0 differs from F12's picture of the start")
    check(rows(middle, 16, 576) == rows(rgb(os.path.join(folder, half)), 16, 576),
          "frame %d differs from F12's picture half the way" % HALF_WAY)
    readout = 6 * 11
    check(set(rows(first, 0, 16, readout)) == {0}, "the frame-rate readout's cells are not black")
    check(set(rows(start, 0, 16, readout)) != {0}, "the window shows no frame-rate readout")
    check(rows(first, 0, 16, 800 - readout, readout) == rows(start, 0, 16, 800 - readout, readout),
          "the caption beside the readout differs")
    s.hold_keys_until(["Escape"], lambda: not s.running(), "end of the program")
    check(s.wait_exit() == 0, "Esc exit status")


def check_cancelled(s, folder, glyphs):
    """A save of 485 frames (a 48-s period) cancelled by a resize as soon as
    its file is open: the file is closed and nothing is left (the message,
    shown for three seconds, is the unit tests'); the program draws on. Then
    one cancelled by Esc."""
    start_trace(s, glyphs)
    press(s, "s", 3)
    s.tap("m", 0.02)
    s.hold_keys_until([], lambda: save_open(s, folder), "the save's file open")
    window = s.window("Vendrasso")
    s.x("xdotool", "windowsize", window["id"], "640", "480")
    s.hold_keys_until([], lambda: not save_open(s, folder), "the save's file closed", timeout=60)
    check(os.listdir(folder) == [], "files: %s" % os.listdir(folder))
    s.wait_frame()
    s.tap("m", 0.02)
    s.hold_keys_until([], lambda: save_open(s, folder), "the second save's file open")
    s.hold_keys_until(["Escape"], lambda: not s.running(), "end of the program")
    check(s.wait_exit() == 0, "Esc exit status")
    check(os.listdir(folder) == [], "files after Esc: %s" % os.listdir(folder))


FILE_LIMIT = 400000


def check_file_limit(s, folder, glyphs):
    """Under the file-size limit: a save of 485 frames (a 48-s period), whose
    file passes the limit after 60 to 70 of them, fails with "Not saved: File
    too large", leaves no file, and the program draws on. (Its progress is not
    looked for: here the limit comes within half a second of the press, sooner
    than a screenshot is sure to see it.)"""
    start_trace(s, glyphs)
    press(s, "s", 3)
    refused = "Not saved: " + os.strerror(errno.EFBIG)
    s.hold_until(["m"], lambda image: None if message(image, glyphs, len(refused)) == refused
                 else "message row: %r" % message(image, glyphs, len(refused)), timeout=60)
    check(os.listdir(folder) == [], "files: %s" % os.listdir(folder))
    # Frames go on: the message goes by itself.
    s.wait_picture(lambda image: None if message(image, glyphs) == ""
                   else "message row: %r" % message(image, glyphs))
    s.hold_keys_until(["Escape"], lambda: not s.running(), "end of the program")
    check(s.wait_exit() == 0, "Esc exit status")


def test(binary):
    glyphs = load_glyphs()
    home = tempfile.mkdtemp(prefix="vendrasso-home-")
    try:
        for name, checker, limit in (("saved", check_saved, None),
                                     ("cancelled", check_cancelled, None),
                                     ("limited", check_file_limit, FILE_LIMIT)):
            folder = os.path.join(home, name)
            os.mkdir(folder)
            with Session("1024x768x24") as s:
                if limit:
                    s.start_file_limited(binary, limit, env=pictures_env(home, folder))
                else:
                    s.start_windowed(binary, env=pictures_env(home, folder))
                checker(s, folder, glyphs)
    finally:
        shutil.rmtree(home, ignore_errors=True)


run(test)
