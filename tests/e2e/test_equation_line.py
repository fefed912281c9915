"""The equation line end to end: Y, Enter opens the line, typed text shows on
it (Shift, a ^ from its dead key, an é refused with its message), Enter draws
the curve and closes the line, an error keeps the line with the text and a
mark under its column, a held Esc closes the line and the program runs on, and
Esc then quits. Each key is held until the picture shows a frame has taken
it; the text is read back from the overlay glyph by glyph."""

import os
import shutil
import tempfile
import xml.etree.ElementTree as ElementTree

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


SVG = "{http://www.w3.org/2000/svg}"


def check_parabola_svg(s, folder):
    """Shift+F12 right after y = (x)^2 was drawn: the SVG tells the equation
    as accepted, and its white strips lie on v = u^2, u and v the scene's
    coordinates measured from where the blue axes cross, at the start camera's
    scale (found from the points and checked; a camera turned a fraction of a
    degree by the pointer bends the picture by a per cent or so, hence the
    allowances)."""
    # The camera back at its start, where a unit is 103.5 pixels (scene 2's
    # circle of radius 1 in test_save.py).
    s.key_down("r")
    for _ in range(3):
        s.wait_frame()
    s.key_up("r")
    s.wait_frame()
    s.hold_keys_until(["Shift_L", "F12"], lambda: [n for n in os.listdir(folder) if n.endswith(".svg")],
                      "an SVG in %s" % folder)
    # The file has its name only once it is whole.
    name, = [n for n in os.listdir(folder) if n.endswith(".svg")]
    root = ElementTree.parse(os.path.join(folder, name)).getroot()
    desc = root.find(SVG + "desc")
    check(desc is not None and "equation: y = (x)^2" in desc.text, "the SVG's description: %r"
          % (desc.text if desc is not None else None))
    lines = root.findall(SVG + "polyline")
    strip = [tuple(map(float, p.split(","))) for line in lines
             if line.get("stroke") == "rgb(255,255,255)" for p in line.get("points").split()]
    axes = [[tuple(map(float, p.split(","))) for p in line.get("points").split()]
            for line in lines if line.get("stroke") != "rgb(255,255,255)"]
    vertical = [a for a in axes if abs(a[0][0] - a[-1][0]) < 1]
    horizontal = [a for a in axes if abs(a[0][1] - a[-1][1]) < 1]
    check(len(vertical) == 1 and len(horizontal) == 1, "the two axes: %r" % axes)
    x0, y0 = vertical[0][0][0], horizontal[0][0][1]
    check(len(strip) > 100, "the parabola's vertices: %d" % len(strip))
    points = [(x - x0, y0 - y) for x, y in strip]
    far = [(u, v) for u, v in points if abs(u) > 50]
    check(far, "no vertex away from the parabola's vertex")
    scale = sum(u * u / v for u, v in far) / len(far)
    check(abs(scale - 103.5) < 3, "the parabola's scale: %.2f px a unit, not 103.5" % scale)
    off = [(u, v) for u, v in points if abs(v - u * u / scale) > 0.03 * v + 1]
    check(not off, "vertices off y = x^2 (scale %.2f px a unit): %s" % (scale, off[:5]))


def check_line(s, glyphs, pictures=None):
    def shows(want):
        def problem(image):
            seen = want(rows_of(image, glyphs))
            return None if seen else "line rows %r" % (rows_of(image, glyphs),)
        return problem

    # Keys are held until a frame shows them taken; a loaded machine can take
    # longer than the repeat's delay, and a repeated Delete erases on.
    s.no_key_repeat()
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
    if pictures:
        check_parabola_svg(s, pictures)
        s.hold_until(["Down"], lambda image: None if rows_of(image, glyphs) == ("", "", "")
                     else "the curve still under the line's rows")
        drawn = s.pixels()

    # Open again: the accepted text is on the line; an error keeps it open.
    s.hold_until(["Return"], shows(lambda r: r[1] == "y = (x)^2_"))
    # The caret's _ drawn over a letter reads as no glyph ("?").
    s.hold_until(["Home"], shows(lambda r: r[1] == "? = (x)^2"))
    s.hold_until(["Delete"], shows(lambda r: r[1] == "_= (x)^2"))
    s.x("xdotool", "type", "z")
    s.wait_picture(shows(lambda r: r[1] == "z_= (x)^2"))
    error = s.hold_until(["Return"], shows(lambda r: r[0] not in ("", KEYS_LINE) and r[2] == "^"))
    check(scene_rows(error) == scene_rows(drawn), "an error changed the curve drawn")

    # A held Esc, repeating, closes the line and quits nothing; the program runs on.
    s.xinput().auto_repeat(True)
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
    home = tempfile.mkdtemp(prefix="vendrasso-home-")
    try:
        pictures = os.path.join(home, "pictures")
        os.mkdir(pictures)
        with Session("1024x768x24") as s:
            s.start_windowed(binary, env={"HOME": home, "XDG_CONFIG_HOME": os.path.join(home, "config"),
                                          "XDG_PICTURES_DIR": pictures})
            s.focus("Vendrasso")
            check_line(s, glyphs, pictures)
    finally:
        shutil.rmtree(home, ignore_errors=True)


if __name__ == "__main__":
    run(test)
