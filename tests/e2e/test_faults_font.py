"""Missing and hostile font files: data/font.bmp absent, empty, truncated, not
a BMP, claiming huge dimensions, or decodable but with rows the texture
cannot take. Each is
tried at start (windowed) and in place of a good file just before an F1
switch (from fullscreen on 800 x 600 x 16). Every case shows its boxes in
order (the loader's box, when the loader is reached, then the font's box,
then the open's), nothing else, and ends with status 1."""

import os
import shutil
import struct
import sys
import tempfile
import time

from harness import ROOT, Session, check, run

sys.path.insert(0, os.path.join(ROOT, "tests"))
from bmp_file import bmp  # noqa: E402

QUESTION = "Start FullScreen?: Would You Like To Run In Fullscreen Mode?"
FONT_BOX = "data/font.bmp: Chyba načítania obrázka."
INIT_BOX = "ERROR: Chyba pri inicializácii."


def good_font():
    with open(os.path.join(ROOT, "data", "font.bmp"), "rb") as f:
        return f.read()


def with_size(data, width, height):
    """The same file with other dimensions in its 40-byte header."""
    return data[:18] + struct.pack("<ii", width, height) + data[26:]


# name, the file's bytes (None: no file), the boxes before the font's own
# ("caption: text" lines).
CASES = [
    # Never there to decode, so the loader says nothing.
    ("missing", lambda font: None, []),
    ("empty", lambda font: b"", ["Error: Failed to open DIB file data/font.bmp."]),
    ("truncated in the header", lambda font: font[:30], ["Error: Unknown DIB file format."]),
    ("truncated in the pixels", lambda font: font[:len(font) // 2],
     ["Error: Image file conversion error."]),
    ("not a BMP", lambda font: b"\x89PNG\r\n\x1a\n" + font[8:], ["Error: Unknown DIB file format."]),
    ("huge dimensions", lambda font: with_size(font, 1 << 20, 1 << 20), ["Error: Out of memory."]),
    ("negative width", lambda font: with_size(font, -256, 256),
     ["Error: Image file conversion error."]),
    ("large dimensions the file does not hold", lambda font: with_size(font, 8192, 8192),
     ["Error: Image file conversion error."]),
    # Decodes, but 5 pixels of 3 bytes make rows that are no multiple of 4 bytes.
    ("rows of 15 bytes", lambda font: bmp(24, 5, 4), []),
]


def place(path, data):
    """Put data at path, or remove the file for None."""
    if data is None:
        if os.path.exists(path):
            os.remove(path)
        return
    with open(path, "wb") as f:
        f.write(data)


def wait_opened(s, timeout=15):
    """Wait for the open's last step, the pointer put at (400, 300): the
    window is viewable before the font is loaded, so the file must not be
    touched before then."""
    deadline = time.time() + timeout
    while s.mouse_location() != (400, 300):
        check(time.time() < deadline, "the open never put the pointer at (400, 300)")
        time.sleep(0.05)


def expect_failure(s, name, boxes):
    expected = boxes + [FONT_BOX, INIT_BOX]
    for line in expected:
        s.wait_stderr(line)
        s.answer(line.split(": ", 1)[0], yes=True)
    status = s.wait_exit()
    check(status == 1, "%s: exit status %r" % (name, status))
    lines = s.stderr_lines()
    check(lines == [QUESTION] + expected, "%s: stderr %r, expected %r" % (name, lines, expected))


def test(binary):
    font = good_font()
    work = tempfile.mkdtemp(prefix="vendrasso-badfont-")
    try:
        os.mkdir(os.path.join(work, "data"))
        path = os.path.join(work, "data", "font.bmp")
        for name, make, boxes in CASES:
            place(path, make(font))
            with Session("1024x768x24") as s:
                s.start(binary, cwd=work)
                s.answer("Start FullScreen?", yes=False)
                expect_failure(s, "%s, at start" % name, boxes)

            place(path, font)
            with Session("800x600x16") as s:
                s.mouse_move(10, 10)
                s.start(binary, cwd=work)
                s.answer("Start FullScreen?", yes=True)
                s.wait_window("Vendrasso")
                wait_opened(s)
                place(path, make(font))
                s.focus("Vendrasso")
                # F1 held, with the key repeat off, until the switch has shown a box.
                s.no_key_repeat()
                s.hold_keys_until(["F1"], lambda: len(s.stderr_lines()) > 1, "box after F1")
                expect_failure(s, "%s, on F1" % name, boxes)
    finally:
        shutil.rmtree(work, ignore_errors=True)


run(test)
