"""Saving the picture in scene 2: F12 writes a PNG equal to the window as shown
(below the readout row, which changes every frame, and above the message row),
Shift+F12 an SVG whose circle lies 103.5 px around the window's centre, each
announced on the bottom row for three seconds; a folder the program cannot
write to gives "Not saved: <reason>" and no file. F12 held for two seconds
(the keyboard repeating it all along) saves one picture. Links planted at
the names a save could take (the temporary name saves used to have, the
picture's own) are not followed: their target stays as it was. A file-size
limit of 1000 bytes (as ulimit -f sets it), with SIGXFSZ at its default
action, gives "Not saved: File too large" for F12 and for Shift+F12 and no
file. The program draws on throughout and ends on Esc with 0. The pictures
folder is the environment's XDG_PICTURES_DIR, a folder of the test's own
(XDG_CONFIG_HOME names a folder without user-dirs.dirs)."""

import errno
import math
import os
import re
import shutil
import subprocess
import tempfile
import time
import xml.etree.ElementTree as ElementTree

from glyph_reader import load_glyphs, read_text
from harness import Session, check, run

WHITE = (1.0, 1.0, 1.0)
CIRCLE_RADIUS = 103.5
MESSAGE_ROW = 36
SVG = "{http://www.w3.org/2000/svg}"


def pictures_env(home, folder):
    return {"HOME": home, "XDG_CONFIG_HOME": os.path.join(home, "config"),
            "XDG_PICTURES_DIR": folder}


def files(folder, pattern):
    return [n for n in os.listdir(folder) if re.fullmatch(pattern, n)]


def save_with(s, keys, folder, pattern):
    """Hold keys until a file matching pattern is in folder (a press saves once
    however long it is held); the names of those files."""
    s.hold_keys_until(keys, lambda: files(folder, pattern), "file %s in %s" % (pattern, folder))
    return files(folder, pattern)


def message(image, glyphs, length=60):
    return read_text(image, glyphs, 0, MESSAGE_ROW, 0, WHITE, length).rstrip()


def wait_message(s, glyphs, text):
    """The first picture whose message row reads text (only its first len(text)
    cells when text is not empty: the gallery's curves may cross the rest)."""
    length = len(text) or 60

    def problem(image):
        shown = message(image, glyphs, length)
        return None if shown == text else "message row: %r" % shown
    return s.wait_picture(problem)


CIRCLE_CAPTION = "Circle - x = r.cos (t), y = r.sin (t)"


def show_circle(s, glyphs):
    """Hold 2 until scene 2's caption shows."""
    def problem(image):
        caption = read_text(image, glyphs, 6, 0, 1, WHITE, len(CIRCLE_CAPTION))
        return None if caption == CIRCLE_CAPTION else "caption: %r" % caption
    s.hold_until(["2"], problem)


def quit_with_esc(s):
    s.hold_keys_until(["Escape"], lambda: not s.running(), "end of the program")
    check(s.wait_exit() == 0, "Esc exit status")


def rgb(path):
    raw = subprocess.run(["convert", path, "-depth", "8", "rgb:-"], capture_output=True,
                         check=True).stdout
    size = subprocess.run(["identify", "-format", "%w %h", path], capture_output=True,
                          check=True, text=True).stdout.split()
    return int(size[0]), int(size[1]), raw


def rows(image, first, last, width):
    """Bytes of rows first..last-1, the leftmost width pixels of each."""
    w, _, raw = image
    return b"".join(raw[y * w * 3:(y * w + width) * 3] for y in range(first, last))


def check_png(s, folder, glyphs):
    name, = save_with(s, ["F12"], folder, r"vendrasso-2-\d{8}-\d{6}\.png")
    check(not [n for n in os.listdir(folder) if n.startswith(".")],
          "temporary left: %s" % os.listdir(folder))
    shown = wait_message(s, glyphs, "Saved " + name)
    saved = rgb(os.path.join(folder, name))
    check(saved[:2] == (800, 600), "PNG size %dx%d" % saved[:2])
    # Rows 16..575: below the readout, above the message row.
    check(rows(saved, 16, 576, 800) == rows(shown, 16, 576, 800),
          "saved PNG differs from the window")
    return name


def check_svg(s, folder, glyphs):
    name, = save_with(s, ["Shift_L", "F12"], folder, r"vendrasso-2-\d{8}-\d{6}(-\d+)?\.svg")
    wait_message(s, glyphs, "Saved " + name)
    root = ElementTree.parse(os.path.join(folder, name)).getroot()
    check((root.get("width"), root.get("height")) == ("800", "600"), "SVG size")
    rect = root.find(SVG + "rect")
    check(rect is not None and rect.get("fill") == "rgb(0,0,0)", "black background")
    lines = root.findall(SVG + "polyline")
    white = [l for l in lines if l.get("stroke") == "rgb(255,255,255)"]
    check(len(white) == 1, "one white polyline (the circle), got %d of %d" % (len(white),
                                                                           len(lines)))
    points = [tuple(map(float, p.split(","))) for p in white[0].get("points").split()]
    check(len(points) == 51, "circle points: %d" % len(points))
    far = [p for p in points if abs(math.hypot(p[0] - 400, p[1] - 300) - CIRCLE_RADIUS) > 0.5]
    check(not far, "circle points off the radius: %s" % far[:5])
    check(points[0] == points[-1], "the circle closes")
    others = [l for l in lines if l is not white[0]]
    check(others and all(l.get("stroke") != "rgb(255,255,255)" for l in others),
          "the construction lines in their own colour")
    texts = [(t.get("x"), t.text) for t in root.findall(SVG + "text")]
    check(texts == [("66", "Circle - x = r.cos (t), y = r.sin (t)")], "captions: %s" % texts)
    return name


