// libFuzzer target for DecodeBmp: any bytes must give either an image or a
// refusal, never a crash, an out-of-bounds access or undefined behaviour.
// Beyond the sanitizers it checks what a caller relies on: the result and
// the record agree, the image fits in the input, decoding is repeatable, and
// every decoded pixel is the colour the file stores for it (read back here
// independently of the decoder).
#include "platform/bmp_decode.h"

#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <cstring>

namespace {

[[noreturn]] void Fail(const char* what) {
    std::fprintf(stderr, "fuzz_bmp_decode: %s\n", what);
    std::abort();
}

void Check(bool condition, const char* what) {
    if (!condition) Fail(what);
}

uint32_t Le(const uint8_t* p, int bytes) {
    uint32_t value = 0;
    for (int i = bytes - 1; i >= 0; i--) value = value << 8 | p[i];
    return value;
}

void Release(RgbImage* image) {
    std::free(image->pixels);
    std::free(image);
}

// Whether an 8-bit channel is a 5-bit one scaled up: v * 255 / 31 rounded
// either way (bit replication and rounding both qualify).
bool Scaled5(uint8_t got, uint32_t value) {
    int64_t error = int64_t(got) * 31 - int64_t(value) * 255;
    return error > -31 && error < 31;
}

// Whether pixel (x, row counted in storage order) holds the colour the file stores for it.
bool SameColour(const uint8_t* data, uint32_t x, uint32_t storedRow, const uint8_t* got) {
    uint8_t out[3];
    uint32_t headerBytes = Le(data + 14, 4);
    bool core = headerBytes == 12;
    uint32_t width = core ? Le(data + 18, 2) : Le(data + 18, 4);
    uint32_t bits = core ? Le(data + 24, 2) : Le(data + 28, 2);
    uint64_t stride = (uint64_t(width) * bits + 31) / 32 * 4;
    const uint8_t* row = data + Le(data + 10, 4) + stride * storedRow;
    if (bits <= 8) {
        uint64_t bit = uint64_t(x) * bits;
        uint32_t index = (row[bit / 8] >> (8 - bits - bit % 8)) & ((1u << bits) - 1);
        const uint8_t* entry = data + 14 + headerBytes + index * (core ? 3 : 4);
        out[0] = entry[2], out[1] = entry[1], out[2] = entry[0];
    } else if (bits == 16) {
        uint32_t v = Le(row + uint64_t(x) * 2, 2);
        uint32_t r = v >> 10 & 31, g = v >> 5 & 31, b = v & 31;
        return Scaled5(got[0], r) && Scaled5(got[1], g) && Scaled5(got[2], b);
    } else {
        const uint8_t* p = row + uint64_t(x) * (bits / 8);
        out[0] = p[2], out[1] = p[1], out[2] = p[0];
    }
    return std::memcmp(got, out, 3) == 0;
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    RgbImage* image = reinterpret_cast<RgbImage*>(1);
    BmpResult result = DecodeBmp(data, size, &image);
    if (result != BMP_DECODED) {
        Check(image == nullptr, "a refusal left an image behind");
        Check(result == BMP_CANNOT_OPEN || result == BMP_UNKNOWN_FORMAT ||
                  result == BMP_OUT_OF_MEMORY || result == BMP_CONVERSION_ERROR,
              "unknown result code");
        Check((result == BMP_CANNOT_OPEN) == (size == 0), "cannot-open is for empty input only");
        return 0;
    }
    Check(image != nullptr && image->pixels != nullptr, "decoded without an image");
    Check(image->width > 0 && image->height > 0, "decoded an empty image");
    uint64_t pixelCount = uint64_t(image->width) * uint64_t(image->height);
    Check(pixelCount * 3 <= BmpMaxImageBytes, "image larger than the decoder's limit");
    // Every pixel takes at least one bit of the file.
    Check(pixelCount <= uint64_t(size) * 8, "image larger than its file");

    // Decoding is a pure function of the bytes.
    RgbImage* again = nullptr;
    Check(DecodeBmp(data, size, &again) == BMP_DECODED && again, "second decode refused");
    Check(again->width == image->width && again->height == image->height &&
              std::memcmp(again->pixels, image->pixels, pixelCount * 3) == 0,
          "second decode differs");
    Release(again);

    // Every pixel as the file stores it: bottom row first in the image,
    // first stored row at the bottom unless the height is negative.
    bool core = Le(data + 14, 4) == 12;
    bool topDown = !core && int32_t(Le(data + 22, 4)) < 0;
    uint32_t rows = uint32_t(image->height);
    for (uint32_t y = 0; y < rows; y++) {
        uint32_t storedRow = topDown ? rows - 1 - y : y;
        for (uint32_t x = 0; x < uint32_t(image->width); x++) {
            const uint8_t* got = image->pixels + (uint64_t(y) * uint32_t(image->width) + x) * 3;
            if (!SameColour(data, x, storedRow, got)) Fail("pixel differs from the file's colour");
        }
    }
    Release(image);
    return 0;
}
