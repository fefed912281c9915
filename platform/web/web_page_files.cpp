// The files the program reads, in a page without a file system: the page
// hands them over before the program starts (Module.pageFiles, a name to its
// bytes) and fopen, wrapped at link time, opens them for reading from memory.
// Any other name is a missing file; nothing can be opened for writing (saves
// go through PlatformCreateFile).
#include <emscripten.h>

#include <cerrno>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <sys/types.h>

// Quoted names: the minifier renames every property it was not told of.
EM_JS(int, WebPageFileSize, (const char* name), {
    var files = Module["pageFiles"];
    var bytes = files && files[UTF8ToString(name)];
    return bytes ? bytes.length : -1;
});

EM_JS(void, WebCopyPageFile, (const char* name, unsigned char* into), {
    HEAPU8.set(Module["pageFiles"][UTF8ToString(name)], into);
});

namespace {

// A page file's bytes, copied into the program's memory once and kept, as a
// file system in memory would keep them.
struct PageFile {
    char name[256];
    unsigned char* bytes;
    size_t size;
};

PageFile Files[4];
int FileCount;

struct Reader {
    const PageFile* file;
    size_t position;
};

const PageFile* FindPageFile(const char* name) {
    for (int i = 0; i < FileCount; i++)
        if (std::strcmp(Files[i].name, name) == 0) return &Files[i];
    int size = WebPageFileSize(name);
    if (size < 0) {
        errno = ENOENT;
        return nullptr;
    }
    if (FileCount == sizeof Files / sizeof Files[0] || std::strlen(name) >= sizeof Files[0].name) {
        errno = ENFILE;
        return nullptr;
    }
    PageFile& file = Files[FileCount];
    file.bytes = static_cast<unsigned char*>(std::malloc(size ? size : 1));
    if (!file.bytes) {
        errno = ENOMEM;
        return nullptr;
    }
    WebCopyPageFile(name, file.bytes);
    std::strcpy(file.name, name);
    file.size = size;
    FileCount++;
    return &file;
}

ssize_t ReadPageFile(void* cookie, char* into, size_t size) {
    Reader* reader = static_cast<Reader*>(cookie);
    size_t left = reader->file->size - reader->position;
    if (size > left) size = left;
    std::memcpy(into, reader->file->bytes + reader->position, size);
    reader->position += size;
    return size;
}

int ClosePageFile(void* cookie) {
    std::free(cookie);
    return 0;
}

}  // namespace

extern "C" std::FILE* __wrap_fopen(const char* path, const char* mode) {
    if (mode[0] != 'r' || std::strchr(mode, '+')) {
        errno = EROFS;
        return nullptr;
    }
    const PageFile* file = FindPageFile(path);
    if (!file) return nullptr;
    Reader* reader = static_cast<Reader*>(std::malloc(sizeof(Reader)));
    if (!reader) {
        errno = ENOMEM;
        return nullptr;
    }
    *reader = Reader{file, 0};
    cookie_io_functions_t calls = {ReadPageFile, nullptr, nullptr, ClosePageFile};
    std::FILE* stream = fopencookie(reader, mode, calls);
    if (!stream) std::free(reader);
    return stream;
}
