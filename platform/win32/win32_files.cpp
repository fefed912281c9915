// The pictures folder (the known folder FOLDERID_Pictures) and the file of a
// save, by UTF-8 path converted to UTF-16, so that any user name works. The
// file is created new (CREATE_NEW: no existing file or link is opened) under a
// name of this process's own, unshared, flushed to the disk, and then moved to
// its name, which the move never replaces.
#include "platform/platform.h"
#include "platform/win32/win32_utf16.h"

#include <windows.h>

#include <knownfolders.h>
#include <shlobj.h>

#include <cerrno>
#include <cstdint>
#include <cstdio>
#include <string>
#include <fcntl.h>
#include <io.h>
#include <wchar.h>

// The errno value whose text gives the reason of a Win32 error code.
static int ErrnoOf(DWORD error) {
    switch (error) {
        case ERROR_FILE_NOT_FOUND:
        case ERROR_PATH_NOT_FOUND:
        case ERROR_INVALID_DRIVE:
        case ERROR_BAD_NETPATH:
        case ERROR_BAD_NET_NAME: return ENOENT;
        case ERROR_FILE_EXISTS:
        case ERROR_ALREADY_EXISTS: return EEXIST;
        case ERROR_ACCESS_DENIED:
        case ERROR_WRITE_PROTECT:
        case ERROR_NETWORK_ACCESS_DENIED: return EACCES;
        case ERROR_SHARING_VIOLATION:
        case ERROR_LOCK_VIOLATION: return EBUSY;
        case ERROR_FILENAME_EXCED_RANGE:
        case ERROR_BUFFER_OVERFLOW: return ENAMETOOLONG;
        case ERROR_DIRECTORY: return ENOTDIR;
        case ERROR_INVALID_NAME:
        case ERROR_BAD_PATHNAME: return EINVAL;
        case ERROR_DISK_FULL:
        case ERROR_HANDLE_DISK_FULL: return ENOSPC;
        case ERROR_NOT_ENOUGH_MEMORY:
        case ERROR_OUTOFMEMORY: return ENOMEM;
        case ERROR_TOO_MANY_OPEN_FILES: return EMFILE;
        case ERROR_NOT_READY:
        case ERROR_DEV_NOT_EXIST: return ENODEV;
        case ERROR_NOT_SAME_DEVICE: return EXDEV;
        default: return EIO;
    }
}

// The folder's string is ours to free even when the call fails.
int PlatformPicturesFolder(char* path, size_t size) {
    PWSTR folder = nullptr;
    HRESULT result = SHGetKnownFolderPath(FOLDERID_Pictures, 0, nullptr, &folder);
    int written = SUCCEEDED(result) ? WideCharToMultiByte(CP_UTF8, 0, folder, -1, path,
                                                           static_cast<int>(size), nullptr,
                                                           nullptr)
                                    : 0;
    const bool tooLong = SUCCEEDED(result) && written == 0 &&
                         GetLastError() == ERROR_INSUFFICIENT_BUFFER;
    CoTaskMemFree(folder);
    if (written > 1) return 1;
    // The conversion may have filled the buffer before it ran out.
    if (size > 0) path[0] = 0;
    errno = tooLong ? ENAMETOOLONG : ENOENT;
    return 0;
}

static std::FILE* Stream;
static HANDLE File = INVALID_HANDLE_VALUE;
// The file's name until it is moved to its own.
static std::wstring Temporary;

std::FILE* PlatformCreateFile(const char* folder) {
    static unsigned serial;
    std::wstring wideFolder = Wide(folder);
    for (int attempt = 0; attempt < 100; attempt++) {
        wchar_t name[64];
        swprintf(name, 64, L"\\.vendrasso-%lu-%u.part", GetCurrentProcessId(), ++serial);
        Temporary = wideFolder + name;
        File = CreateFileW(Temporary.c_str(), GENERIC_WRITE, 0, nullptr, CREATE_NEW,
                           FILE_ATTRIBUTE_NORMAL, nullptr);
        if (File != INVALID_HANDLE_VALUE) break;
        errno = ErrnoOf(GetLastError());
        if (errno != EEXIST) break;
    }
    if (File == INVALID_HANDLE_VALUE) {
        Temporary.clear();
        return nullptr;
    }
    int fd = _open_osfhandle(reinterpret_cast<intptr_t>(File), _O_WRONLY | _O_BINARY);
    if (fd < 0) {
        CloseHandle(File);
    } else {
        Stream = _fdopen(fd, "wb");
        if (!Stream) _close(fd);
    }
    if (!Stream) {
        int failure = errno;
        File = INVALID_HANDLE_VALUE;
        PlatformCloseFile();
        errno = failure;
    }
    return Stream;
}

int PlatformFlushFile() {
    int failure = 0;
    if (std::fflush(Stream) != 0) failure = errno ? errno : EIO;
    if (!failure && !FlushFileBuffers(File)) failure = ErrnoOf(GetLastError());
    // Closed here: a file open without sharing cannot be moved.
    std::fclose(Stream);
    Stream = nullptr;
    File = INVALID_HANDLE_VALUE;
    return failure;
}

// Without MOVEFILE_REPLACE_EXISTING the move fails when the name is taken.
int PlatformPublishFile(const char* path, const char*) {
    if (!MoveFileExW(Temporary.c_str(), Wide(path).c_str(), MOVEFILE_WRITE_THROUGH))
        return ErrnoOf(GetLastError());
    Temporary.clear();
    return 0;
}

void PlatformCloseFile() {
    if (Stream) std::fclose(Stream);
    Stream = nullptr;
    File = INVALID_HANDLE_VALUE;
    if (!Temporary.empty()) DeleteFileW(Temporary.c_str());
    Temporary.clear();
}

uint64_t PlatformLargestFile() { return UINT64_MAX; }
