// libFuzzer target for the font's whole way in: the bytes become
// data/font.bmp, and LoadFontTexture probes and reads that file, decodes it
// and builds the texture against the recording GL. Any bytes must give either
// one texture upload of exactly the decoded image (a row length GL reads
// without padding) or the font's message, never a crash, an out-of-bounds
// access, a leak or undefined behaviour. Inputs up to 1 MB take the file
// read through its growing buffer. It works in a folder of its own (the font's
// path is relative), so the folders and prefixes it is given must be absolute.
#include "gl_recorder.h"
#include "platform/bmp_decode.h"
#include "platform/platform.h"
#include "text/font.h"

#include <GL/gl.h>

#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <string>
#include <sys/stat.h>
#include <unistd.h>

namespace {

int Boxes;
std::string LastText, LastCaption;

[[noreturn]] void Fail(const char* what) {
    std::fprintf(stderr, "fuzz_font_path: %s\n", what);
    std::abort();
}

void Check(bool condition, const char* what) {
    if (!condition) Fail(what);
}

void WriteFont(const uint8_t* data, size_t size) {
    std::FILE* file = std::fopen("data/font.bmp", "wb");
    Check(file != nullptr, "cannot write data/font.bmp");
    Check(std::fwrite(data, 1, size, file) == size, "cannot write data/font.bmp");
    Check(std::fclose(file) == 0, "cannot write data/font.bmp");
}

}  // namespace

// The loader's and the font's boxes, counted; the last one kept.
int PlatformMessageBox(const char* text, const char* caption, unsigned) {
    Boxes++;
    LastText = text;
    LastCaption = caption;
    return V_IDOK;
}

namespace {

char Memory[] = "/dev/shm/vendrasso-fuzz-font-XXXXXX";
char Disk[] = "/tmp/vendrasso-fuzz-font-XXXXXX";
const char* Folder;

void RemoveFolder() {
    unlink("data/font.bmp");
    rmdir("data");
    rmdir(Folder);
}

}  // namespace

extern "C" int LLVMFuzzerInitialize(int*, char***) {
    // A working folder of its own, in memory where the system has one.
    Folder = mkdtemp(Memory);
    if (!Folder) Folder = mkdtemp(Disk);
    Check(Folder && chdir(Folder) == 0 && mkdir("data", 0700) == 0, "no working folder");
    std::atexit(RemoveFolder);
    return 0;
}

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    WriteFont(data, size);
    GlLogClear();
    Boxes = 0;
    int loaded = LoadFontTexture();

    RgbImage* expected = nullptr;
    bool decoded = DecodeBmp(data, size, &expected) == BMP_DECODED;
    bool usable = decoded && expected->width * 3 % 4 == 0;
    Check(loaded == (usable ? 1 : 0), "loaded a font the decoder refuses, or refused a usable one");
    std::vector<GlCall> uploads = GlCallsNamed("glTexImage2D");
    if (loaded) {
        Check(Boxes == 0, "a message for a loaded font");
        Check(uploads.size() == 1, "not one texture upload");
        const GlCall& upload = uploads[0];
        Check(upload.args[3] == expected->width && upload.args[4] == expected->height &&
                  upload.args[6] == GL_RGB && upload.args[7] == GL_UNSIGNED_BYTE,
              "upload of another size or format");
        size_t bytes = size_t(expected->width) * size_t(expected->height) * 3;
        Check(upload.data.size() == bytes &&
                  std::memcmp(upload.data.data(), expected->pixels, bytes) == 0,
              "uploaded pixels differ from the file's image");
    } else {
        Check(uploads.empty(), "a texture upload for a refused font");
        // The loader's own box for an undecodable file, then the font's.
        Check(Boxes == (decoded ? 1 : 2), "not the font's message (and the loader's)");
        Check(LastText == "Chyba načítania obrázka." && LastCaption == "data/font.bmp",
              "the last message is not the font's");
    }
    if (expected) {
        std::free(expected->pixels);
        std::free(expected);
    }
    return 0;
}
