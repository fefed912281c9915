"""Small valid BMP files for the tests that feed the decoder files: every
depth it accepts (1, 4, 8, 16, 24, 32 bits), the 40-byte or the 12-byte
header, bottom-up or (40-byte header only, whose height is signed)
top-down, rows padded to four bytes, a palette as long as asked. Pixel
values are deterministic and varied."""

import struct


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
    """The bytes of the file; colours_used (below 16 bits) shortens the palette."""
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
