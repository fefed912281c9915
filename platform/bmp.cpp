// PlatformLoadBmp, the same on every backend: reads the whole file with the C
// library, hands the bytes to DecodeBmp and shows the box (caption "Error",
// owned by the window that has the keyboard focus) that belongs to each kind
// of failure.
#include "platform/bmp_decode.h"
#include "platform/platform.h"

#include <cstdio>
#include <cstdlib>

// No image the decoder accepts needs a larger file (32-bit pixels take 4/3 of
// the RGB bytes), so reading stops there.
static const size_t MaxFileBytes = size_t(1) << 29;

static void ShowFailure(const char* text) {
    PlatformMessageBox(text, "Error", V_MB_OK | V_MB_OWNED_BY_FOCUS);
}

static void ShowCannotOpen(const char* path) {
    char text[4200];
    std::snprintf(text, sizeof text, "Failed to open DIB file %s.\n", path);
    ShowFailure(text);
}

// The file's bytes in a malloc'd block; BMP_CANNOT_OPEN or BMP_OUT_OF_MEMORY when
// they cannot be had.
static BmpResult ReadFile(FILE* file, unsigned char** data, size_t* size) {
    size_t capacity = 1 << 16;
    *size = 0;
    *data = static_cast<unsigned char*>(std::malloc(capacity));
    if (!*data) return BMP_OUT_OF_MEMORY;
    for (;;) {
        *size += std::fread(*data + *size, 1, capacity - *size, file);
        if (std::ferror(file)) return BMP_CANNOT_OPEN;
        if (*size < capacity) return BMP_DECODED;
        if (capacity >= MaxFileBytes) return BMP_OUT_OF_MEMORY;
        capacity *= 2;
        unsigned char* grown = static_cast<unsigned char*>(std::realloc(*data, capacity));
        if (!grown) return BMP_OUT_OF_MEMORY;
        *data = grown;
    }
}

RgbImage* PlatformLoadBmp(const char* path) {
    if (!path) path = "";
    FILE* file = std::fopen(path, "rb");
    if (!file) {
        ShowCannotOpen(path);
        return nullptr;
    }
    unsigned char* data = nullptr;
    size_t size = 0;
    BmpResult result = ReadFile(file, &data, &size);
    std::fclose(file);
    RgbImage* image = nullptr;
    if (result == BMP_DECODED) result = DecodeBmp(data, size, &image);
    std::free(data);

    switch (result) {
        case BMP_DECODED: return image;
        case BMP_CANNOT_OPEN: ShowCannotOpen(path); break;
        case BMP_UNKNOWN_FORMAT: ShowFailure("Unknown DIB file format."); break;
        case BMP_OUT_OF_MEMORY: ShowFailure("Out of memory."); break;
        case BMP_CONVERSION_ERROR: ShowFailure("Image file conversion error."); break;
    }
    return nullptr;
}
