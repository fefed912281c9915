// A picture is written into a file of its own in the pictures folder (no name
// anyone could plant a link at, or share) and named only once it is complete
// and on the disk, so a full disk or a refused folder leaves nothing behind.
#include "save/save_file.h"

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

// The file of OpenPictureFile while it is open.
static std::FILE* Open;

// The first free name for the flushed file, which is then closed.
static int Publish(const char* folder, int scene, const std::tm& time, const PictureType& type,
                   char* savedName, size_t nameSize) {
    char name[96];
    char path[4096 + 128];
    // A full disk often shows only when the buffered rest goes out.
    int failure = PlatformFlushFile();
    for (int copy = 1; !failure; copy++) {
        PictureName(name, sizeof name, scene, time, copy, type.extension);
        std::snprintf(path, sizeof path, "%s/%s", folder, name);
        failure = PlatformPublishFile(path, type.mime);
        if (!failure) {
            std::snprintf(savedName, nameSize, "%s", name);
            break;
        }
        if (failure == EEXIST && copy < MaxCopies) failure = 0;
    }
    PlatformCloseFile();
    return failure;
}

int SavePictureFile(const char* folder, int scene, const std::tm& time, const PictureType& type,
                    PictureWriter write, void* content, char* savedName, size_t nameSize) {
    if (Open) return EBUSY;
    if (std::strlen(folder) > 4096) return ENAMETOOLONG;

    errno = 0;
    std::FILE* file = PlatformCreateFile(folder);
    if (!file) return errno ? errno : EIO;
    errno = 0;
    if (!write(file, content)) {
        const int failure = errno ? errno : EIO;
        PlatformCloseFile();
        return failure;
    }
    return Publish(folder, scene, time, type, savedName, nameSize);
}

std::FILE* OpenPictureFile(const char* folder, uint64_t largestSize) {
    errno = Open                                  ? EBUSY
            : std::strlen(folder) > 4096          ? ENAMETOOLONG
            : largestSize > PlatformLargestFile() ? EFBIG
                                                  : 0;
    if (errno) return nullptr;
    Open = PlatformCreateFile(folder);
    if (!Open && !errno) errno = EIO;
    return Open;
}

int CommitPictureFile(const char* folder, int scene, const std::tm& time, const PictureType& type,
                      char* savedName, size_t nameSize) {
    if (!Open) return EINVAL;
    Open = nullptr;
    return Publish(folder, scene, time, type, savedName, nameSize);
}

void AbortPictureFile() {
    if (!Open) return;
    Open = nullptr;
    PlatformCloseFile();
}
