"""Your curve's panel end to end: Y and E (C twice for no axes) show the start's rose r = 2.5cos(3t)
with what it is, worked by hand: closed (r(2 pi) = r(0)), its three petals
each swept twice, 6.25 pi / 2 = 9.8175, and its length 33.412 (quadrature at
20 digits)."""

import os
import shutil
import tempfile

from glyph_reader import load_glyphs, read_text
from harness import Session, check, run

WHITE = (1.0, 1.0, 1.0)
FIGURES = "Closed, length 33.41, swept area 9.817"


def test(binary):
    glyphs = load_glyphs()
    home = tempfile.mkdtemp(prefix="vendrasso-home-")
    try:
        with Session("1024x768x24") as s:
            s.start_windowed(binary, env={"HOME": home, "XDG_CONFIG_HOME": os.path.join(home, "config")})
            s.focus("Vendrasso")
            s.no_key_repeat()
            s.wait_frame()
            s.hold_until(["y"], lambda image: None if read_text(image, glyphs, 6, 0, 1, WHITE, 10) == "Your curve"
                         else "no caption of scene 13")

            def figures(image):
                rows = [read_text(image, glyphs, 0, row, 0, WHITE, len(FIGURES)) for row in range(28, 36)]
                return None if FIGURES in rows else "the panel's rows %r" % rows
            s.hold_until(["e"], lambda image: None if read_text(image, glyphs, 0, 31, 0, WHITE, 20)
                         == "Polar curve r = f(t)" else "no panel")
            # C twice: the axes off, clear of the panel's text.
            s.key("c")
            s.wait_frame()
            s.hold_until(["c"], figures)
            s.key("Escape")
            check(s.wait_exit() == 0, "Esc exit status")
    finally:
        shutil.rmtree(home, ignore_errors=True)


if __name__ == "__main__":
    run(test)
