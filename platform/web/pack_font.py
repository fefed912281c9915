#!/usr/bin/env python3
"""Packs the font for the page: a zlib stream the page inflates with the
browser's DecompressionStream and unpacks back into the font file, byte for
byte. A grey 24-bit BMP of 16 x 16 pixel glyph cells (the three bytes of
every pixel equal, rows without padding) travels as its header and one byte
per pixel, cell by cell, each cell's rows only as wide as the widest glyph
(the columns right of it are black in every cell); any other file travels
whole.
  pack_font.py FONT OUT
Packed: mode 1, the pixel offset (4 bytes, little-endian), the width kept of
each cell's rows (1 byte), the header, the cells' pixels; or mode 0 and the
file."""
import os
import shutil
import subprocess
import sys
import tempfile
import zlib

CELL = 16


def grey_cells(data):
    """The header's pixel offset, width and height when data is such a BMP, else None."""
    if data[:2] != b'BM' or len(data) < 54:
        return None
    offset = int.from_bytes(data[10:14], 'little')
    width = int.from_bytes(data[18:22], 'little', signed=True)
    height = abs(int.from_bytes(data[22:26], 'little', signed=True))
    bits = int.from_bytes(data[28:30], 'little')
    pixels = data[offset:]
    if (offset < 54 or bits != 24 or width <= 0 or width % CELL or height % CELL
            or len(pixels) != 3 * width * height):
        return None
    if any(pixels[i] != pixels[i + 1] or pixels[i] != pixels[i + 2] for i in range(0, len(pixels), 3)):
        return None
    return offset, width, height


def pack(data):
    found = grey_cells(data)
    if not found:
        return bytes([0]) + data
    offset, width, height = found
    grey = data[offset::3]
    cells = [(top, left) for top in range(0, height, CELL) for left in range(0, width, CELL)]
    kept = max([x + 1 for top, left in cells for y in range(CELL) for x in range(CELL)
                if grey[(top + y) * width + left + x]] or [1])
    out = bytearray([1]) + offset.to_bytes(4, 'little') + bytes([kept]) + data[:offset]
    for top, left in cells:
        for y in range(CELL):
            row = (top + y) * width + left
            out += grey[row:row + kept]
    return bytes(out)


def main():
    with open(sys.argv[1], 'rb') as source:
        data = source.read()
    packed = pack(data)
    zopfli = shutil.which('zopfli')
    if zopfli:
        # Zopfli's search finds a stream 5 % shorter than zlib's best; the page
        # inflates either.
        with tempfile.TemporaryDirectory() as folder:
            path = os.path.join(folder, 'font')
            with open(path, 'wb') as raw:
                raw.write(packed)
            stream = subprocess.run([zopfli, '--zlib', '-c', path], check=True,
                                    stdout=subprocess.PIPE).stdout
    else:
        # Filtered: the glyphs' grey edges are short matches, better coded as literals.
        packer = zlib.compressobj(9, zlib.DEFLATED, 15, 8, zlib.Z_FILTERED)
        stream = packer.compress(packed) + packer.flush()
    with open(sys.argv[2], 'wb') as out:
        out.write(stream)


if __name__ == '__main__':
    main()
