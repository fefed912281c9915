// The pictures folder and the files of a save on Linux, with POSIX calls:
// xdg-user-dir names the folder (run without a shell), and the rename is
// atomic, so two saves in the same second never take the same name.
#include "platform/platform.h"

#include <cerrno>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <fcntl.h>
#include <spawn.h>
#include <sys/stat.h>
#include <sys/wait.h>
#include <unistd.h>

extern char** environ;

static bool IsFolder(const char* path) {
    struct stat info;
    return path[0] == '/' && stat(path, &info) == 0 && S_ISDIR(info.st_mode);
}

// The first line xdg-user-dir prints for PICTURES; empty when it cannot run.
static void AskXdgUserDir(char* path, size_t size) {
    path[0] = 0;
    int pipeEnds[2];
    if (pipe2(pipeEnds, O_CLOEXEC) != 0) return;
    posix_spawn_file_actions_t actions;
    posix_spawn_file_actions_init(&actions);
    posix_spawn_file_actions_adddup2(&actions, pipeEnds[1], STDOUT_FILENO);
    char program[] = "xdg-user-dir";
    char folder[] = "PICTURES";
    char* argv[] = {program, folder, nullptr};
    pid_t child = 0;
    int spawned = posix_spawnp(&child, program, &actions, nullptr, argv, environ);
    posix_spawn_file_actions_destroy(&actions);
    close(pipeEnds[1]);
    size_t length = 0;
    if (spawned == 0) {
        for (;;) {
            ssize_t got = read(pipeEnds[0], path + length, size - 1 - length);
            if (got < 0 && errno == EINTR) continue;
            if (got <= 0) break;
            length += size_t(got);
            if (length == size - 1) break;
        }
        int status = 0;
        while (waitpid(child, &status, 0) < 0 && errno == EINTR) {
        }
        if (!WIFEXITED(status) || WEXITSTATUS(status) != 0) length = 0;
    }
    close(pipeEnds[0]);
    path[length] = 0;
    path[std::strcspn(path, "\n")] = 0;
}

int PlatformPicturesFolder(char* path, size_t size) {
    if (size < 2) return 0;
    AskXdgUserDir(path, size);
    size_t length = std::strlen(path);
    while (length > 1 && path[length - 1] == '/') path[--length] = 0;
    if (IsFolder(path)) return 1;
    const char* home = std::getenv("HOME");
    if (!home || !home[0]) return 0;
    int written = std::snprintf(path, size, "%s/Pictures", home);
    if (written > 0 && size_t(written) < size && IsFolder(path)) return 1;
    written = std::snprintf(path, size, "%s", home);
    return written > 0 && size_t(written) < size;
}

std::FILE* PlatformCreateFile(const char* path) { return std::fopen(path, "wb"); }

int PlatformRemoveFile(const char* path) { return unlink(path) == 0 ? 0 : errno; }

int PlatformPublishFile(const char* from, const char* to) {
    if (renameat2(AT_FDCWD, from, AT_FDCWD, to, RENAME_NOREPLACE) == 0) return 0;
    if (errno != EINVAL && errno != ENOSYS) return errno;
    // A file system without the no-replace rename: a hard link fails just as
    // surely when the name is taken.
    if (link(from, to) != 0) return errno;
    unlink(from);
    return 0;
}
