// Decodes uncompressed BMP files (1, 4, 8, 16, 24 and 32 bits per pixel,
// 40-byte or 12-byte header, bottom-up or top-down) into 24-bit RGB.
// Every size and offset is checked against the data before it is used.
#include "platform/bmp_decode.h"

#include <cstdint>
#include <cstdlib>

namespace {

const size_t FileHeaderBytes = 14;
const uint32_t CoreHeaderBytes = 12;
const uint32_t InfoHeaderBytes = 40;

// Values are assembled byte by byte, low byte first, so neither the alignment of p nor the host's
// byte order matters. Bytes 0x36 0x01 give 0x0136.
uint32_t Read16(const unsigned char* p) { return uint32_t(p[0]) | uint32_t(p[1]) << 8; }
uint32_t Read32(const unsigned char* p) { return Read16(p) | Read16(p + 2) << 16; }

// What the headers say about the pixels, once checked.
struct BmpLayout {
    int32_t width;
    // The height without its sign, which topDown keeps, so it is at least 1 once checked.
    int32_t rows;
    bool topDown;
    unsigned bits;
    const unsigned char* palette;  // null above 8 bits per pixel
    uint32_t paletteEntries;
    unsigned entryBytes;           // 3 after a 12-byte header, 4 after a 40-byte one
    // Like palette, points into the caller's data, so the layout is usable only while that buffer
    // lives.
    const unsigned char* pixels;
    uint64_t stride;               // bytes per stored row, padded to 4
};

bool ValidDepth(unsigned bits) {
    return bits == 1 || bits == 4 || bits == 8 || bits == 16 || bits == 24 || bits == 32;
}

// Fills the layout field by field and returns at the first failed check, so it is complete only on
// BMP_DECODED. The order of the checks decides which reason the user sees.
BmpResult ReadLayout(const unsigned char* data, size_t size, BmpLayout* layout) {
    if (size == 0) return BMP_CANNOT_OPEN;
    // The 4 extra bytes are the header's own length field, read next, before the full header is
    // known to be there.
    if (size < FileHeaderBytes + 4 || data[0] != 'B' || data[1] != 'M') return BMP_UNKNOWN_FORMAT;
    uint32_t headerBytes = Read32(data + FileHeaderBytes);
    if (headerBytes != CoreHeaderBytes && headerBytes != InfoHeaderBytes) return BMP_UNKNOWN_FORMAT;
    if (size < FileHeaderBytes + headerBytes) return BMP_UNKNOWN_FORMAT;

    const unsigned char* header = data + FileHeaderBytes;
    int64_t width, height;
    uint32_t planes, compression = 0, colorsUsed = 0;
    if (headerBytes == CoreHeaderBytes) {
        width = Read16(header + 4);
        height = Read16(header + 6);
        planes = Read16(header + 8);
        layout->bits = Read16(header + 10);
        layout->entryBytes = 3;
    } else {
        // The cast brings back the sign: a negative height marks a top-down image. The 12-byte
        // header's 16-bit fields are read unsigned, so such files are always bottom-up.
        width = int32_t(Read32(header + 4));
        height = int32_t(Read32(header + 8));
        planes = Read16(header + 12);
        layout->bits = Read16(header + 14);
        compression = Read32(header + 16);
        colorsUsed = Read32(header + 32);
        layout->entryBytes = 4;
    }
    if (planes != 1 || compression != 0 || !ValidDepth(layout->bits)) return BMP_CONVERSION_ERROR;
    if (width <= 0 || height == 0) return BMP_CONVERSION_ERROR;
    layout->topDown = height < 0;
    // Negated in 64 bits, because -2147483648 has no positive int32_t counterpart; the next line
    // refuses it.
    int64_t rows = layout->topDown ? -height : height;
    if (rows > INT32_MAX) return BMP_CONVERSION_ERROR;
    layout->width = int32_t(width);
    layout->rows = int32_t(rows);
    // Both factors are below 2^31, so the product fits 64 bits. Passing this also keeps the size
    // computed for malloc in DecodeBmp within size_t.
    if (uint64_t(width) * uint64_t(rows) * 3 > BmpMaxImageBytes) return BMP_OUT_OF_MEMORY;

    uint64_t tableStart = FileHeaderBytes + headerBytes;
    uint64_t tableEnd = tableStart;
    layout->palette = nullptr;
    layout->paletteEntries = 0;
    if (layout->bits <= 8) {
        uint32_t most = 1u << layout->bits;
        if (colorsUsed > most) return BMP_CONVERSION_ERROR;
        // Zero colours used means a full table: 256 entries at 8 bits, so with a 40-byte header it
        // ends at 14 + 40 + 1024 = 1078.
        layout->paletteEntries = colorsUsed ? colorsUsed : most;
        tableEnd += uint64_t(layout->paletteEntries) * layout->entryBytes;
        if (tableEnd > size) return BMP_CONVERSION_ERROR;
        layout->palette = data + tableStart;
    }

    // The last row may come without its padding bytes.
    uint64_t offset = Read32(data + 10);
    uint64_t rowBits = uint64_t(width) * layout->bits;
    // Rounds up to whole 32-bit words: 3 pixels of 24 bits are 72 bits, giving a stride of 12. Two
    // such rows need 12 + 9 = 21 bytes.
    layout->stride = (rowBits + 31) / 32 * 4;
    uint64_t needed = layout->stride * uint64_t(rows - 1) + (rowBits + 7) / 8;
    // offset > size is tested before the subtraction, which would otherwise wrap around.
    if (offset < tableEnd || offset > size || needed > size - offset) return BMP_CONVERSION_ERROR;
    layout->pixels = data + offset;
    return BMP_DECODED;
}

// Five bits to eight, so that 31 becomes 255.
unsigned char Expand5(uint32_t value) { return static_cast<unsigned char>(value << 3 | value >> 2); }

// One stored row into RGB; false when a pixel names a colour the table lacks.
bool ConvertRow(const BmpLayout& layout, const unsigned char* source, unsigned char* rgb) {
    for (int32_t x = 0; x < layout.width; x++, rgb += 3) {
        if (layout.bits <= 8) {
            uint64_t bit = uint64_t(x) * layout.bits;
            // The leftmost pixel sits in the highest bits: at 4 bits, x = 0 shifts by 4 and x = 1
            // by 0.
            unsigned shift = 8 - layout.bits - unsigned(bit % 8);
            uint32_t index = (source[bit / 8] >> shift) & ((1u << layout.bits) - 1);
            // A table may be shorter than the depth allows: with 10 colours at 4 bits, indices 10
            // to 15 are refused here.
            if (index >= layout.paletteEntries) return false;
            const unsigned char* entry = layout.palette + index * layout.entryBytes;
            // Entries are stored blue, green, red, hence the swap.
            rgb[0] = entry[2];
            rgb[1] = entry[1];
            rgb[2] = entry[0];
        } else if (layout.bits == 16) {
            // Five bits per channel with red highest; the top bit is ignored. 0x7C00 becomes 255,
            // 0, 0.
            uint32_t value = Read16(source + uint64_t(x) * 2);
            rgb[0] = Expand5(value >> 10 & 31);
            rgb[1] = Expand5(value >> 5 & 31);
            rgb[2] = Expand5(value & 31);
        } else {
            // Steps 3 or 4 bytes; the fourth byte of a 32-bit pixel is skipped.
            const unsigned char* pixel = source + uint64_t(x) * (layout.bits / 8);
            rgb[0] = pixel[2];
            rgb[1] = pixel[1];
            rgb[2] = pixel[0];
        }
    }
    return true;
}

}  // namespace

