// The page's wraps of the C library, linked as the program's page links them:
// the page's printf writes its conversions as the C library does and refuses
// every other format; strerror gives the C library's own words for the errors
// a save in the page can meet.
#include <gtest/gtest.h>

#include <cerrno>
#include <cstdarg>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <random>
#include <string>

extern "C" int __real_snprintf(char* text, size_t size, const char* format, ...);
// fprintf as the compiler calls it without float arguments.
extern "C" int __wrap_fiprintf(std::FILE* file, const char* format, ...);
extern "C" const char* __real_strerror(int failure);

namespace {

int Vsnprintf(char* text, size_t size, const char* format, ...) {
    va_list arguments;
    va_start(arguments, format);
    const int written = std::vsnprintf(text, size, format, arguments);
    va_end(arguments);
    return written;
}

// What the page's fprintf returned and wrote into a stream.
template <typename... Arguments>
std::string Printed(const char* format, Arguments... arguments) {
    char* text = nullptr;
    size_t size = 0;
    std::FILE* stream = open_memstream(&text, &size);
    if (!stream) return "no stream";
    const int written = __wrap_fiprintf(stream, format, arguments...);
    std::fclose(stream);
    std::string printed = std::to_string(written) + ":" + std::string(text, size);
    std::free(text);
    return printed;
}

// One format through the page's snprintf and fprintf and the C library's
// snprintf: the same text, cut at every size up to one past its length, and
// the same lengths returned.
template <typename... Arguments>
void ExpectSameAsLibrary(const std::string& format, Arguments... arguments) {
    char mine[128], library[128];
    const int whole = __real_snprintf(library, sizeof library, format.c_str(), arguments...);
    ASSERT_GE(whole, 0) << format;
    ASSERT_LT(whole, int(sizeof library)) << format;
    for (size_t size = 0; size <= size_t(whole) + 1; size++) {
        std::memset(mine, 'z', sizeof mine);
        std::memset(library, 'z', sizeof library);
        EXPECT_EQ(std::snprintf(mine, size, format.c_str(), arguments...),
                  __real_snprintf(library, size, format.c_str(), arguments...))
            << format << " size " << size;
        EXPECT_EQ(std::memcmp(mine, library, sizeof mine), 0) << format << " size " << size;
    }
    __real_snprintf(library, sizeof library, format.c_str(), arguments...);
    EXPECT_EQ(Printed(format.c_str(), arguments...),
              std::to_string(whole) + ":" + std::string(library, size_t(whole)))
        << format;
}

}  // namespace

TEST(WebPrintf, WritesEveryConversionItKnowsAsTheCLibraryDoes) {
    // Random formats of the conversions the page's printf writes, between plain
    // text, with random flags, widths and precisions (given or '*', negative
    // too) and values from every size of the argument's type.
    std::mt19937_64 random(20270104);
    auto pick = [&](int count) { return int(random() % unsigned(count)); };
    auto number = [&](int bits) {
        const unsigned long long value = random() >> pick(64);
        return bits == 64 ? value : value & ((1ull << bits) - 1);
    };
    const char* const strings[] = {"", "x", "scene", "x = 2*cos(t) + (-0.5)*cos(3*t)", nullptr};
    for (int round = 0; round < 200000; round++) {
        std::string format = pick(2) ? "a" : "";
        std::string flags;
        for (char flag : std::string("-+ 0"))
            if (pick(3) == 0) flags += flag;
        format += "%" + flags;
        const bool starWidth = pick(5) == 0, starPrecision = pick(5) == 0;
        const int width = pick(3) ? pick(14) - 1 : -1, precision = pick(2) ? pick(14) - 1 : -2;
        if (starWidth) format += "*";
        else if (width >= 0) format += std::to_string(width);
        if (starPrecision) format += ".*";
        else if (precision >= -1) format += precision >= 0 ? "." + std::to_string(precision) : ".";
        const int kind = pick(11);
        const char conversion = "diuxXcs"[kind < 6 ? pick(7) : pick(5)];
        format += std::string(kind < 6 ? "" : kind < 8 ? "l" : "ll") + conversion;
        if (pick(2)) format += " b%%c";
        const int starW = pick(30) - 15, starP = pick(30) - 15;
        auto print = [&](auto value) {
            if (starWidth && starPrecision) ExpectSameAsLibrary(format, starW, starP, value);
            else if (starWidth) ExpectSameAsLibrary(format, starW, value);
            else if (starPrecision) ExpectSameAsLibrary(format, starP, value);
            else ExpectSameAsLibrary(format, value);
        };
        if (conversion == 's') print(strings[pick(5)]);
        else if (conversion == 'c') print(int(number(8)));
        else if (kind < 6) print(unsigned(number(32)));
        else if (kind < 8) print((unsigned long)number(8 * sizeof(long)));
        else print((unsigned long long)number(64));
        if (testing::Test::HasFailure()) break;
    }
}

