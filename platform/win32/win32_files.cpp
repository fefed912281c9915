// The pictures folder (the known folder FOLDERID_Pictures) and the files of a
// save, by UTF-8 path converted to UTF-16, so that any user name works.
#include "platform/platform.h"
#include "platform/win32/win32_utf16.h"

#include <windows.h>

#include <knownfolders.h>
#include <shlobj.h>

#include <cerrno>
#include <cstdio>
#include <string>
#include <wchar.h>

// The errno value closest to a Win32 error code.
static int ErrnoOf(DWORD error) {
    switch (error) {
        case ERROR_FILE_EXISTS:
        case ERROR_ALREADY_EXISTS: return EEXIST;
        case ERROR_ACCESS_DENIED:
        case ERROR_WRITE_PROTECT: return EACCES;
        case ERROR_DISK_FULL:
        case ERROR_HANDLE_DISK_FULL: return ENOSPC;
        case ERROR_NOT_ENOUGH_MEMORY:
        case ERROR_OUTOFMEMORY: return ENOMEM;
        default: return ENOENT;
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
    CoTaskMemFree(folder);
    return written > 1;
}

std::FILE* PlatformCreateFile(const char* path) { return _wfopen(Wide(path).c_str(), L"wb"); }

int PlatformRemoveFile(const char* path) {
    return DeleteFileW(Wide(path).c_str()) ? 0 : ErrnoOf(GetLastError());
}

// Without MOVEFILE_REPLACE_EXISTING the move fails when the name is taken.
int PlatformPublishFile(const char* from, const char* to) {
    if (MoveFileExW(Wide(from).c_str(), Wide(to).c_str(), 0)) return 0;
    return ErrnoOf(GetLastError());
}
