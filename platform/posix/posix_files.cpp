// The pictures folder and the file of a save on Linux. xdg-user-dir names the
// folder (by its absolute path, without a shell). The file has no name while
// it is written (O_TMPFILE) and is linked to its name once on the disk; where
// the file system cannot do that, it is a new file of a random name that
// follows no link. A link never replaces a name, so two saves in the same
// second never take the same one.
#include "platform/platform.h"

#include <cerrno>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <fcntl.h>
#include <sys/random.h>
#include <sys/stat.h>
#include <unistd.h>

static std::FILE* Stream;
// The name of the file while it is written; empty when it has none.
static char Temporary[4096 + 64];

// A new file of an unpredictable name in folder, never a link followed or a
// file shared: -1 with errno set on failure.
static int CreateNamedFile(const char* folder) {
    for (int attempt = 0; attempt < 100; attempt++) {
        unsigned char random[8];
        if (getrandom(random, sizeof random, 0) != sizeof random) return -1;
        unsigned long long tag = 0;
        for (unsigned char byte : random) tag = tag << 8 | byte;
        int written = std::snprintf(Temporary, sizeof Temporary, "%s/.vendrasso-%ld-%016llx.part",
                                    folder, long(getpid()), tag);
        if (written < 0 || size_t(written) >= sizeof Temporary) {
            errno = ENAMETOOLONG;
            return -1;
        }
        int fd = open(Temporary, O_WRONLY | O_CREAT | O_EXCL | O_NOFOLLOW | O_CLOEXEC, 0666);
        if (fd >= 0) return fd;
        if (errno != EEXIST) break;
    }
    Temporary[0] = 0;
    return -1;
}

std::FILE* PlatformCreateFile(const char* folder) {
    Temporary[0] = 0;
    int fd = open(folder, O_TMPFILE | O_WRONLY | O_CLOEXEC, 0666);
    // Kernels without O_TMPFILE say EISDIR, file systems without it EOPNOTSUPP.
    if (fd < 0 && (errno == EOPNOTSUPP || errno == EISDIR || errno == EINVAL))
        fd = CreateNamedFile(folder);
    if (fd < 0) return nullptr;
    Stream = fdopen(fd, "wb");
    if (!Stream) {
        int failure = errno;
        close(fd);
        PlatformCloseFile();
        errno = failure;
    }
    return Stream;
}

int PlatformFlushFile() {
    if (std::fflush(Stream) != 0) return errno ? errno : EIO;
    return fsync(fileno(Stream)) == 0 ? 0 : errno;
}

// The unnamed file by its descriptor: /proc names it to anyone; without /proc,
// AT_EMPTY_PATH does (which needs CAP_DAC_READ_SEARCH).
static int LinkUnnamed(const char* path) {
    char self[64];
    std::snprintf(self, sizeof self, "/proc/self/fd/%d", fileno(Stream));
    if (linkat(AT_FDCWD, self, AT_FDCWD, path, AT_SYMLINK_FOLLOW) == 0) return 0;
    if (errno != ENOENT || access("/proc/self/fd", F_OK) == 0) return errno;
    return linkat(fileno(Stream), "", AT_FDCWD, path, AT_EMPTY_PATH) == 0 ? 0 : errno;
}

int PlatformPublishFile(const char* path) {
    if (!Temporary[0]) return LinkUnnamed(path);
    if (renameat2(AT_FDCWD, Temporary, AT_FDCWD, path, RENAME_NOREPLACE) == 0) {
        Temporary[0] = 0;
        return 0;
    }
    if (errno != EINVAL && errno != ENOSYS) return errno;
    // No no-replace rename here: a hard link fails just as surely when the
    // name is taken, and the temporary name goes when the file is closed.
    return link(Temporary, path) == 0 ? 0 : errno;
}

void PlatformCloseFile() {
    if (Stream) std::fclose(Stream);
    Stream = nullptr;
    if (Temporary[0]) unlink(Temporary);
    Temporary[0] = 0;
}

uint64_t PlatformLargestFile() { return UINT64_MAX; }
