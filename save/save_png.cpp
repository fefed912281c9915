// PNG encoding by stb_image_write, through a callback so that the file, and
// every error it reports, stay ours.
#include "save/save_png.h"

#include <GL/gl.h>

#include <cerrno>
#include <cstdlib>
#include <cstring>

#define STB_IMAGE_WRITE_IMPLEMENTATION
#define STBI_WRITE_NO_STDIO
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

namespace {

struct PngSink {
    std::FILE* file;
    int failed;
    int error;
};

void WriteChunk(void* context, void* data, int size) {
    PngSink* sink = static_cast<PngSink*>(context);
    if (sink->failed) return;
    if (std::fwrite(data, 1, size_t(size), sink->file) != size_t(size)) {
        sink->failed = 1;
        sink->error = errno ? errno : EIO;
    }
}

}  // namespace

int WritePng(std::FILE* file, const unsigned char* pixels, int width, int height) {
    PngSink sink = {file, 0, 0};
    errno = 0;
    if (!stbi_write_png_to_func(WriteChunk, &sink, width, height, 3, pixels, width * 3)) {
        // The encoder fails only when it cannot allocate.
        errno = sink.failed ? sink.error : ENOMEM;
        return 0;
    }
    if (sink.failed) errno = sink.error;
    return !sink.failed;
}
