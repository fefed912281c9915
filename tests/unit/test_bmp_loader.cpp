// PlatformLoadBmp against small BMP files written by the test: every accepted
// depth and header, top-down rows, and malformed files, each with the image
// or the one message box it must give.
#include "bmp_file.h"
#include "fake_platform.h"
#include "platform/platform.h"
#include "temp_dir.h"

#include <gtest/gtest.h>

#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <string>
#include <vector>

namespace {

// Six colours that 16-bit 5-5-5 pixels can hold exactly.
const Picture SixColours = {3, 2,
                            {{255, 0, 0}, {0, 255, 0}, {0, 0, 255},
                             {255, 255, 255}, {0, 0, 0}, {132, 8, 66}}};
// Two colours over 9 pixels a row, so 1-bit rows cross a byte.
const Picture TwoColours = {9, 2,
                            {{10, 20, 30}, {200, 100, 50}, {10, 20, 30}, {10, 20, 30}, {200, 100, 50},
                             {200, 100, 50}, {10, 20, 30}, {10, 20, 30}, {200, 100, 50},
                             {200, 100, 50}, {200, 100, 50}, {10, 20, 30}, {10, 20, 30},
                             {10, 20, 30}, {10, 20, 30}, {200, 100, 50}, {10, 20, 30},
                             {10, 20, 30}}};

// A valid 24-bit file changed by a test.
Bytes With(Bytes file, size_t at, uint32_t value, int width = 4) {
    // The file arrives by value, so the caller's bytes stay intact and calls can be nested to
    // change two fields. Any width other than 2 writes four bytes.
    if (width == 2)
        Put16(file, at, value);
    else
        Put32(file, at, value);
    return file;
}

Bytes Cut(Bytes file, size_t size) {
    file.resize(size);
    return file;
}

// Write records each file it makes, and TearDown deletes those files and then the directory.
class BmpLoaderTest : public ::testing::Test {
protected:
    void SetUp() override {
        FakeReset();
        dir = MakeTempDir("vendrasso-bmp-");
    }
    void TearDown() override {
        for (const std::string& path : written) std::remove(path.c_str());
        // Removes only an empty directory and throws otherwise, so a test that creates something
        // without Write must delete it itself.
        std::filesystem::remove(dir);
    }
    std::string Write(const Bytes& bytes) {
        // The count of files written so far makes the name unique, which relies on the push_back
        // below.
        std::string path = dir + "/f" + std::to_string(written.size()) + ".bmp";
        WriteFile(path, bytes);
        written.push_back(path);
        return path;
    }
    std::string dir;
    std::vector<std::string> written;
};

// Takes over the image and frees its pixels and then the struct. The ASSERT leaves only this
// helper, so the calling test goes on to its next row.
void ExpectImage(RgbImage* image, const Picture& picture) {
    ASSERT_NE(image, nullptr);
    EXPECT_EQ(image->width, picture.width);
    EXPECT_EQ(image->height, picture.height);
    Bytes expected;
    // Three bytes per pixel with no row padding: the 3 x 2 picture gives 18 bytes, the 9 x 2 one
    // 54.
    for (const Rgb& c : picture.pixels) expected.insert(expected.end(), {c.r, c.g, c.b});
    EXPECT_EQ(Bytes(image->pixels, image->pixels + expected.size()), expected);
    std::free(image->pixels);
    std::free(image);
}

// The picture is held by pointer because many rows share the two constants, which outlive the
// table.
struct AcceptedRow {
    const char* name;
    Bytes file;
    const Picture* picture;
};

struct RefusedRow {
    const char* name;
    Bytes file;
    const char* message;
};

// In the refused rows, Unknown goes with a missing or unrecognised header, Memory with dimensions
// too large to allocate, and Conversion with the other faults in size, format, colour table or
// pixel data.
const char* const Unknown = "Unknown DIB file format.";
const char* const Memory = "Out of memory.";
const char* const Conversion = "Image file conversion error.";

}  // namespace

