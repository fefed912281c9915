// The page's snprintf, vsnprintf and fprintf, linked in place of the C
// library's (wrapped, as fopen is): the conversions the program's texts use,
// written as the C library writes them (d, i, u, x, X with l or ll, c, s; the
// flags - + space 0, a width and a precision, given or '*'), without the rest
// of its printf, the largest part of it: decimal/ writes every number. A
// format that asks for anything else (a float, octal, '#', h, a wide
// character, %p, %n, an argument by its position) is refused whole: -1,
// EINVAL, nothing written (an empty text). fprintf is wrapped by the name
// the compiler gives a call without float arguments, fiprintf.
#include <cerrno>
#include <climits>
#include <cstdarg>
#include <cstddef>
#include <cstdio>
#include <cstring>

namespace {

// Where the text goes: a file, or room characters more of a text, the rest
// only counted.
struct Out {
    char* at;
    size_t room;
    std::FILE* file;
};

void Put(Out& out, const char* data, size_t size) {
    if (out.file) {
        std::fwrite(data, 1, size, out.file);
        return;
    }
    const size_t kept = size < out.room ? size : out.room;
    std::memcpy(out.at, data, kept);
    out.at += kept;
    out.room -= kept;
}

void Pad(Out& out, char c, int count) {
    for (; count > 0; count--) Put(out, &c, 1);
}

int Number(const char*& at) {
    int number = 0;
    for (; *at >= '0' && *at <= '9'; at++) number = number * 10 + (*at - '0');
    return number;
}

const char Flags[] = "-+ #0";
enum : unsigned { Left = 1, Plus = 2, Space = 4, Alternate = 8, Zeros = 16 };

// The text's length, or -1 when the format asks for what is not written here.
// Without out, only whether it is (no argument is read).
int Format(Out* out, const char* at, va_list* arguments) {
    int count = 0;
    while (*at) {
        if (*at != '%' || at[1] == '%') {
            // A run of plain characters, or the one '%' of "%%".
            size_t size = 1;
            if (*at != '%')
                while (at[size] && at[size] != '%') size++;
            if (out) Put(*out, at, size);
            count += int(size);
            at += *at == '%' ? 2 : size;
            continue;
        }
        at++;
        unsigned flags = 0;
        for (const char* flag; *at && (flag = std::strchr(Flags, *at)); at++) flags |= 1u << (flag - Flags);
        int width = 0, precision = -1;
        if (*at == '*') {
            at++;
            width = out ? va_arg(*arguments, int) : 0;
            if (width < 0) {
                flags |= Left;
                width = -width;
            }
        } else {
            width = Number(at);
        }
        if (*at == '.') {
            at++;
            if (*at == '*') {
                at++;
                precision = out ? va_arg(*arguments, int) : 0;
                if (precision < 0) precision = -1;
            } else {
                precision = Number(at);
            }
        }
        int longs = 0;
        for (; *at == 'l' && longs < 2; at++) longs++;
        const char conversion = *at++;
        const bool integer = conversion && std::strchr("diuxX", conversion);
        if ((!integer && (longs || (conversion != 'c' && conversion != 's'))) || (flags & Alternate)) return -1;
        if (!out) continue;

        char digits[24];
        char* const end = digits + sizeof digits;
        const char* text = end;
        size_t size = 0;
        const char* prefix = "";
        if (conversion == 'c') {
            digits[0] = char(va_arg(*arguments, int));
            text = digits;
            size = 1;
            precision = 1;
            flags &= ~Zeros;
        } else if (conversion == 's') {
            text = va_arg(*arguments, const char*);
            if (!text) text = "(null)";
            size = strnlen(text, precision < 0 ? INT_MAX : size_t(precision));
            precision = int(size);
            flags &= ~Zeros;
        } else {
            const bool sign = conversion == 'd' || conversion == 'i';
            // l as no length where a long is an int.
            unsigned long long value;
            if (longs == 2) value = va_arg(*arguments, unsigned long long);
            else if (longs && sizeof(long) > sizeof(int))
                value = sign ? (unsigned long long)va_arg(*arguments, long) : va_arg(*arguments, unsigned long);
            else value = sign ? (unsigned long long)va_arg(*arguments, int) : va_arg(*arguments, unsigned);
            if (sign) {
                if ((long long)value < 0) {
                    prefix = "-";
                    value = 0 - value;
                } else if (flags & Plus) {
                    prefix = "+";
                } else if (flags & Space) {
                    prefix = " ";
                }
            }
            const unsigned radix = conversion == 'x' || conversion == 'X' ? 16 : 10;
            const char* numerals = &"0123456789abcdef0123456789ABCDEF"[conversion == 'X' ? 16 : 0];
            const bool zero = value == 0;
            char* first = end;
            for (; value; value /= radix) *--first = numerals[value % radix];
            text = first;
            size = size_t(end - first);
            if (precision >= 0) flags &= ~Zeros;
            if (!zero || precision != 0) precision = precision > int(size) + zero ? precision : int(size) + zero;
        }
        if (flags & Left) flags &= ~Zeros;
        const size_t signs = std::strlen(prefix);
        const int fill = int(signs) + (precision > int(size) ? precision : int(size));
        if (width < fill) width = fill;
        if (!(flags & (Left | Zeros))) Pad(*out, ' ', width - fill);
        Put(*out, prefix, signs);
        if (flags & Zeros) Pad(*out, '0', width - fill);
        Pad(*out, '0', precision - int(size));
        Put(*out, text, size);
        if (flags & Left) Pad(*out, ' ', width - fill);
        count += width;
    }
    return count;
}

int Write(Out& out, const char* format, va_list arguments) {
    if (Format(nullptr, format, nullptr) < 0) {
        errno = EINVAL;
        return -1;
    }
    va_list copy;
    va_copy(copy, arguments);
    const int written = Format(&out, format, &copy);
    va_end(copy);
    return written;
}

}  // namespace

extern "C" int __wrap_vsnprintf(char* text, size_t size, const char* format, va_list arguments) {
    char spare;
    Out out{size ? text : &spare, size ? size - 1 : 0, nullptr};
    const int written = Write(out, format, arguments);
    *out.at = 0;
    return written;
}

extern "C" int __wrap_snprintf(char* text, size_t size, const char* format, ...) {
    va_list arguments;
    va_start(arguments, format);
    const int written = __wrap_vsnprintf(text, size, format, arguments);
    va_end(arguments);
    return written;
}

extern "C" int __wrap_fiprintf(std::FILE* file, const char* format, ...) {
    va_list arguments;
    va_start(arguments, format);
    Out out{nullptr, 0, file};
    const bool failed = std::ferror(file);
    const int written = Write(out, format, arguments);
    va_end(arguments);
    return !failed && std::ferror(file) ? -1 : written;
}
