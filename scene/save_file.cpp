// Pictures are written beside their final name and renamed when complete, so
// a full disk or a refused folder never leaves half a picture behind.
#include "scene/save_file.h"

#include "platform/platform.h"

#include <cerrno>
#include <cstring>

// Enough copies of one scene in one second to be sure a name is found.
static const int MaxCopies = 1000;

void PictureName(char* name, size_t size, int scene, const std::tm& time, int copy,
                 const char* extension) {
    char copyText[16] = "";
    if (copy > 1) std::snprintf(copyText, sizeof copyText, "-%d", copy);
    std::snprintf(name, size, "vendrasso-%d-%04d%02d%02d-%02d%02d%02d%s.%s", scene,
                  time.tm_year + 1900, time.tm_mon + 1, time.tm_mday, time.tm_hour, time.tm_min,
                  time.tm_sec, copyText, extension);
}

static int WriteAll(const char* path, PictureWriter write, void* content) {
    std::FILE* file = PlatformCreateFile(path);
    if (!file) return errno;
    errno = 0;
    int written = write(file, content);
    int failure = written ? 0 : (errno ? errno : EIO);
    // A full disk often shows only when the buffered rest is flushed.
    if (std::fclose(file) != 0 && !failure) failure = errno ? errno : EIO;
    return failure;
}

int SavePictureFile(const char* folder, int scene, const std::tm& time, const char* extension,
                    PictureWriter write, void* content, char* savedName, size_t nameSize) {
    char name[96];
    char path[4096 + 128];
    char temporary[sizeof path];
    PictureName(name, sizeof name, scene, time, 1, extension);
    std::snprintf(temporary, sizeof temporary, "%s/.%s.part", folder, name);
    if (std::strlen(folder) > 4096) return ENAMETOOLONG;

    int failure = WriteAll(temporary, write, content);
    for (int copy = 1; !failure && copy <= MaxCopies; copy++) {
        PictureName(name, sizeof name, scene, time, copy, extension);
        std::snprintf(path, sizeof path, "%s/%s", folder, name);
        failure = PlatformPublishFile(temporary, path);
        if (!failure) {
            std::snprintf(savedName, nameSize, "%s", name);
            return 0;
        }
        if (failure == EEXIST) failure = copy < MaxCopies ? 0 : EEXIST;
    }
    PlatformRemoveFile(temporary);
    return failure;
}
