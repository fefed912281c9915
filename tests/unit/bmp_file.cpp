// BMP files for the tests, written field by field from the format.
#include "bmp_file.h"

#include <cstdio>

// Builds a BMP image in memory and writes byte strings to disk. EncodeBmp first gathers the
// distinct colours, then sizes a zero-filled buffer and fills in the headers, colour table and
// rows at computed offsets. Put16 and Put32 store values low byte first into bytes that must
// already exist, since neither grows the vector.
void Put16(Bytes& b, size_t at, uint32_t v) {
    b[at] = v & 0xFF;
    b[at + 1] = (v >> 8) & 0xFF;
}
void Put32(Bytes& b, size_t at, uint32_t v) {
    Put16(b, at, v & 0xFFFF);
    Put16(b, at + 2, v >> 16);
}

static uint32_t Five(unsigned char c) { return c >> 3; }

Bytes EncodeBmp(const Picture& picture, unsigned bits, uint32_t headerBytes, bool topDown,
                bool fullTable) {
    std::vector<Rgb> palette;
    std::vector<unsigned> index;
    for (const Rgb& c : picture.pixels) {
        // Linear search, so a colour's index is the order of its first appearance; the picture may
        // hold at most 2^bits distinct colours at depths up to 8.
        size_t i = 0;
        while (i < palette.size() && !(palette[i] == c)) i++;
        if (i == palette.size()) palette.push_back(c);
        index.push_back(unsigned(i));
    }
    if (bits > 8) palette.clear();
    unsigned entryBytes = headerBytes == 12 ? 3 : 4;
    // A 12-byte header has no colour count: its table is always full.
    if (headerBytes == 12) fullTable = true;
    size_t entries = bits <= 8 && fullTable ? (size_t(1) << bits) : palette.size();
    // Rows are padded to whole 32-bit words: 3 pixels at 24 bits are 72 bits, (72 + 31) / 32 = 3
    // words, so 12 bytes.
    size_t stride = (size_t(picture.width) * bits + 31) / 32 * 4;
    size_t offset = 14 + headerBytes + entries * entryBytes;
    Bytes file(offset + stride * size_t(picture.height), 0);
    file[0] = 'B';
    file[1] = 'M';
    Put32(file, 2, uint32_t(file.size()));
    Put32(file, 10, uint32_t(offset));
    Put32(file, 14, headerBytes);
    if (headerBytes == 12) {
        Put16(file, 18, uint32_t(picture.width));
        Put16(file, 20, uint32_t(picture.height));
        Put16(file, 22, 1);
        Put16(file, 24, bits);
    } else {
        Put32(file, 18, uint32_t(picture.width));
        // A negative height marks rows stored top first.
        Put32(file, 22, uint32_t(topDown ? -picture.height : picture.height));
        Put16(file, 26, 1);
        Put16(file, 28, bits);
        Put32(file, 46, fullTable ? 0 : uint32_t(palette.size()));
    }
    for (size_t i = 0; i < palette.size(); i++) {
        unsigned char* entry = &file[14 + headerBytes + i * entryBytes];
        entry[0] = palette[i].b;
        entry[1] = palette[i].g;
        entry[2] = palette[i].r;
    }
    for (int y = 0; y < picture.height; y++) {
        // Picture rows run bottom first, so a top-down file takes row 0 last.
        int stored = topDown ? picture.height - 1 - y : y;
        unsigned char* row = &file[offset + stride * size_t(stored)];
        for (int x = 0; x < picture.width; x++) {
            size_t p = size_t(y) * size_t(picture.width) + size_t(x);
            const Rgb& c = picture.pixels[p];
            if (bits <= 8) {
                size_t bit = size_t(x) * bits;
                // The leftmost pixel takes the high bits: at 4 bits, x = 0 shifts by 4 and x = 1
                // by 0. The OR relies on the buffer starting as zeros.
                row[bit / 8] |= static_cast<unsigned char>(index[p] << (8 - bits - bit % 8));
            } else if (bits == 16) {
                uint32_t v = Five(c.r) << 10 | Five(c.g) << 5 | Five(c.b);
                row[x * 2] = v & 0xFF;
                row[x * 2 + 1] = static_cast<unsigned char>(v >> 8);
            } else {
                unsigned char* px = row + size_t(x) * (bits / 8);
                px[0] = c.b;
                px[1] = c.g;
                px[2] = c.r;
                if (bits == 32) px[3] = 0xEE;  // unused byte, must be ignored
            }
        }
    }
    return file;
}

void WriteFile(const std::string& path, const Bytes& bytes) {
    FILE* f = std::fopen(path.c_str(), "wb");
    if (!f) return;
    if (!bytes.empty()) std::fwrite(bytes.data(), 1, bytes.size(), f);
    std::fclose(f);
}
