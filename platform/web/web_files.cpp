// Saved pictures in the browser: written into memory, then handed over as a
// download of their name. The page keeps the names handed over, so a second
// save in the same second takes the next suffix.
#include "platform/platform.h"

#include <emscripten.h>

#include <cerrno>
#include <cstdio>
#include <cstdlib>
#include <cstring>

static const char* const PicturesFolder = "/pictures";

// The picture handed over as a download of its name, unless a picture of that
// name was handed over before (0).
EM_JS(int, WebHandOver, (const char* path, const unsigned char* bytes, size_t size), {
    var name = UTF8ToString(path);
    var given = Module["givenNames"] || (Module["givenNames"] = new Set());
    if (given.has(name)) return 0;
    given.add(name);
    var blob = new Blob([HEAPU8.slice(bytes, bytes + size)],
                        {type: name.endsWith(".svg") ? "image/svg+xml" : "image/png"});
    var link = document.createElement("a");
    link.href = URL.createObjectURL(blob);
    link.download = name.substring(name.lastIndexOf("/") + 1);
    document.body.appendChild(link);
    link.click();
    link.remove();
    setTimeout(function() { URL.revokeObjectURL(link.href); }, 60000);
    return 1;
});

int PlatformPicturesFolder(char* path, size_t size) {
    if (std::strlen(PicturesFolder) >= size) return 0;
    std::strcpy(path, PicturesFolder);
    return 1;
}

static std::FILE* Stream;
static unsigned char* Bytes;
static size_t Size, Capacity;

static ssize_t Keep(void*, const char* data, size_t size) {
    if (size > Capacity - Size) {
        size_t grown = Capacity ? Capacity : size_t(1) << 16;
        while (grown - Size < size) grown *= 2;
        unsigned char* larger = static_cast<unsigned char*>(std::realloc(Bytes, grown));
        if (!larger) {
            errno = ENOMEM;
            return -1;
        }
        Bytes = larger;
        Capacity = grown;
    }
    std::memcpy(Bytes + Size, data, size);
    Size += size;
    return ssize_t(size);
}

// One save at a time, in memory: nothing else can reach it.
std::FILE* PlatformCreateFile(const char*) {
    Size = 0;
    Stream = fopencookie(nullptr, "wb", cookie_io_functions_t{nullptr, Keep, nullptr, nullptr});
    return Stream;
}

int PlatformFlushFile() {
    int failure = std::fclose(Stream) == 0 ? 0 : errno;
    Stream = nullptr;
    return failure;
}

int PlatformPublishFile(const char* path) {
    return WebHandOver(path, Bytes, Size) ? 0 : EEXIST;
}

void PlatformCloseFile() {
    if (Stream) std::fclose(Stream);
    Stream = nullptr;
    std::free(Bytes);
    Bytes = nullptr;
    Size = Capacity = 0;
}
