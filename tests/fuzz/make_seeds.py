"""Writes the fuzzer's seed corpus: small valid BMP files, one for every depth
the decoder accepts (1, 4, 8, 16, 24, 32 bits), with both the 40-byte and the
12-byte header, bottom-up and (40-byte header only, whose height is signed)
top-down, in widths that need row padding and widths that do not, plus a
palette shorter than the depth allows. With --large, instead: images of
nearly 1 MB (8, 24 and 32 bits, rows the font can take), for the font path's
fuzzer, whose file read grows its buffer on the way there.

Usage: make_seeds.py [--large] OUTPUT_DIR
"""

import os
import sys

sys.path.insert(0, os.path.dirname(os.path.dirname(os.path.abspath(__file__))))
from bmp_file import bmp  # noqa: E402

DEPTHS = (1, 4, 8, 16, 24, 32)
SIZES = ((1, 1), (3, 2), (5, 3), (8, 2))


def seeds():
    for bits in DEPTHS:
        for width, height in SIZES:
            yield "info-%02d-%dx%d.bmp" % (bits, width, height), bmp(bits, width, height)
            yield ("info-%02d-%dx%d-topdown.bmp" % (bits, width, height),
                   bmp(bits, width, height, top_down=True))
            yield "core-%02d-%dx%d.bmp" % (bits, width, height), bmp(bits, width, height, core=True)
    for bits in (1, 4, 8):
        yield "info-%02d-short-palette.bmp" % bits, bmp(bits, 4, 2, colours_used=2)


def large_seeds():
    for bits, width, height in ((8, 1020, 1016), (24, 588, 588), (32, 508, 508)):
        yield "large-%02d-%dx%d.bmp" % (bits, width, height), bmp(bits, width, height)


def main():
    large = sys.argv[1:2] == ["--large"]
    out = sys.argv[-1]
    os.makedirs(out, exist_ok=True)
    count = 0
    for name, data in (large_seeds() if large else seeds()):
        with open(os.path.join(out, name), "wb") as f:
            f.write(data)
        count += 1
    print("%d seeds in %s" % (count, out))


if __name__ == "__main__":
    main()
