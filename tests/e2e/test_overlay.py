"""Overlay: in scene 5 the frame-rate readout sits at row 0, column 0 in glyph
set 0 and the caption at column 6 in set 1; while H is held the help screen
shows on its rows with its colours, and it goes with the key's release. The
text is read back from screenshots glyph by glyph against data/font.bmp: at
800 x 600 every screen pixel of a glyph is one texel of its cell."""

import re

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


def caption_problem(image, glyphs):
    caption = read_text(image, glyphs, 6, 0, 1, WHITE, len(CAPTION))
    if caption != CAPTION:
        return "caption at row 0, column 6 in set 1: %r" % caption
    return None


def help_problem(image, glyphs):
    for column, row, glyph_set, colour, text in HELP:
        seen = read_text(image, glyphs, column, row, glyph_set, colour, len(text))
        if seen != text:
            return ("help row %d: %r, expected %r in set %d, colour %r"
                    % (row, seen, text, glyph_set, colour))
    return caption_problem(image, glyphs)


def test(binary):
    glyphs = load_glyphs()
    with Session("1024x768x24") as s:
        s.start_windowed(binary)
        s.no_key_repeat()
        s.hold_until(["5"], lambda image: caption_problem(image, glyphs))
        # Fly back until the hyperbola is small around the centre, clear of the text rows.
        s.hold_until(["Down"], lambda image: None if help_rows_blank(image, glyphs)
                     else "the curves still cross the help rows")
        plain = s.pixels()
        readout = read_text(plain, glyphs, 0, 0, 0, WHITE, 6).rstrip()
        check(re.fullmatch(r"\d+\.\d*|\d{4,5}", readout) is not None,
              "readout at row 0, column 0 in set 0: %r" % readout)
        check(caption_problem(plain, glyphs) is None, caption_problem(plain, glyphs))
        check(help_rows_blank(plain, glyphs), "help text without H")

        # While H is held the help shows, with the caption still there.
        s.hold_until(["h"], lambda image: help_problem(image, glyphs))
        s.wait_picture(lambda image: None if help_rows_blank(image, glyphs)
                       else "help text after H was released")
        s.key("Escape")
        check(s.wait_exit() == 0, "Esc exit status")


run(test)
