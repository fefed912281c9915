"""Reading the overlay's text back from a screenshot, glyph by glyph against
data/font.bmp: at 800 x 600 every screen pixel of a glyph is one texel of its cell."""

import os
import struct

from harness import ROOT, check, pixel

# Largest difference of one colour channel that still counts as the same pixel.
TOLERANCE = 8


def load_glyphs():
    """Grey texels of every glyph code: 16 rows (top first) of 11 columns."""
    with open(os.path.join(ROOT, "data", "font.bmp"), "rb") as f:
        data = f.read()
    offset, = struct.unpack_from("<I", data, 10)
    width, height, _, bits = struct.unpack_from("<iiHH", data, 18)
    check(bits == 24 and width == height and width >= 256, "font image %dx%d, %d bits"
          % (width, height, bits))
    scale = width // 256  # texels per screen pixel; only 1 gives exact glyphs
    check(scale == 1, "font image must be 256 x 256 for texel-exact reading")

    def grey(x, y_from_top):
        i = offset + (height - 1 - y_from_top) * width * 3 + x * 3
        return data[i]

    glyphs = {}
    for code in range(256):
        cx, cy = code % 16 * 16, code // 16 * 16
        glyphs[code] = [[grey(cx + x, cy + y) for x in range(11)] for y in range(16)]
        spill = [grey(cx + x, cy + y) for x in range(11, 16) for y in range(16)]
        check(not any(spill), "glyph %d reaches past its 11-pixel advance" % code)
    return glyphs


def read_text(image, glyphs, column, row, glyph_set, colour, length):
    """The characters in length cells from (column, row), '?' where no glyph matches."""
    text = ""
    for k in range(length):
        x0, y0 = 11 * (column + k), 16 * row
        best, best_diff = "?", None
        for character in range(32, 127):
            code = character - 32 if glyph_set == 0 else character + 96
            diff = 0
            for y in range(16):
                for x in range(11):
                    got = pixel(image, x0 + x, y0 + y)
                    texel = glyphs[code][y][x]
                    for channel in range(3):
                        diff = max(diff, abs(got[channel] - round(texel * colour[channel])))
                if best_diff is not None and diff >= best_diff:
                    break
            if best_diff is None or diff < best_diff:
                best, best_diff = chr(character), diff
        text += best if best_diff <= TOLERANCE else "?"
    return text
