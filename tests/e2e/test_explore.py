"""Explore mode end to end in scene 3 (the ellipse, which does not spin): E
shows the panel, N selects b, '.' and the wheel (buttons 4 and 5) change the
picture; Backspace gives back the panel's start picture and E off exactly the
start picture below the readout; F12 and Shift+F12 saves carry the values.
With the key repeat off each key is one press, held until the picture (or
the saved file) shows that a frame has taken it."""

import os
import re
import shutil
import tempfile
import zlib

from harness import Session, check, run
from scene_rows import press, wait_picture, wait_steady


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


def save(s, keys, folder, pattern):
    """Hold keys until the one file matching pattern is in folder; its path."""
    found = lambda: [n for n in os.listdir(folder) if re.fullmatch(pattern, n)]
    s.hold_keys_until(keys, found, "file %s in %s" % (pattern, folder))
    names = found()
    check(len(names) == 1, "files %s: %s" % (pattern, names))
    return os.path.join(folder, names[0])


def check_explore(s, folder):
    """The whole walk through explore mode in a started, focused program
    whose pictures go to folder; ends it with Esc."""
    s.no_key_repeat()
    gallery = wait_steady(s, "the gallery settles")
    press(s, "3", lambda rows: rows != gallery, "3 shows scene 3")
    start = wait_steady(s, "scene 3 settles")

    panel = press(s, "e", lambda rows: rows != start, "E shows the panel")
    selected = press(s, "n", lambda rows: rows != panel, "N selects b")
    stepped = press(s, "period", lambda rows: rows != selected, "'.' steps b up")
    wheel(s, 5)
    back = wait_picture(s, lambda rows: rows != stepped, "the wheel down steps b back")
    check(back == selected, "a wheel notch down undoes '.'")
    # One notch at a time: a frame may come between two notches.
    wheel(s, 5)
    one_down = wait_picture(s, lambda rows: rows != selected, "a notch down")
    wheel(s, 5)
    edited = wait_picture(s, lambda rows: rows not in (selected, one_down), "two notches down")

    png = save(s, ["F12"], folder, r"vendrasso-3-\d{8}-\d{6}\.png")
    texts = png_texts(png)
    check(texts.get("Scene") == "3" and texts.get("a") == "3" and texts.get("n") == "50",
          "PNG texts %r" % texts)
    check(texts.get("b") == "0.8", "PNG b %r" % texts.get("b"))
    svg = save(s, ["Shift_L", "F12"], folder, r"vendrasso-3-\d{8}-\d{6}(-\d+)?\.svg")
    with open(svg, encoding="utf-8") as f:
        text = f.read()
    check("<desc>scene 3; a = 3; b = 0.8; n = 50</desc>" in text, "SVG desc")
    check("<title>Vendrasso - Ellipse" in text, "SVG title")

    wheel(s, 4)
    check(wait_picture(s, lambda rows: rows != edited, "a notch up") == one_down,
          "one notch up from two down is not one down")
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
