#!/usr/bin/env python3
"""Packs the font for the page: a zlib stream the page inflates with the
browser's DecompressionStream and unpacks back into the font file, byte for
byte. A BMP whose pixels are grey (the three bytes of every pixel equal, rows
without padding) travels as its header and one byte per pixel; any other file
travels whole.
  pack_font.py FONT OUT
Packed: mode 1, the pixel offset (4 bytes, little-endian), the header, one
byte per pixel; or mode 0 and the file."""
import sys
import zlib


def pack(data):
    offset = int.from_bytes(data[10:14], 'little') if data[:2] == b'BM' and len(data) >= 14 else 0
    pixels = data[offset:]
    grey = 54 <= offset <= len(data) and len(pixels) % 3 == 0 and all(
        pixels[i] == pixels[i + 1] == pixels[i + 2] for i in range(0, len(pixels), 3))
    if grey:
        return bytes([1]) + offset.to_bytes(4, 'little') + data[:offset] + pixels[0::3]
    return bytes([0]) + data


def main():
    with open(sys.argv[1], 'rb') as source:
        data = source.read()
    with open(sys.argv[2], 'wb') as out:
        out.write(zlib.compress(pack(data), 9))


if __name__ == '__main__':
    main()
