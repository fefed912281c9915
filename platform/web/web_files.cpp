// Saved pictures in the browser: written into memory, then handed over as a
// download of their name. Only the names of the pictures handed over are
// kept, so a second save in the same second takes the next suffix.
#include "platform/platform.h"

#include <emscripten.h>

#include <cerrno>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <vector>

static const char* const PicturesFolder = "/pictures";

EM_JS(void, WebDownload, (const char* path, const unsigned char* bytes, size_t size), {
    var name = UTF8ToString(path);
    var blob = new Blob([HEAPU8.slice(bytes, bytes + size)],
                        {type: name.endsWith(".svg") ? "image/svg+xml" : "image/png"});
    var link = document.createElement("a");
    link.href = URL.createObjectURL(blob);
    link.download = name.substring(name.lastIndexOf("/") + 1);
    document.body.appendChild(link);
    link.click();
    link.remove();
    setTimeout(function() { URL.revokeObjectURL(link.href); }, 60000);
});

int PlatformPicturesFolder(char* path, size_t size) {
    if (std::strlen(PicturesFolder) >= size) return 0;
    std::strcpy(path, PicturesFolder);
    return 1;
}

static std::FILE* Stream;
static char* Bytes;
static size_t Size;
// The names handed over, each ending in its zero.
static std::vector<char> Published;

// One save at a time, in memory: nothing else can reach it.
std::FILE* PlatformCreateFile(const char*) {
    Stream = open_memstream(&Bytes, &Size);
    return Stream;
}

int PlatformFlushFile() {
    int failure = std::fclose(Stream) == 0 ? 0 : errno;
    Stream = nullptr;
    return failure;
}

int PlatformPublishFile(const char* path) {
    for (size_t at = 0; at < Published.size(); at += std::strlen(&Published[at]) + 1)
        if (std::strcmp(&Published[at], path) == 0) return EEXIST;
    Published.insert(Published.end(), path, path + std::strlen(path) + 1);
    WebDownload(path, reinterpret_cast<unsigned char*>(Bytes), Size);
    std::free(Bytes);
    Bytes = nullptr;
    return 0;
}

void PlatformCloseFile() {
    if (Stream) std::fclose(Stream);
    Stream = nullptr;
    std::free(Bytes);
    Bytes = nullptr;
}