TEST(WebPrintf, WritesIntegersStringsAndCharactersAsTheCLibraryDoes) {
    char mine[64], library[64];
    const int written = std::snprintf(mine, sizeof mine, "%d|%5d|%-4d|%05d|%+d|%x|%lu|%lld|%%f", -42, 7, 3, 12,
                                      9, 255u, 4000000000ul, -1234567890123ll);
    const int expected = __real_snprintf(library, sizeof library, "%d|%5d|%-4d|%05d|%+d|%x|%lu|%lld|%%f", -42, 7,
                                         3, 12, 9, 255u, 4000000000ul, -1234567890123ll);
    EXPECT_STREQ(mine, library);
    EXPECT_STREQ(mine, "-42|    7|3   |00012|+9|ff|4000000000|-1234567890123|%f");
    EXPECT_EQ(written, expected);
    EXPECT_EQ(std::snprintf(mine, sizeof mine, "%s, %.3s, %c%c", "scene", "explore", 'o', 'k'), 14);
    EXPECT_STREQ(mine, "scene, exp, ok");
    // Cut to the size, with the whole length returned, as snprintf does.
    char cut[8] = "1234567";
    EXPECT_EQ(Vsnprintf(cut, 6, "%s=%d", "trace", 1), 7);
    EXPECT_STREQ(cut, "trace");
    EXPECT_EQ(cut[6], '7');  // nothing written past the size
    EXPECT_EQ(std::snprintf(nullptr, 0, "%d", 123456), 6);
    // Longer than the C library's own buffer of a stream, and cut.
    std::string longer(300, 'x');
    char cutLong[200];
    EXPECT_EQ(std::snprintf(cutLong, sizeof cutLong, "%s|%d", longer.c_str(), 5), 302);
    EXPECT_EQ(std::string(cutLong), longer.substr(0, 199));
}

TEST(WebPrintf, RefusesEveryFloatConversionAndEveryOtherFormatWhole) {
    for (const char* format : {"%f", "x = %.3f", "%g", "%10.2E", "%a", "%Lf", "%s %e", "%-+#08.3G", "%F", "%A", "%o",
                               "%#x", "%hd", "%hhu", "%zu", "%jd", "%td", "%lc", "%ls", "%p", "%n", "%1$d",
                               "%'d", "%lld %y", "%5%", "a %"}) {
        char text[32] = "untouched";
        errno = 0;
        EXPECT_EQ(std::snprintf(text, sizeof text, format, 1.5), -1) << format;
        EXPECT_EQ(errno, EINVAL) << format;
        EXPECT_STREQ(text, "") << format;
        errno = 0;
        EXPECT_EQ(Printed(format, 1.5), "-1:") << format;
        EXPECT_EQ(errno, EINVAL) << format;
    }
}

TEST(WebStrerror, GivesTheCLibraryWordsForThePageErrorsAndNoOthers) {
    for (int failure : {EINVAL, ENOENT, EIO, EFBIG, ENOMEM, EEXIST, EBUSY, ENAMETOOLONG, EROFS})
        EXPECT_STREQ(std::strerror(failure), __real_strerror(failure)) << failure;
    EXPECT_STREQ(std::strerror(ENOMEM), "Out of memory");
    EXPECT_STREQ(std::strerror(EACCES), "No error information");
    EXPECT_STREQ(std::strerror(0), "No error information");
}
