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
import struct
import sys

DEPTHS = (1, 4, 8, 16, 24, 32)
SIZES = ((1, 1), (3, 2), (5, 3), (8, 2))


def pixel_value(bits, x, y, entries):
    """A deterministic, varied pixel value (an index into the palette below 16 bits)."""
    if bits <= 8:
        return (x * 3 + y * 5) % entries
    if bits == 16:
        return ((x * 7) % 32) << 10 | ((y * 11) % 32) << 5 | ((x + y) * 13) % 32
    return (x * 40 + 7) % 256 | ((y * 60 + 3) % 256) << 8 | (((x + y) * 25) % 256) << 16


def pixel_rows(bits, width, height, entries):
    stride = (width * bits + 31) // 32 * 4
    rows = []
    for y in range(height):
        row = bytearray(stride)
        for x in range(width):
            value = pixel_value(bits, x, y, entries)
            if bits <= 8:
                bit = x * bits
                row[bit // 8] |= value << (8 - bits - bit % 8)
            else:
                row[x * bits // 8:(x + 1) * bits // 8] = value.to_bytes(bits // 8, "little")
        rows.append(bytes(row))
    return b"".join(rows)


def palette(bits, entries, entry_bytes):
    table = b""
    for i in range(entries):
        colour = bytes(((i * 37) % 256, (i * 91 + 20) % 256, (255 - i * 13) % 256))
        table += colour + (b"\0" if entry_bytes == 4 else b"")
    return table


def bmp(bits, width, height, core=False, top_down=False, colours_used=0):
    entry_bytes = 3 if core else 4
    entries = 0
    if bits <= 8:
        entries = colours_used or (1 << bits)
    table = palette(bits, entries, entry_bytes)
    pixels = pixel_rows(bits, width, height, entries)
    if core:
        header = struct.pack("<IHHHH", 12, width, height, 1, bits)
    else:
        header = struct.pack("<IiiHHIIiiII", 40, width, -height if top_down else height, 1, bits,
                             0, len(pixels), 2835, 2835, colours_used, 0)
    offset = 14 + len(header) + len(table)
    file_header = struct.pack("<2sIHHI", b"BM", offset + len(pixels), 0, 0, offset)
    return file_header + header + table + pixels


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