TEST_F(BmpLoaderTest, DecodesEveryAcceptedDepthAndHeaderToBottomUpRgb) {
    // Kept in a variable because several rows start from it. A 24-bit row of 3 pixels is 9 bytes
    // padded to 12, so cutting 3 bytes off the end removes padding only.
    Bytes full24 = EncodeBmp(SixColours, 24);
    const AcceptedRow rows[] = {
        {"1 bit", EncodeBmp(TwoColours, 1), &TwoColours},
        {"4 bits", EncodeBmp(SixColours, 4), &SixColours},
        {"8 bits, short colour table", EncodeBmp(SixColours, 8), &SixColours},
        {"8 bits, full colour table", EncodeBmp(SixColours, 8, 40, false, true), &SixColours},
        {"16 bits", EncodeBmp(SixColours, 16), &SixColours},
        {"24 bits", full24, &SixColours},
        {"32 bits", EncodeBmp(SixColours, 32), &SixColours},
        {"12-byte header, 1 bit", EncodeBmp(TwoColours, 1, 12), &TwoColours},
        {"12-byte header, 4 bits", EncodeBmp(SixColours, 4, 12), &SixColours},
        {"12-byte header, 8 bits", EncodeBmp(SixColours, 8, 12), &SixColours},
        {"12-byte header, 24 bits", EncodeBmp(SixColours, 24, 12), &SixColours},
        {"top-down, 24 bits", EncodeBmp(SixColours, 24, 40, true), &SixColours},
        {"top-down, 8 bits", EncodeBmp(SixColours, 8, 40, true), &SixColours},
        {"last row without its padding", Cut(full24, full24.size() - 3), &SixColours},
        {"trailing bytes after the pixels", [&] {
             Bytes b = full24;
             // Seven extra bytes must be ignored, since the pixel data before them is complete.
             b.resize(b.size() + 7, 0xAB);
             return b;
         }(), &SixColours},
    };
    for (const AcceptedRow& row : rows) {
        SCOPED_TRACE(row.name);
        // Clears the boxes of the row before, so an unexpected message is blamed on the right
        // file.
        FakeReset();
        RgbImage* image = PlatformLoadBmp(Write(row.file).c_str());
        EXPECT_TRUE(Fake.boxes.empty());
        ExpectImage(image, *row.picture);
    }
}

