// PNG encoding: stb_image_write filters the rows, and its compressor, checked
// (save_deflate.h), deflates them; the chunks are written here, so that the
// file, and every error it reports, stay ours.
#include "save/save_png.h"

#include "save/save_deflate.h"

#include <GL/gl.h>

#include <cerrno>
#include <cstdint>
#include <cstdlib>
#include <cstring>

// The chunks' CRC-32 with its table made at the first use: the encoder's own
// table is a kilobyte of the page's download that no compressor shrinks.
// Carried on over several pieces: start at ~0, end with ~crc.
static uint32_t Crc32Update(uint32_t crc, const unsigned char* bytes, size_t length) {
    static uint32_t table[256];
    if (!table[1])
        for (uint32_t n = 0; n < 256; n++) {
            uint32_t c = n;
            for (int bit = 0; bit < 8; bit++) c = c & 1 ? 0xEDB88320u ^ (c >> 1) : c >> 1;
            table[n] = c;
        }
    for (size_t i = 0; i < length; i++) crc = (crc >> 8) ^ table[(crc ^ bytes[i]) & 0xFFu];
    return crc;
}

static unsigned Crc32(const unsigned char* bytes, int length) {
    return ~Crc32Update(~0u, bytes, size_t(length));
}

// The stream until stb frees it: stb drops it, not freed, when its file finds
// no memory.
static unsigned char* Deflated;

static unsigned char* Deflate(const unsigned char* data, int length, int* outLength, int quality) {
    return Deflated = DeflateAsStb(data, length, outLength, quality);
}

static void Free(void* block) {
    if (block == Deflated) Deflated = nullptr;
    std::free(block);
}

#define STB_IMAGE_WRITE_IMPLEMENTATION
#define STBI_WRITE_NO_STDIO
#define STBIW_CRC32(buffer, len) Crc32(buffer, len)
#define STBIW_ZLIB_COMPRESS Deflate
#define STBIW_MALLOC(size) std::malloc(size)
#define STBIW_REALLOC(block, size) std::realloc(block, size)
#define STBIW_FREE(block) Free(block)
#include <stb_image_write.h>

unsigned char* ReadFrame(int width, int height) {
    size_t row = size_t(width) * 3;
    unsigned char* pixels = static_cast<unsigned char*>(std::malloc(row * size_t(height) + row));
    if (!pixels) return nullptr;
    glPixelStorei(GL_PACK_ALIGNMENT, 1);
    glReadPixels(0, 0, width, height, GL_RGB, GL_UNSIGNED_BYTE, pixels);
    // GL hands out the bottom row first; the spare row swaps them.
    unsigned char* spare = pixels + row * size_t(height);
    for (int top = 0, bottom = height - 1; top < bottom; top++, bottom--) {
        std::memcpy(spare, pixels + row * size_t(top), row);
        std::memcpy(pixels + row * size_t(top), pixels + row * size_t(bottom), row);
        std::memcpy(pixels + row * size_t(bottom), spare, row);
    }
    return pixels;
}

int WritePng(std::FILE* file, const unsigned char* pixels, int width, int height) {
    return WritePngWithText(file, pixels, width, height, nullptr, 0);
}

int WritePngHead(std::FILE* file, int width, int height, const PngText* texts, int textCount) {
    static const unsigned char signature[8] = {137, 80, 78, 71, 13, 10, 26, 10};
    const unsigned char header[13] = {static_cast<unsigned char>(width >> 24), static_cast<unsigned char>(width >> 16),
                                      static_cast<unsigned char>(width >> 8), static_cast<unsigned char>(width),
                                      static_cast<unsigned char>(height >> 24), static_cast<unsigned char>(height >> 16),
                                      static_cast<unsigned char>(height >> 8), static_cast<unsigned char>(height),
                                      8, 2, 0, 0, 0};  // 8-bit RGB, deflate, no interlace
    errno = 0;
    int written = std::fwrite(signature, 1, 8, file) == 8;
    if (!written && !errno) errno = EIO;
    written = written && WritePngChunk(file, "IHDR", header, 13, nullptr, 0);
    for (int i = 0; written && i < textCount; i++) {
        const size_t length = std::strlen(texts[i].keyword);
        if (length == 0 || length > 79) {
            errno = EINVAL;
            return 0;
        }
        // The keyword with its zero byte, the separator.
        written = WritePngChunk(file, "tEXt", texts[i].keyword, length + 1, texts[i].text,
                                std::strlen(texts[i].text));
    }
    return written;
}

int WritePngWithText(std::FILE* file, const unsigned char* pixels, int width, int height,
                     const PngText* texts, int textCount) {
    size_t size = 0;
    unsigned char* data = DeflateRows(pixels, width * 3, width, height, &size);
    if (!data) {
        errno = ENOMEM;
        return 0;
    }
    const int written = WritePngHead(file, width, height, texts, textCount) &&
                        WritePngChunk(file, "IDAT", nullptr, 0, data, size) &&
                        WritePngChunk(file, "IEND", nullptr, 0, nullptr, 0);
    const int failure = errno;
    std::free(data);
    errno = failure;
    return written;
}

int WritePngChunk(std::FILE* file, const char* type, const void* head, size_t headSize,
                  const void* body, size_t bodySize) {
    const size_t length = headSize + bodySize;
    if (length > 0x7FFFFFFFu) {
        errno = EFBIG;
        return 0;
    }
    unsigned char frame[8] = {static_cast<unsigned char>(length >> 24),
                              static_cast<unsigned char>(length >> 16),
                              static_cast<unsigned char>(length >> 8),
                              static_cast<unsigned char>(length)};
    std::memcpy(frame + 4, type, 4);
    uint32_t crc = Crc32Update(~0u, frame + 4, 4);
    crc = ~Crc32Update(Crc32Update(crc, static_cast<const unsigned char*>(head), headSize),
                       static_cast<const unsigned char*>(body), bodySize);
    const unsigned char tail[4] = {static_cast<unsigned char>(crc >> 24),
                                   static_cast<unsigned char>(crc >> 16),
                                   static_cast<unsigned char>(crc >> 8),
                                   static_cast<unsigned char>(crc)};
    errno = 0;
    // A part of no bytes may come without a block (fwrite wants one even then).
    if (std::fwrite(frame, 1, 8, file) != 8 || (headSize && std::fwrite(head, 1, headSize, file) != headSize) ||
        (bodySize && std::fwrite(body, 1, bodySize, file) != bodySize) || std::fwrite(tail, 1, 4, file) != 4) {
        if (!errno) errno = EIO;
        return 0;
    }
    return 1;
}

// stb makes a whole PNG: signature and header (33 bytes), one image chunk
// (8 bytes before its data, 4 after), the end chunk (12); its data is kept.
unsigned char* DeflateRows(const unsigned char* pixels, int stride, int width, int height,
                           size_t* size) {
    int length = 0;
    unsigned char* png = stbi_write_png_to_mem(pixels, stride, width, height, 3, &length);
    Free(Deflated);
    if (!png) return nullptr;
    *size = size_t(length) - 33 - 12 - 12;
    std::memmove(png, png + 33 + 8, *size);
    return png;
}
