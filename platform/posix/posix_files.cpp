// The file of a save on Linux, made, named and removed in the folder as it
// was opened (posix_pictures_folder.cpp finds the folder). The file has no name while
// it is written (O_TMPFILE) and is linked to its name once on the disk; where
// the file system cannot do that, it is a new file of a random name that
// follows no link. A link never replaces a name, so two saves in the same
// second never take the same one.
#include "platform/platform.h"

#include <cerrno>
#include <csignal>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <fcntl.h>
#include <sys/random.h>
#include <sys/stat.h>
#include <unistd.h>

static std::FILE* Stream;
// The file's name in Folder while it is written; empty when it has none.
static char Temporary[64];
// The folder as it was opened when the file was made, and its path as given:
// the file is made, named and removed relative to it, so that a save ends in
// the folder it began in, or leaves nothing, even when the folder is renamed
// or its path taken by another meanwhile. -1 while no file is open.
static int Folder = -1;
static char FolderPath[4096 + 1];

// While the file has a name, SIGTERM, SIGINT and SIGHUP at their default
// action (which would end the program and leave the name behind) remove it
// first and then end the program as they would have. Outside that time, and
// for a signal ignored (as under nohup) or handled by someone else, nothing
// changes.
static const int EndingSignals[] = {SIGTERM, SIGINT, SIGHUP};
static const int EndingCount = sizeof EndingSignals / sizeof EndingSignals[0];
static struct sigaction Before[EndingCount];
static bool Guarded[EndingCount];

// Async-signal-safe: unlinkat, sigaction and raise. The signal, raised again
// with its default action, ends the program as soon as the handler returns.
static void RemoveNameAndEnd(int signal) {
    if (Temporary[0]) unlinkat(Folder, Temporary, 0);
    struct sigaction action = {};
    action.sa_handler = SIG_DFL;
    sigaction(signal, &action, nullptr);
    raise(signal);
}

// The name and the handlers change only with the ending signals blocked, so
// the handler never sees a name half-written or a file without its name.
static void BlockEndingSignals(sigset_t* before) {
    sigset_t set;
    sigemptyset(&set);
    for (int signal : EndingSignals) sigaddset(&set, signal);
    pthread_sigmask(SIG_BLOCK, &set, before);
}

static void GuardName() {
    struct sigaction action = {};
    action.sa_handler = RemoveNameAndEnd;
    sigfillset(&action.sa_mask);
    for (int i = 0; i < EndingCount; i++)
        Guarded[i] = sigaction(EndingSignals[i], nullptr, &Before[i]) == 0 &&
                     !(Before[i].sa_flags & SA_SIGINFO) && Before[i].sa_handler == SIG_DFL &&
                     sigaction(EndingSignals[i], &action, nullptr) == 0;
}

static void UnguardName() {
    for (int i = 0; i < EndingCount; i++) {
        if (Guarded[i]) sigaction(EndingSignals[i], &Before[i], nullptr);
        Guarded[i] = false;
    }
}

// A new file of an unpredictable name in the folder, never a link followed or
// a file shared: -1 with errno set on failure.
static int CreateNamedFile() {
    for (int attempt = 0; attempt < 100; attempt++) {
        unsigned char random[8];
        if (getrandom(random, sizeof random, 0) != sizeof random) return -1;
        unsigned long long tag = 0;
        for (unsigned char byte : random) tag = tag << 8 | byte;
        sigset_t before;
        BlockEndingSignals(&before);
        std::snprintf(Temporary, sizeof Temporary, ".vendrasso-%ld-%016llx.part", long(getpid()),
                      tag);
        int fd = openat(Folder, Temporary, O_WRONLY | O_CREAT | O_EXCL | O_NOFOLLOW | O_CLOEXEC,
                        0666);
        const int failure = errno;
        if (fd >= 0)
            GuardName();
        else
            Temporary[0] = 0;
        pthread_sigmask(SIG_SETMASK, &before, nullptr);
        errno = failure;
        if (fd >= 0 || failure != EEXIST) return fd;
    }
    return -1;
}

