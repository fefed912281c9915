// Saved pictures in the browser: written into Emscripten's in-memory file
// system under /pictures, then handed over as a download of that name. They
// stay in memory, so a second save in the same second takes the next suffix.
#include "platform/platform.h"

#include <emscripten.h>

#include <cerrno>
#include <cstdio>
#include <cstring>
#include <sys/stat.h>
#include <unistd.h>

static const char* const PicturesFolder = "/pictures";

EM_JS(void, WebDownload, (const char* path), {
    var name = UTF8ToString(path);
    var blob = new Blob([FS.readFile(name)],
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
    if (mkdir(PicturesFolder, 0777) != 0 && errno != EEXIST) return 0;
    if (std::strlen(PicturesFolder) >= size) return 0;
    std::strcpy(path, PicturesFolder);
    return 1;
}

static std::FILE* Stream;
static char Temporary[64];

// One thread and a file system of our own: one temporary name serves.
std::FILE* PlatformCreateFile(const char* folder) {
    std::snprintf(Temporary, sizeof Temporary, "%s/.save.part", folder);
    Stream = std::fopen(Temporary, "wb");
    if (!Stream) Temporary[0] = 0;
    return Stream;
}

int PlatformFlushFile() {
    int failure = std::fclose(Stream) == 0 ? 0 : errno;
    Stream = nullptr;
    return failure;
}

// Checked, then renamed, without a race.
int PlatformPublishFile(const char* path) {
    if (access(path, F_OK) == 0) return EEXIST;
    if (std::rename(Temporary, path) != 0) return errno;
    Temporary[0] = 0;
    WebDownload(path);
    return 0;
}

void PlatformCloseFile() {
    if (Stream) std::fclose(Stream);
    Stream = nullptr;
    if (Temporary[0]) unlink(Temporary);
    Temporary[0] = 0;
}
