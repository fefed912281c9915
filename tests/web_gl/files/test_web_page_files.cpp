// The page's files as the program opens them: fopen, wrapped, reads what the
// page handed over and nothing else.
#include <emscripten.h>
#include <gtest/gtest.h>

#include <cerrno>
#include <cstdio>
#include <string>

// Puts two files into the page's Module object, then checks that fopen serves exactly those, for
// reading only. The i >> 8 term makes each 256-byte stretch differ from the one before: byte 0 is
// 0 but byte 256 is 1, so a block read from the wrong place shows.
EM_JS(void, HandOver, (), {
    var font = new Uint8Array(70000);
    for (var i = 0; i < font.length; i++) font[i] = (i * 7 + (i >> 8)) & 255;
    Module["pageFiles"] = {"data/font.bmp": font, "empty.bmp": new Uint8Array(0)};
});

namespace {

std::string ReadAll(std::FILE* file) {
    std::string bytes;
    char block[1000];
    // fread gives 0 at the end and on an error alike, so the caller tells them apart with feof and
    // ferror.
    size_t got;
    while ((got = std::fread(block, 1, sizeof block, file)) > 0) bytes.append(block, got);
    return bytes;
}

TEST(WebPageFiles, AFileHandedOverReadsBackWholeEachTimeItIsOpened) {
    HandOver();
    for (const char* mode : {"r", "rb"}) {
        std::FILE* file = std::fopen("data/font.bmp", mode);
        ASSERT_NE(file, nullptr) << mode;
        std::string bytes = ReadAll(file);
        EXPECT_TRUE(std::feof(file) && !std::ferror(file));
        EXPECT_EQ(std::fclose(file), 0);
        ASSERT_EQ(bytes.size(), 70000u) << mode;
        // The cast is needed where char is signed: a byte of 200 would otherwise compare as -56.
        for (size_t i = 0; i < bytes.size(); i++)
            ASSERT_EQ(static_cast<unsigned char>(bytes[i]), ((i * 7 + (i >> 8)) & 255)) << "byte " << i;
    }
    std::FILE* file = std::fopen("empty.bmp", "rb");
    ASSERT_NE(file, nullptr);
    EXPECT_EQ(ReadAll(file), "");
    EXPECT_TRUE(std::feof(file));
    std::fclose(file);
}

TEST(WebPageFiles, OtherNamesAreMissingAndNothingOpensForWriting) {
    HandOver();
    struct Case { const char* path; const char* mode; int error; };
    // A leading slash is not stripped, and the mode counts before the name: new.png does not
    // exist, yet gives EROFS.
    const Case cases[] = {
        {"data/other.bmp", "rb", ENOENT}, {"/data/font.bmp", "r", ENOENT}, {"", "r", ENOENT},
        {"data/font.bmp", "w", EROFS}, {"data/font.bmp", "wb", EROFS}, {"data/font.bmp", "a", EROFS},
        {"data/font.bmp", "r+", EROFS}, {"data/font.bmp", "rb+", EROFS}, {"new.png", "wb", EROFS},
    };
    for (const Case& c : cases) {
        // Cleared so that an error left by the previous case cannot pass for this one.
        errno = 0;
        EXPECT_EQ(std::fopen(c.path, c.mode), nullptr) << c.path << " " << c.mode;
        EXPECT_EQ(errno, c.error) << c.path << " " << c.mode;
    }
}

}  // namespace
