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

// An open page file: a copy of its bytes, freed with the stream.
struct Reader {
    size_t size, position;
    unsigned char bytes[1];
};

ssize_t ReadPageFile(void* cookie, char* into, size_t size) {
    Reader* reader = static_cast<Reader*>(cookie);
    size_t left = reader->size - reader->position;
    if (size > left) size = left;
    std::memcpy(into, reader->bytes + reader->position, size);
    reader->position += size;
    return ssize_t(size);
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
    const int size = WebPageFileSize(path);
    if (size < 0) {
        errno = ENOENT;
        return nullptr;
    }
    Reader* reader = static_cast<Reader*>(std::malloc(sizeof(Reader) + size_t(size)));
    if (!reader) {
        errno = ENOMEM;
        return nullptr;
    }
    reader->size = size_t(size);
    reader->position = 0;
    WebCopyPageFile(path, reader->bytes);
    std::FILE* stream = fopencookie(reader, mode, cookie_io_functions_t{ReadPageFile, nullptr, nullptr, ClosePageFile});
    if (!stream) std::free(reader);
    return stream;
}
