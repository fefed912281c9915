"""The equation line end to end: Y, Enter opens the line, typed text shows on
it (Shift, a ^ from its dead key, an é refused with its message), Enter draws
the curve and closes the line, an error keeps the line with the text and a
mark under its column, a held Esc closes the line and the program runs on, and
Esc then quits. Each key is held until the picture shows a frame has taken
it; the text is read back from the overlay glyph by glyph."""

from glyph_reader import load_glyphs, read_text
from harness import Session, check, run

WHITE = (1.0, 1.0, 1.0)
KEYS_LINE = "Enter draw  Esc close  Up Down earlier  Ctrl+V paste"


def scene_rows(image):
    """The picture below the readout row and above the line's rows 34-36."""
    width, _, raw = image
    return raw[16 * width * 3:544 * width * 3]


def rows_of(image, glyphs):
    """The line's rows 34, 35 and 36 as the overlay shows them, blanks cut."""
    return tuple(read_text(image, glyphs, 0, row, 0, WHITE, 60).rstrip() for row in (34, 35, 36))


def check_line(s, glyphs):
    def shows(want):
        def problem(image):
            seen = want(rows_of(image, glyphs))
            return None if seen else "line rows %r" % (rows_of(image, glyphs),)
        return problem

    s.wait_frame()
    s.hold_until(["y"], lambda image: None if read_text(image, glyphs, 6, 0, 1, WHITE, 10) == "Your curve"
                 else "no caption of scene 13")
    # Back from the curve until it is clear of the line's rows, which are
    # read glyph by glyph.
    s.hold_until(["Down"], lambda image: None if rows_of(image, glyphs) == ("", "", "")
                 else "the curve still under the line's rows")
    start = scene_rows(s.pixels())
    s.hold_until(["Return"], shows(lambda r: r[0] == KEYS_LINE and r[1] == "_"))

    # Shift for the parentheses, ^ from its dead key and Space, an é from the
    # dead key of the acute and e, refused.
    s.x("xdotool", "type", "--delay", "80", "y = (x)")
    s.x("xdotool", "key", "--delay", "80", "dead_circumflex", "space")
    s.x("xdotool", "type", "--delay", "80", "2")
    s.x("xdotool", "key", "--delay", "80", "dead_acute", "e")
    typed = s.wait_picture(shows(lambda r: r[1] == "y = (x)^2_"))
    check(rows_of(typed, glyphs)[0] == "refused: only ASCII characters can be typed",
          "the é's refusal: %r" % (rows_of(typed, glyphs),))

    # Accepted: the line closes and the curve drawn changes. (With the real
    # drawing merged this compares the SVG's vertices with the equation.)
    drawn = s.hold_until(["Return"], shows(lambda r: r == ("", "", "")))
    check(scene_rows(drawn) != start, "the accepted equation drew nothing new")

    # Open again: the accepted text is on the line; an error keeps it open.
    s.hold_until(["Return"], shows(lambda r: r[1] == "y = (x)^2_"))
    # The caret's _ drawn over a letter reads as no glyph ("?").
    s.hold_until(["Home"], shows(lambda r: r[1] == "? = (x)^2"))
    s.hold_until(["Delete"], shows(lambda r: r[1] == "_= (x)^2"))
    s.x("xdotool", "type", "z")
    s.wait_picture(shows(lambda r: r[1] == "z_= (x)^2"))
    error = s.hold_until(["Return"], shows(lambda r: r[0] not in ("", KEYS_LINE) and r[2] == "^"))
    check(scene_rows(error) == scene_rows(drawn), "an error changed the curve drawn")

    # A held Esc closes the line and quits nothing; the program runs on.
    s.key_down("Escape")
    try:
        s.wait_picture(shows(lambda r: r == ("", "", "")))
        for _ in range(3):
            s.wait_frame()
        check(s.running(), "a held Esc quit the program after closing the line")
    finally:
        s.key_up("Escape")
    s.wait_frame()
    check(s.running(), "the program ended after Esc closed the line")
    s.key("Escape")
    check(s.wait_exit() == 0, "Esc exit status")


def test(binary):
    glyphs = load_glyphs()
    with Session("1024x768x24") as s:
        s.start_windowed(binary)
        s.focus("Vendrasso")
        check_line(s, glyphs)


if __name__ == "__main__":
    run(test)
