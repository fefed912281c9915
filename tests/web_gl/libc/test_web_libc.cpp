// The page's wraps of the C library, linked as the program's page links them:
// printf without float printing writes every other conversion as the C
// library does and refuses a float conversion; strerror gives the C library's
// own words for the errors a save in the page can meet.
#include <gtest/gtest.h>

#include <cerrno>
#include <cstdarg>
#include <cstdio>
#include <cstring>
#include <string>

extern "C" int __real_snprintf(char* text, size_t size, const char* format, ...);
extern "C" const char* __real_strerror(int failure);

namespace {

int Vsnprintf(char* text, size_t size, const char* format, ...) {
    va_list arguments;
    va_start(arguments, format);
    const int written = std::vsnprintf(text, size, format, arguments);
    va_end(arguments);
    return written;
}

}  // namespace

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

TEST(WebPrintf, RefusesEveryFloatConversion) {
    for (const char* format : {"%f", "x = %.3f", "%g", "%10.2E", "%a", "%Lf", "%s %e", "%-+#08.3G", "%F", "%A"}) {
        char text[32] = "untouched";
        errno = 0;
        EXPECT_EQ(std::snprintf(text, sizeof text, format, 1.5), -1) << format;
        EXPECT_EQ(errno, EINVAL) << format;
        EXPECT_STREQ(text, "") << format;
    }
}

TEST(WebStrerror, GivesTheCLibraryWordsForThePageErrorsAndNoOthers) {
    for (int failure : {EINVAL, ENOENT, EIO, EFBIG, ENOMEM, EEXIST, EBUSY, ENAMETOOLONG, EROFS})
        EXPECT_STREQ(std::strerror(failure), __real_strerror(failure)) << failure;
    EXPECT_STREQ(std::strerror(ENOMEM), "Out of memory");
    EXPECT_STREQ(std::strerror(EACCES), "No error information");
    EXPECT_STREQ(std::strerror(0), "No error information");
}
