"""Overlay: in scene 5 the frame-rate readout sits at row 0, column 0 in glyph
set 0 and the caption at column 6 in set 1; while H is held the help screen
shows on its rows with its colours, and it goes with the key's release. The
text is read back from screenshots glyph by glyph against data/font.bmp: at
800 x 600 every screen pixel of a glyph is one texel of its cell."""

import re
import time

from glyph_reader import load_glyphs, read_text
from harness import Session, check, run

CAPTION = "Hyperbola - x = a/cos(t), y = b.tg(t)"
WHITE = (1.0, 1.0, 1.0)
CREDIT_COLOUR = (0.9, 0.9, 1.0)
HELP = [  # column, row, set, colour, text
    (13, 3, 0, WHITE, "Program: Vendrasso"),
    (13, 4, 0, CREDIT_COLOUR, "Programer: the Vendrasso developers - Vendrasso"),
    (14, 6, 0, WHITE, "Control keys:"),
    (17, 7, 1, WHITE, "R - reset camera"),
    (17, 8, 1, WHITE, "H - help"),
    (17, 9, 1, WHITE, "mouse, button on mouse - moving"),
    (17, 10, 1, WHITE, "arrow, Page Up,Page Down - moving"),
    (17, 11, 1, WHITE, "shift - slow moving"),
    (17, 13, 1, WHITE, "1,2,3,4,5,6,7,8,9,0,Q,W - change drawing object"),
    (17, 14, 1, WHITE, "A - drawing all objects"),
    (17, 15, 1, WHITE, "+,- on numerical keyboard - change drawing object"),
]
def help_rows_blank(image, glyphs):
    return all(read_text(image, glyphs, c, r, s, WHITE, len(t)) == " " * len(t)
               for c, r, s, _, t in HELP)


def test(binary):
    glyphs = load_glyphs()
    with Session("1024x768x24") as s:
        s.start_windowed(binary)
        s.key("5")
        # Fly back until the hyperbola is small around the centre, clear of the text rows.
        s.key_down("Down")
        time.sleep(2.5)
        s.key_up("Down")
        time.sleep(0.5)

        plain = s.pixels()
        readout = read_text(plain, glyphs, 0, 0, 0, WHITE, 6).rstrip()
        check(re.fullmatch(r"\d+\.\d*|\d{4,5}", readout) is not None,
              "readout at row 0, column 0 in set 0: %r" % readout)
        caption = read_text(plain, glyphs, 6, 0, 1, WHITE, len(CAPTION))
        check(caption == CAPTION, "caption at row 0, column 6 in set 1: %r" % caption)
        check(help_rows_blank(plain, glyphs), "help text without H")

        s.key_down("h")
        time.sleep(0.5)
        helped = s.pixels()
        s.key_up("h")
        for column, row, glyph_set, colour, text in HELP:
            seen = read_text(helped, glyphs, column, row, glyph_set, colour, len(text))
            check(seen == text, "help row %d: %r, expected %r in set %d, colour %r"
                  % (row, seen, text, glyph_set, colour))
        caption = read_text(helped, glyphs, 6, 0, 1, WHITE, len(CAPTION))
        check(caption == CAPTION, "caption with H held: %r" % caption)

        time.sleep(0.5)
        check(help_rows_blank(s.pixels(), glyphs), "help text after H was released")
        s.key("Escape")
        check(s.wait_exit() == 0, "Esc exit status")


run(test)
