// BMP files written by the tests: any picture at any depth the decoder
// accepts, with either header, either row order and either colour table.
#pragma once

#include <cstddef>
#include <cstdint>
#include <string>
#include <vector>

using Bytes = std::vector<unsigned char>;

struct Rgb {
    unsigned char r, g, b;
    bool operator==(const Rgb& o) const { return r == o.r && g == o.g && b == o.b; }
};

// A picture as the loader must return it: rows bottom first.
struct Picture {
    int width, height;
    std::vector<Rgb> pixels;
};

// Little-endian fields, for building and breaking headers.
void Put16(Bytes& b, size_t at, uint32_t v);
void Put32(Bytes& b, size_t at, uint32_t v);

// The file for a picture at a depth (1, 4, 8, 16, 24 or 32 bits), with a 40-
// or 12-byte header, rows bottom-up or top-down, and a colour table of only
// the colours used or of every index the depth allows.
Bytes EncodeBmp(const Picture& picture, unsigned bits, uint32_t headerBytes = 40,
                bool topDown = false, bool fullTable = false);

// Write bytes to a file (an empty file for no bytes).
void WriteFile(const std::string& path, const Bytes& bytes);
