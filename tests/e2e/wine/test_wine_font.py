"""Missing font under Wine: the missing-file row of the Linux font fault test
as it is. Without data\\font.bmp the start shows "Chyba načítania obrázka."
and then "Chyba pri inicializácii." and ends with status 1; removing the file
while the program runs fullscreen makes the next F1 switch fail the same way.
(The other rows test our own decoder, which is the same code on Windows.)
An undecodable font shows the loader's box owned by the render window, which
has the keyboard focus then, and the font's box after it without owner."""

import os
import re
import shutil
import struct
import tempfile

from winesession import WINDOW, WineSession, check, linux_test, main, under_wine


def test_font_missing(wine, exe):
    module = linux_test("test_faults_font")
    cases = module.CASES
    module.CASES = [case for case in cases if case[0] == "missing"]
    try:
        under_wine(module, wine, exe)
    finally:
        module.CASES = cases


def test_loader_box_owner(wine, exe):
    """Owned, the loader's box stays in front of the render window (fullscreen
    too); Wine shows the owner as the box's WM_TRANSIENT_FOR."""
    work = tempfile.mkdtemp(prefix="vendrasso-badfont-", dir=wine.drive_c("users"))
    try:
        os.mkdir(os.path.join(work, "data"))
        with open(os.path.join(work, "data", "font.bmp"), "wb") as f:
            f.write(b"BM" + b"\0" * 12 + struct.pack("<I", 99))  # a 99-byte header
        with WineSession(wine) as s:
            s.start(exe, cwd=work)
            s.answer("Start FullScreen?", yes=False, timeout=60)
            s.wait_stderr("Error: Unknown DIB file format.")
            box = s.wait_window("Error")
            owner = transient_for(s, box["id"])
            window = s.window(WINDOW)
            check(window is not None and owner == int(window["id"], 16),
                  "the loader's box is owned by %r, not by the render window %r"
                  % (owner, window))
            s.answer("Error", yes=True)
            s.wait_stderr("data/font.bmp: Chyba načítania obrázka.")
            font_box = s.wait_window("data/font.bmp")
            check(transient_for(s, font_box["id"]) is None, "the font's box has an owner")
            s.answer("data/font.bmp", yes=True)
            s.answer("ERROR", yes=True)
            status = s.wait_exit()
            check(status == 1, "exit status %r" % status)
    finally:
        shutil.rmtree(work, ignore_errors=True)


def transient_for(s, window_id):
    """The X window a window is transient for (its owner under Wine), or None."""
    out = s.x("xprop", "-id", window_id, "WM_TRANSIENT_FOR", check_rc=False)
    match = re.search(r"window id # (0x[0-9a-f]+)", out)
    return int(match.group(1), 16) if match else None


TESTS = [test_font_missing, test_loader_box_owner]

if __name__ == "__main__":
    main(TESTS)