def check_saves(s, folder, glyphs):
    """In a started, focused session: both saves in scene 2 into folder, the
    message rows, and the message gone by itself."""
    show_circle(s, glyphs)
    png = check_png(s, folder, glyphs)
    svg = check_svg(s, folder, glyphs)
    check(sorted(os.listdir(folder)) == sorted([png, svg]), "folder: %s" % os.listdir(folder))
    # The message goes by itself: frames are drawn on after the saves.
    wait_message(s, glyphs, "")
    quit_with_esc(s)


def refusal_reason(locked):
    """The system's reason for refusing a new file in locked (which must refuse it)."""
    try:
        open(os.path.join(locked, "vendrasso-probe"), "wb").close()
    except OSError as error:
        return os.strerror(error.errno)
    os.remove(os.path.join(locked, "vendrasso-probe"))
    check(False, "%s is writable here" % locked)


def check_refused(s, locked, reason, glyphs):
    """In a started, focused session whose pictures folder refuses the saves:
    F12, and then Shift+F12, give "Not saved: <reason>" and leave no file,
    and the program draws on."""
    before = sorted(os.listdir(locked))
    show_circle(s, glyphs)
    for keys in (["F12"], ["Shift_L", "F12"]):
        s.hold_until(keys, lambda image: None if message(image, glyphs) == "Not saved: " + reason
                     else "message row: %r" % message(image, glyphs))
        check(sorted(os.listdir(locked)) == before, "%s left a file in %s: %s"
              % ("+".join(keys), locked, sorted(os.listdir(locked))))
        wait_message(s, glyphs, "")
    quit_with_esc(s)


# A folder nobody can create files in, not even root.
LOCKED = "/sys"


def check_held(s, folder):
    """In a started, focused session in the gallery: F12 held for two seconds
    saves one PNG."""
    s.key_down("F12")
    time.sleep(2.0)  # the hold under test: the keyboard repeats F12 meanwhile
    s.release(["F12"])
    # Shift+F12 is read after every repeat of the held key: once its SVG is
    # there, every save F12 could make is made.
    save_with(s, ["Shift_L", "F12"], folder, r"vendrasso-0-\d{8}-\d{6}(-\d+)?\.svg")
    pngs = [n for n in os.listdir(folder) if n.endswith(".png")]
    check(len(pngs) == 1, "F12 held for 2 s saved %d pictures: %s" % (len(pngs), sorted(pngs)))
    quit_with_esc(s)


def plant_links(folder, target, seconds=120):
    """Links to target at the gallery's picture names of every second of the
    next two minutes, and at the temporary names saves used to take for them."""
    now = time.time()
    planted = []
    for k in range(seconds):
        stamp = time.strftime("%Y%m%d-%H%M%S", time.localtime(now + k))
        for name in (".vendrasso-0-%s.png.part" % stamp, "vendrasso-0-%s.png" % stamp):
            os.symlink(target, os.path.join(folder, name))
            planted.append(name)
    return planted


def check_planted(s, folder, target, planted, glyphs):
    """In a started, focused session in the gallery, with links planted: F12
    saves under the next free name, the links stay links and their target
    keeps its content."""
    with open(target, "rb") as f:
        before = f.read()
    name, = save_with(s, ["F12"], folder, r"vendrasso-0-\d{8}-\d{6}-2\.png")
    wait_message(s, glyphs, "Saved " + name)
    with open(target, "rb") as f:
        check(f.read() == before, "the links' target was written to")
    check(all(os.path.islink(os.path.join(folder, n)) for n in planted), "a link was replaced")
    names = set(os.listdir(folder))
    check(names == set(planted) | {name}, "folder: %s" % sorted(names - set(planted)))
    with open(os.path.join(folder, name), "rb") as f:
        check(f.read(8) == b"\x89PNG\r\n\x1a\n", "the saved file is no PNG")
    quit_with_esc(s)


def fresh_folder(home, name):
    folder = os.path.join(home, name)
    os.mkdir(folder)
    return folder


def test(binary):
    glyphs = load_glyphs()
    home = tempfile.mkdtemp(prefix="vendrasso-home-")
    try:
        folder = fresh_folder(home, "pictures")
        with Session("1024x768x24") as s:
            s.start_windowed(binary, env=pictures_env(home, folder))
            check_saves(s, folder, glyphs)
        reason = refusal_reason(LOCKED)
        with Session("1024x768x24") as s:
            s.start_windowed(binary, env=pictures_env(home, LOCKED))
            check_refused(s, LOCKED, reason, glyphs)
        folder = fresh_folder(home, "held")
        with Session("1024x768x24") as s:
            s.start_windowed(binary, env=pictures_env(home, folder))
            check_held(s, folder)
        folder = fresh_folder(home, "planted")
        target = os.path.join(home, "target")
        with open(target, "wb") as f:
            f.write(b"another user's file")
        planted = plant_links(folder, target)
        with Session("1024x768x24") as s:
            s.start_windowed(binary, env=pictures_env(home, folder))
            check_planted(s, folder, target, planted, glyphs)
        folder = fresh_folder(home, "full")
        with Session("1024x768x24") as s:
            # Less than either file (the SVG of scene 2 is about 1600 bytes).
            s.start_file_limited(binary, 1000, env=pictures_env(home, folder))
            check_refused(s, folder, os.strerror(errno.EFBIG), glyphs)
    finally:
        shutil.rmtree(home, ignore_errors=True)


run(test)
