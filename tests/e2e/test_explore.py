"""Explore mode end to end in scene 3 (the ellipse, which does not spin): E
shows the panel, N selects b, '.' and the wheel (buttons 4 and 5) change the
picture; Backspace gives back the panel's start picture and E off exactly the
start picture below the readout; F12 and Shift+F12 saves carry the values.
Each check waits for the picture it expects; keys are held over frames."""

import os
import re
import shutil
import tempfile
import time
import zlib

from harness import Session, TestFailure, check, run

SHOT_ROWS = (16, 560)  # below the readout row, above the rows the save message uses


def scene_rows(image):
    width, _, raw = image
    first, last = SHOT_ROWS
    return raw[first * width * 3:last * width * 3]


def wait_picture(s, predicate, what, timeout=15):
    """The first screenshot for which predicate(rows) holds; fails after timeout."""
    deadline = time.time() + timeout
    while True:
        image = s.pixels()
        if predicate(scene_rows(image)):
            return scene_rows(image)
        if time.time() > deadline:
            raise TestFailure("no picture where " + what)
        time.sleep(0.1)


def press(s, key, predicate, what, repeats=False):
    """Hold key until a frame has taken it, seen as a picture for which
    predicate holds, and return that picture. A key that repeats while held
    ('.', N) is let go within half a second, before the keyboard's repeat
    starts; one whose press was seen by no frame at all is pressed again."""
    for _ in range(3):
        s.key_down(key)
        deadline = time.time() + (0.5 if repeats else 10)
        seen = None
        while seen is None and time.time() < deadline:
            rows = scene_rows(s.pixels())
            if predicate(rows):
                seen = rows
        s.key_up(key)
        if seen is not None:
            return seen
        try:
            return wait_picture(s, predicate, what, timeout=10)
        except TestFailure:
            pass
    raise TestFailure("three presses of %s and no picture where %s" % (key, what))


def wait_steady(s, what):
    """A picture that two screenshots in a row agree on (a key's effect has arrived)."""
    last = [None]

    def same(rows):
        steady = rows == last[0]
        last[0] = rows
        return steady
    return wait_picture(s, same, what)


def wheel(s, button):
    """One notch with the pointer on the screen point the camera pulls it back
    to, so that the view does not turn."""
    s.x("xdotool", "mousemove", "400", "300")
    s.x("xdotool", "click", str(button))


def png_texts(path):
    with open(path, "rb") as f:
        data = f.read()
    texts, at = {}, 8
    while at + 12 <= len(data):
        length = int.from_bytes(data[at:at + 4], "big")
        kind, body = data[at + 4:at + 8], data[at + 8:at + 8 + length]
        check(int.from_bytes(data[at + 8 + length:at + 12 + length], "big") == zlib.crc32(kind + body),
              "bad CRC in %s" % kind)
        if kind == b"tEXt":
            key, _, value = body.partition(b"\0")
            texts[key.decode("latin-1")] = value.decode("latin-1")
        at += 12 + length
    return texts


def wait_file(folder, pattern, timeout=10):
    deadline = time.time() + timeout
    while time.time() < deadline:
        names = [n for n in os.listdir(folder) if re.fullmatch(pattern, n)]
        if names:
            return os.path.join(folder, names[0])
        time.sleep(0.1)
    raise TestFailure("no file %s in %s" % (pattern, folder))


def check_explore(s, folder):
    """The whole walk through explore mode in a started, focused program
    whose pictures go to folder; ends it with Esc."""
    gallery = wait_steady(s, "the gallery settles")
    press(s, "3", lambda rows: rows != gallery, "3 shows scene 3")
    start = wait_steady(s, "scene 3 settles")

    panel = press(s, "e", lambda rows: rows != start, "E shows the panel")
    selected = press(s, "n", lambda rows: rows != panel, "N selects b", repeats=True)
    stepped = press(s, "period", lambda rows: rows != selected, "'.' steps b up", repeats=True)
    wheel(s, 5)
    back = wait_picture(s, lambda rows: rows != stepped, "the wheel down steps b back")
    check(back == selected, "a wheel notch down undoes '.'")
    wheel(s, 5)
    wheel(s, 5)
    edited = wait_picture(s, lambda rows: rows != selected, "two notches down")

    s.key("F12", hold=0.3)
    png = wait_file(folder, r"vendrasso-3-\d{8}-\d{6}\.png")
    texts = png_texts(png)
    check(texts.get("Scene") == "3" and texts.get("a") == "3" and texts.get("n") == "50",
          "PNG texts %r" % texts)
    check(texts.get("b") == "0.8", "PNG b %r" % texts.get("b"))
    s.key_down("Shift_L")
    s.key("F12", hold=0.3)
    s.key_up("Shift_L")
    svg = wait_file(folder, r"vendrasso-3-\d{8}-\d{6}(-\d+)?\.svg")
    with open(svg, encoding="utf-8") as f:
        text = f.read()
    check("<desc>scene 3; a = 3; b = 0.8; n = 50</desc>" in text, "SVG desc")
    check("<title>Vendrasso - Ellipse" in text, "SVG title")

    wheel(s, 4)
    check(wait_picture(s, lambda rows: rows != edited, "a notch up") != selected,
          "one notch up from two down is not the start")
    press(s, "BackSpace", lambda rows: rows == selected, "Backspace gives back the start values")
    press(s, "e", lambda rows: rows == start, "E off gives back the start picture")
    s.key("Escape")
    check(s.wait_exit() == 0, "Esc exit status")


def test(binary):
    home = tempfile.mkdtemp(prefix="vendrasso-explore-")
    try:
        folder = os.path.join(home, "pictures")
        os.mkdir(folder)
        env = {"HOME": home, "XDG_CONFIG_HOME": os.path.join(home, "config"), "XDG_PICTURES_DIR": folder}
        with Session("1024x768x24") as s:
            s.start_windowed(binary, env=env)
            check_explore(s, folder)
    finally:
        shutil.rmtree(home, ignore_errors=True)


run(test)
