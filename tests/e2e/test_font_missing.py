"""Missing font: without data/font.bmp the start shows "Chyba načítania
obrázka." (caption "data/font.bmp"), then "Chyba pri inicializácii.", and the
program ends with status 1. Removing the file while the program runs makes
the next F1 switch fail the same way."""

import os
import shutil
import tempfile

from harness import ROOT, Session, check, run

FONT_BOX = "data/font.bmp: Chyba načítania obrázka."
INIT_BOX = "ERROR: Chyba pri inicializácii."


def expect_font_failure(s):
    s.wait_stderr(FONT_BOX)
    s.answer("data/font.bmp", yes=True)
    s.wait_stderr(INIT_BOX)
    s.answer("ERROR", yes=True)
    check(s.wait_exit() == 1, "exit status after the failed open")
    lines = s.stderr_lines()
    check(lines.index(FONT_BOX) < lines.index(INIT_BOX), "boxes out of order: %r" % lines)
    # The file was never there to decode, so the loader said nothing.
    check(not any(line.startswith("Error: ") for line in lines), "loader box: %r" % lines)


def test(binary):
    empty = tempfile.mkdtemp(prefix="vendrasso-nofont-")
    copy = tempfile.mkdtemp(prefix="vendrasso-font-")
    try:
        with Session("1024x768x24") as s:
            s.start(binary, cwd=empty)
            s.answer("Start FullScreen?", yes=False)
            expect_font_failure(s)

        os.mkdir(os.path.join(copy, "data"))
        font = os.path.join(copy, "data", "font.bmp")
        shutil.copy(os.path.join(ROOT, "data", "font.bmp"), font)
        with Session("800x600x16", window_manager=True) as s:
            s.start(binary, cwd=copy)
            s.answer("Start FullScreen?", yes=True)
            s.wait_window("Vendrasso")
            os.remove(font)
            s.focus("Vendrasso")
            s.key("F1")
            expect_font_failure(s)
    finally:
        shutil.rmtree(empty, ignore_errors=True)
        shutil.rmtree(copy, ignore_errors=True)


run(test)