std::FILE* PlatformCreateFile(const char* folder) {
    Temporary[0] = 0;
    const size_t length = std::strlen(folder);
    if (length >= sizeof FolderPath) {
        errno = ENAMETOOLONG;
        return nullptr;
    }
    std::memcpy(FolderPath, folder, length + 1);
    Folder = open(folder, O_PATH | O_DIRECTORY | O_CLOEXEC);
    int fd = Folder < 0 ? -1 : openat(Folder, ".", O_TMPFILE | O_WRONLY | O_CLOEXEC, 0666);
    // Kernels without O_TMPFILE say EISDIR, file systems without it EOPNOTSUPP.
    if (fd < 0 && Folder >= 0 && (errno == EOPNOTSUPP || errno == EISDIR || errno == EINVAL))
        fd = CreateNamedFile();
    if (fd >= 0) Stream = fdopen(fd, "wb");
    if (!Stream) {
        int failure = errno;
        if (fd >= 0) close(fd);
        PlatformCloseFile();
        errno = failure;
    }
    return Stream;
}

int PlatformFlushFile() {
    if (std::fflush(Stream) != 0) return errno ? errno : EIO;
    return fsync(fileno(Stream)) == 0 ? 0 : errno;
}

// path's name within the folder the file was made in; null when path is not
// in that folder (by the path given then, whatever it leads to now).
static const char* NameInFolder(const char* path) {
    const size_t length = std::strlen(FolderPath);
    if (std::strncmp(path, FolderPath, length) != 0 || path[length] != '/') return nullptr;
    const char* name = path + length + 1;
    return name[0] && !std::strchr(name, '/') ? name : nullptr;
}

// The unnamed file by its descriptor: /proc names it to anyone; without /proc,
// AT_EMPTY_PATH does (which needs CAP_DAC_READ_SEARCH).
static int LinkUnnamed(int folder, const char* name) {
    char self[64];
    std::snprintf(self, sizeof self, "/proc/self/fd/%d", fileno(Stream));
    if (linkat(AT_FDCWD, self, folder, name, AT_SYMLINK_FOLLOW) == 0) return 0;
    if (errno != ENOENT || access("/proc/self/fd", F_OK) == 0) return errno;
    return linkat(fileno(Stream), "", folder, name, AT_EMPTY_PATH) == 0 ? 0 : errno;
}

int PlatformPublishFile(const char* path, const char*) {
    const char* name = NameInFolder(path);
    const int folder = name ? Folder : AT_FDCWD;
    if (!name) name = path;
    if (!Temporary[0]) return LinkUnnamed(folder, name);
    sigset_t before;
    BlockEndingSignals(&before);
    const int failure =
        renameat2(Folder, Temporary, folder, name, RENAME_NOREPLACE) == 0 ? 0 : errno;
    if (!failure) {
        Temporary[0] = 0;
        UnguardName();
    }
    pthread_sigmask(SIG_SETMASK, &before, nullptr);
    if (failure != EINVAL && failure != ENOSYS) return failure;
    // No no-replace rename here: a hard link fails just as surely when the
    // name is taken, and the temporary name goes when the file is closed.
    return linkat(Folder, Temporary, folder, name, 0) == 0 ? 0 : errno;
}

void PlatformCloseFile() {
    if (Stream) std::fclose(Stream);
    Stream = nullptr;
    sigset_t before;
    BlockEndingSignals(&before);
    if (Temporary[0]) unlinkat(Folder, Temporary, 0);
    Temporary[0] = 0;
    UnguardName();
    pthread_sigmask(SIG_SETMASK, &before, nullptr);
    if (Folder >= 0) close(Folder);
    Folder = -1;
}

uint64_t PlatformLargestFile() { return UINT64_MAX; }