BmpResult DecodeBmp(const unsigned char* data, size_t size, RgbImage** image) {
    *image = nullptr;
    BmpLayout layout;
    BmpResult result = ReadLayout(data, size, &layout);
    if (result != BMP_DECODED) return result;

    size_t rowBytes = size_t(layout.width) * 3;
    RgbImage* decoded = static_cast<RgbImage*>(std::malloc(sizeof(RgbImage)));
    unsigned char* pixels = static_cast<unsigned char*>(std::malloc(rowBytes * size_t(layout.rows)));
    if (!decoded || !pixels) {
        // Either allocation may have succeeded alone; free accepts null for the other.
        std::free(pixels);
        std::free(decoded);
        return BMP_OUT_OF_MEMORY;
    }
    for (int32_t y = 0; y < layout.rows; y++) {
        // The output is bottom row first, so a top-down file is flipped: of 3 rows, stored row 0
        // goes to row 2.
        int32_t bottomUp = layout.topDown ? layout.rows - 1 - y : y;
        if (!ConvertRow(layout, layout.pixels + layout.stride * uint64_t(y),
                        pixels + rowBytes * size_t(bottomUp))) {
            // A bad pixel may turn up after earlier rows were converted; the partial image is
            // dropped and *image stays null.
            std::free(pixels);
            std::free(decoded);
            return BMP_CONVERSION_ERROR;
        }
    }
    decoded->width = layout.width;
    decoded->height = layout.rows;
    decoded->pixels = pixels;
    *image = decoded;
    return BMP_DECODED;
}
