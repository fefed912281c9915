// The page's snprintf and vsnprintf, linked in place of the C library's
// (wrapped, as fopen is): its integer and string printing without its float
// printing, the largest part of it and one that no text of the program needs,
// since decimal/ writes every number. A float conversion is refused (-1,
// EINVAL, an empty text), not printed. The C library's own snprintf without
// floats loses its text when cut, so the text goes through a stream of ours,
// made once and unbuffered. (An fprintf with a float argument the compiler
// itself sends to the C library's float printing: it would cost the weight,
// not the text.)
#include <cerrno>
#include <cstdarg>
#include <cstdio>
#include <cstring>
#include <sys/types.h>

extern "C" int vfiprintf(std::FILE* file, const char* format, va_list arguments);

namespace {

// Where the text goes: room characters more are kept, the rest only counted.
struct Text {
    char* at;
    size_t room;
};

Text Into;

ssize_t Keep(void*, const char* data, size_t size) {
    const size_t kept = size < Into.room ? size : Into.room;
    std::memcpy(Into.at, data, kept);
    Into.at += kept;
    Into.room -= kept;
    return ssize_t(size);
}

std::FILE* TextStream() {
    static std::FILE* stream = nullptr;
    if (!stream) {
        stream = fopencookie(nullptr, "w", cookie_io_functions_t{nullptr, Keep, nullptr, nullptr});
        if (stream) setvbuf(stream, nullptr, _IONBF, 0);
    }
    return stream;
}

bool AsksForFloat(const char* format) {
    for (const char* at = std::strchr(format, '%'); at; at = std::strchr(at + 1, '%')) {
        at += 1 + std::strspn(at + 1, "-+ #'0123456789.*$hljztLq");
        if (!*at) return false;
        if (std::strchr("aAeEfFgG", *at)) return true;
    }
    return false;
}

}  // namespace

extern "C" int __wrap_vsnprintf(char* text, size_t size, const char* format, va_list arguments) {
    char spare;
    Into = Text{size ? text : &spare, size ? size - 1 : 0};
    *Into.at = 0;
    std::FILE* stream = TextStream();
    if (!stream || AsksForFloat(format)) {
        errno = stream ? EINVAL : ENOMEM;
        return -1;
    }
    const int written = vfiprintf(stream, format, arguments);
    *Into.at = 0;
    return written;
}

extern "C" int __wrap_snprintf(char* text, size_t size, const char* format, ...) {
    va_list arguments;
    va_start(arguments, format);
    const int written = __wrap_vsnprintf(text, size, format, arguments);
    va_end(arguments);
    return written;
}
