// Saved pictures in the browser: written into the page's memory as they come,
// outside the program's heap (which does not grow), then handed over as a
// download of their name. The page keeps the names handed over, so a second
// save in the same second takes the next suffix.
#include "platform/platform.h"

#include <emscripten.h>

#include <cerrno>
#include <cstdint>
#include <cstdio>
#include <cstring>

static const char* const PicturesFolder = "/pictures";

// The bytes kept as one more part of the file; 0 when the page has no memory for them.
EM_JS(int, WebKeep, (const char* bytes, size_t size), {
    try {
        (Module["saveParts"] = Module["saveParts"] || []).push(HEAPU8.slice(bytes, bytes + size));
        return 1;
    } catch (e) {
        return 0;
    }
});

EM_JS(void, WebDropParts, (), { Module["saveParts"] = []; });

// The picture handed over as a download of its name and type, unless a
// picture of that name was handed over before (0).
EM_JS(int, WebHandOver, (const char* path, const char* type), {
    var name = UTF8ToString(path);
    var given = Module["givenNames"] || (Module["givenNames"] = new Set());
    if (given.has(name)) return 0;
    given.add(name);
    var blob = new Blob(Module["saveParts"] || [], {type: UTF8ToString(type)});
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
    if (std::strlen(PicturesFolder) >= size) {
        errno = ENAMETOOLONG;
        return 0;
    }
    std::strcpy(path, PicturesFolder);
    return 1;
}

// A gigabyte: what a browser gives a page's blobs on a desktop machine.
static const uint64_t LargestFile = uint64_t(1) << 30;

static std::FILE* Stream;
static uint64_t Size;
// Parts of this size, not of the C library's kilobyte.
static char Buffer[1 << 16];

static ssize_t Keep(void*, const char* data, size_t size) {
    if (size > LargestFile - Size) {
        errno = EFBIG;
        return -1;
    }
    if (!WebKeep(data, size)) {
        errno = ENOMEM;
        return -1;
    }
    Size += size;
    return ssize_t(size);
}

// One save at a time, in memory: nothing else can reach it.
std::FILE* PlatformCreateFile(const char*) {
    Size = 0;
    WebDropParts();
    Stream = fopencookie(nullptr, "wb", cookie_io_functions_t{nullptr, Keep, nullptr, nullptr});
    if (Stream) setvbuf(Stream, Buffer, _IOFBF, sizeof Buffer);
    return Stream;
}

int PlatformFlushFile() {
    int failure = std::fclose(Stream) == 0 ? 0 : errno;
    Stream = nullptr;
    return failure;
}

int PlatformPublishFile(const char* path, const char* type) { return WebHandOver(path, type) ? 0 : EEXIST; }

void PlatformCloseFile() {
    if (Stream) std::fclose(Stream);
    Stream = nullptr;
    WebDropParts();
    Size = 0;
}

uint64_t PlatformLargestFile() { return LargestFile; }