TEST_F(BmpLoaderTest, RefusesMalformedFilesWithTheirOwnMessage) {
    // 54 is the 14-byte file header plus the 40-byte information header, so the file has 78 bytes.
    // Cutting 4 of them takes the 3 padding bytes and one pixel byte, which is why that row is
    // refused.
    Bytes good = EncodeBmp(SixColours, 24);       // 54 + 2 rows of 12 bytes
    // Six colour entries of 4 bytes after the 54 header bytes put the pixels at 78.
    Bytes indexed = EncodeBmp(SixColours, 8);      // 6 colours, offset 78
    // Offsets patched below: 10 pixel offset, 14 header size, 18 width, 22 height, 26 planes, 28
    // bits per pixel, 30 compression, 46 colours used. With the 12-byte header, width and height
    // are two bytes each, at 18 and 20. The 8192 x 8192 row needs about 201 million bytes of
    // pixels, which passes the size limit, but the file holds only 24.
    const RefusedRow rows[] = {
        {"one byte", Bytes{'B'}, Unknown},
        {"file header cut short", Cut(good, 13), Unknown},
        {"no room for the header size", Cut(good, 17), Unknown},
        {"information header cut short", Cut(good, 40), Unknown},
        {"not BM", With(good, 0, 'X' | 'Y' << 8, 2), Unknown},
        {"header size 0", With(good, 14, 0), Unknown},
        {"header size 64", With(good, 14, 64), Unknown},
        {"header size 108", With(good, 14, 108), Unknown},
        {"header size 124", With(good, 14, 124), Unknown},
        {"width 0", With(good, 18, 0), Conversion},
        {"height 0", With(good, 22, 0), Conversion},
        {"negative width", With(good, 18, uint32_t(-3)), Conversion},
        {"most negative height", With(good, 22, 0x80000000u), Conversion},
        {"huge width", With(good, 18, 0x7FFFFFFFu), Memory},
        {"huge width and height", With(With(good, 18, 1u << 20), 22, 1u << 20), Memory},
        {"huge height, top-down", With(good, 22, uint32_t(-0x7FFFFFFF)), Memory},
        {"12-byte header, 65535 x 65535", With(With(EncodeBmp(SixColours, 24, 12), 18, 0xFFFF, 2),
                                                20, 0xFFFF, 2), Memory},
        {"large size within the limit but no pixels for it", With(With(good, 18, 8192), 22, 8192),
         Conversion},
        {"pixels cut short", Cut(good, good.size() - 4), Conversion},
        {"no pixels at all", Cut(good, 54), Conversion},
        {"pixel offset past the end", With(good, 10, uint32_t(good.size() + 1)), Conversion},
        {"pixel offset 0xFFFFFFFF", With(good, 10, 0xFFFFFFFFu), Conversion},
        {"pixel offset inside the headers", With(good, 10, 20), Conversion},
        {"run-length compressed", With(indexed, 30, 1), Conversion},
        {"bit fields", With(good, 30, 3), Conversion},
        {"2 bits per pixel", With(good, 28, 2, 2), Conversion},
        {"0 bits per pixel", With(good, 28, 0, 2), Conversion},
        {"64 bits per pixel", With(good, 28, 64, 2), Conversion},
        {"planes 0", With(good, 26, 0, 2), Conversion},
        {"257 colours for 8 bits", With(indexed, 46, 257), Conversion},
        {"17 colours for 4 bits", With(EncodeBmp(SixColours, 4), 46, 17), Conversion},
        {"colour table cut short", Cut(indexed, 60), Conversion},
        {"colour table longer than the file", With(indexed, 46, 200), Conversion},
        {"pixel names a colour past the table", [&] {
             Bytes b = indexed;
             // Byte 78 is the first pixel of the first stored row, so 6 is the smallest index
             // outside the table.
             b[78] = 6;  // the table has entries 0..5
             return b;
         }(), Conversion},
    };
    for (const RefusedRow& row : rows) {
        SCOPED_TRACE(row.name);
        FakeReset();
        EXPECT_EQ(PlatformLoadBmp(Write(row.file).c_str()), nullptr);
        // Stops the test if there is no box, because the checks below index the first one; a
        // second box for the same file is a failure too.
        ASSERT_EQ(Fake.boxes.size(), 1u);
        EXPECT_EQ(Fake.boxes[0].text, row.message);
        EXPECT_EQ(Fake.boxes[0].caption, "Error");
        EXPECT_EQ(Fake.boxes[0].type, unsigned(V_MB_OK | V_MB_OWNED_BY_FOCUS));
    }
}

TEST_F(BmpLoaderTest, FilesThatCannotBeReadNameTheirPath) {
    // An empty file is reported like one that cannot be opened, whereas a file of one byte gets
    // the unknown-format message.
    std::string empty = Write(Bytes{});
    std::string missing = dir + "/missing.bmp";
    std::string directory = dir + "/sub";
    std::filesystem::create_directory(directory);
    for (const std::string& path : {empty, missing, directory}) {
        SCOPED_TRACE(path);
        FakeReset();
        EXPECT_EQ(PlatformLoadBmp(path.c_str()), nullptr);
        ASSERT_EQ(Fake.boxes.size(), 1u);
        EXPECT_EQ(Fake.boxes[0].text, "Failed to open DIB file " + path + ".\n");
        EXPECT_EQ(Fake.boxes[0].caption, "Error");
        EXPECT_EQ(Fake.boxes[0].type, unsigned(V_MB_OK | V_MB_OWNED_BY_FOCUS));
    }
    // TearDown knows only the files made by Write, so this directory has to go first or removing
    // its parent would throw.
    std::filesystem::remove(directory);
}
