// The animated PNG written a frame at a time through the kept-open save file:
// its chunks in order with their sequence numbers, each later frame stored as
// the rectangle that changed (worked out by hand for a moving square), the
// first frame an ordinary PNG image (stb_image, which knows no animation,
// decodes it), the bound on its size, and the save file's refusals, which
// leave nothing behind. tests/apng/ decodes the frames with Pillow.
#include "fake_platform.h"
#include "save/save_apng.h"
#include "save/save_file.h"
#include "save/save_png.h"
#include "system_state.h"

#include <gtest/gtest.h>
#include <stb_image.h>

#include <cerrno>
#include <cstdlib>
#include <cstring>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <string>
#include <vector>

namespace fs = std::filesystem;

namespace {

const int Width = 40, Height = 30, Side = 6;

// Square k's top left corner; frame 3 repeats frame 2.
const int Corners[5][2] = {{2, 3}, {7, 5}, {12, 7}, {12, 7}, {17, 9}};

std::vector<unsigned char> SquareFrame(int x, int y) {
    std::vector<unsigned char> pixels(Width * Height * 3);
    for (int row = 0; row < Height; row++)
        for (int column = 0; column < Width; column++) {
            unsigned char* at = &pixels[(row * Width + column) * 3];
            const bool inside = column >= x && column < x + Side && row >= y && row < y + Side;
            at[0] = inside ? 255 : 10;
            at[1] = inside ? 255 : 20;
            at[2] = inside ? 255 : 30;
        }
    return pixels;
}

// A malloc block of the pixels, as ReadFrame hands a frame to the encoder.
unsigned char* Block(const std::vector<unsigned char>& pixels) {
    unsigned char* block = static_cast<unsigned char*>(std::malloc(pixels.size()));
    std::memcpy(block, pixels.data(), pixels.size());
    return block;
}

uint32_t Word(const std::string& bytes, size_t at) {
    return uint32_t(uint8_t(bytes[at])) << 24 | uint32_t(uint8_t(bytes[at + 1])) << 16 |
           uint32_t(uint8_t(bytes[at + 2])) << 8 | uint32_t(uint8_t(bytes[at + 3]));
}

struct Chunk {
    std::string type, data;
};

std::vector<Chunk> Chunks(const std::string& png) {
    std::vector<Chunk> chunks;
    for (size_t at = 8; at + 12 <= png.size();) {
        const uint32_t length = Word(png, at);
        chunks.push_back(Chunk{png.substr(at + 4, 4), png.substr(at + 8, length)});
        at += 12 + length;
    }
    return chunks;
}

std::string ReadFile(const fs::path& path) {
    std::ifstream file(path, std::ios::binary);
    return std::string(std::istreambuf_iterator<char>(file), std::istreambuf_iterator<char>());
}

std::vector<std::string> FolderNames(const fs::path& folder) {
    std::vector<std::string> names;
    for (const auto& entry : fs::directory_iterator(folder))
        names.push_back(entry.path().filename().string());
    return names;
}

std::tm SomeTime() {
    std::tm time = {};
    time.tm_year = 126;
    time.tm_mon = 2;
    time.tm_mday = 4;
    return time;
}

int WriteText(std::FILE* file, void* content) {
    return std::fputs(static_cast<const char*>(content), file) >= 0;
}

class Apng : public ::testing::Test {
protected:
    void SetUp() override {
        ResetSystemState();
        folder = fs::temp_directory_path() /
                 ("vendrasso-apng-" +
                  std::to_string(::testing::UnitTest::GetInstance()->random_seed()) + "-" +
                  ::testing::UnitTest::GetInstance()->current_test_info()->name());
        fs::remove_all(folder);
        fs::create_directories(folder);
    }
    void TearDown() override {
        AbortPictureFile();
        DropApng();
        fs::remove_all(folder);
        ResetSystemState();
    }
    fs::path folder;
};

TEST_F(Apng, ChangedRectanglesInSequenceAndTheFirstFrameAnOrdinaryImage) {
    const PngText texts[] = {{"Title", "Cycloids"}, {"Scene", "6"}};
    const uint64_t largest = LargestApng(Width, Height, 5, texts, 2);
    std::FILE* file = OpenPictureFile(folder.string().c_str(), largest);
    ASSERT_NE(file, nullptr);
    ASSERT_EQ(BeginApng(file, Width, Height, 5, 1, 12, texts, 2), 1);
    for (const auto& corner : Corners)
        ASSERT_EQ(AddApngFrame(Block(SquareFrame(corner[0], corner[1]))), 1);
    ASSERT_EQ(FinishApng(), 1);
    char name[96] = "";
    ASSERT_EQ(CommitPictureFile(folder.string().c_str(), 6, SomeTime(), PngFile, name, sizeof name), 0);
    EXPECT_STREQ(name, "vendrasso-6-20260304-000000.png");
    EXPECT_EQ(FolderNames(folder), std::vector<std::string>{name});

    const std::string png = ReadFile(folder / name);
    EXPECT_LE(png.size(), largest);
    std::vector<std::string> types;
    for (const Chunk& chunk : Chunks(png)) types.push_back(chunk.type);
    EXPECT_EQ(types, (std::vector<std::string>{"IHDR", "tEXt", "tEXt", "acTL", "fcTL", "IDAT",
                                               "fcTL", "fdAT", "fcTL", "fdAT", "fcTL", "fdAT",
                                               "fcTL", "fdAT", "IEND"}));
    const std::vector<Chunk> chunks = Chunks(png);
    EXPECT_EQ(chunks[1].data, std::string("Title\0Cycloids", 14));
    EXPECT_EQ(Word(chunks[3].data, 0), 5u) << "frames";
    EXPECT_EQ(Word(chunks[3].data, 4), 0u) << "played for ever";

    // Each rectangle holds the square where it was and where it is; the
    // repeated frame is its top left pixel.
    struct Expected {
        uint32_t width, height, x, y;
    } rectangles[5] = {
        {40, 30, 0, 0}, {11, 8, 2, 3}, {11, 8, 7, 5}, {1, 1, 0, 0}, {11, 8, 12, 7}};
    uint32_t sequence = 0;
    int frame = 0;
    for (const Chunk& chunk : chunks) {
        if (chunk.type == "fdAT") {
            EXPECT_EQ(Word(chunk.data, 0), sequence++);
        }
        if (chunk.type != "fcTL") continue;
        ASSERT_EQ(chunk.data.size(), 26u);
        EXPECT_EQ(Word(chunk.data, 0), sequence++);
        const Expected& want = rectangles[frame];
        EXPECT_EQ(Word(chunk.data, 4), want.width) << frame;
        EXPECT_EQ(Word(chunk.data, 8), want.height) << frame;
        EXPECT_EQ(Word(chunk.data, 12), want.x) << frame;
        EXPECT_EQ(Word(chunk.data, 16), want.y) << frame;
        EXPECT_EQ(chunk.data.substr(20), std::string("\0\1\0\14\0\0", 6)) << "1/12 s, none, source";
        frame++;
    }
    EXPECT_EQ(frame, 5);

    int w = 0, h = 0, channels = 0;
    unsigned char* decoded = stbi_load_from_memory(
        reinterpret_cast<const unsigned char*>(png.data()), int(png.size()), &w, &h, &channels, 0);
    ASSERT_NE(decoded, nullptr) << stbi_failure_reason();
    ASSERT_EQ(w, Width);
    ASSERT_EQ(h, Height);
    ASSERT_EQ(channels, 3);
    EXPECT_EQ(0, std::memcmp(decoded, SquareFrame(2, 3).data(), Width * Height * 3));
    stbi_image_free(decoded);
}

TEST_F(Apng, LargestSizeByHand) {
    // 1 x 1: 4 bytes of rows, stored as 2 + 4 + 5 + 4; 65 bytes around the
    // frames, 38 + 16 + 15 a frame, 12 + 5 + 1 + 1 for the text "Title" "x".
    const PngText text[] = {{"Title", "x"}};
    EXPECT_EQ(LargestApng(1, 1, 1, nullptr, 0), 65u + 69u);
    EXPECT_EQ(LargestApng(1, 1, 3, text, 1), 65u + 3u * 69u + 19u);
    // 800 x 600: 600 rows of 2401 bytes, 1 440 600, in 44 blocks.
    EXPECT_EQ(LargestApng(800, 600, 60, nullptr, 0), 65u + 60u * (54u + 2u + 1440600u + 220u + 4u));
}

TEST_F(Apng, RefusalsLeaveNothing) {
    const std::string where = folder.string();
    char name[96] = "";
    // More than the system can hold: refused before anything is made.
    Fake.largestFile = 1000;
    errno = 0;
    EXPECT_EQ(OpenPictureFile(where.c_str(), 1001), nullptr);
    EXPECT_EQ(errno, EFBIG);
    EXPECT_TRUE(FolderNames(folder).empty());
    Fake.largestFile = UINT64_MAX;

    // One kept-open save at a time, and no other save meanwhile.
    std::FILE* file = OpenPictureFile(where.c_str(), 10);
    ASSERT_NE(file, nullptr);
    errno = 0;
    EXPECT_EQ(OpenPictureFile(where.c_str(), 10), nullptr);
    EXPECT_EQ(errno, EBUSY);
    char text[] = "other";
    EXPECT_EQ(SavePictureFile(where.c_str(), 1, SomeTime(), SvgFile,
                              WriteText,
                              text, name, sizeof name),
              EBUSY);

    // Frames missing at the end, or one too many: the save is abandoned.
    ASSERT_EQ(BeginApng(file, 4, 4, 2, 1, 10, nullptr, 0), 1);
    const std::vector<unsigned char> black(4 * 4 * 3);
    ASSERT_EQ(AddApngFrame(Block(black)), 1);
    errno = 0;
    EXPECT_EQ(FinishApng(), 0);
    EXPECT_EQ(errno, EINVAL);
    ASSERT_EQ(BeginApng(file, 4, 4, 1, 1, 10, nullptr, 0), 1);
    ASSERT_EQ(AddApngFrame(Block(black)), 1);
    errno = 0;
    EXPECT_EQ(AddApngFrame(Block(black)), 0);
    EXPECT_EQ(errno, EINVAL);
    AbortPictureFile();
    EXPECT_TRUE(FolderNames(folder).empty()) << "the cancelled file is gone";
    EXPECT_EQ(CommitPictureFile(where.c_str(), 1, SomeTime(), PngFile, name, sizeof name), EINVAL)
        << "nothing open";

    // Sizes and delays a PNG cannot carry.
    file = OpenPictureFile(where.c_str(), 10);
    ASSERT_NE(file, nullptr);
    const int bad[][5] = {{0, 4, 1, 1, 10}, {4, 4, 0, 1, 10}, {4, 4, 1, 1, 0}, {4, 4, 1, 65536, 10}};
    for (const auto& c : bad) {
        errno = 0;
        EXPECT_EQ(BeginApng(file, c[0], c[1], c[2], c[3], c[4], nullptr, 0), 0);
        EXPECT_EQ(errno, EINVAL);
    }
    AbortPictureFile();
    EXPECT_TRUE(FolderNames(folder).empty());
    // Afterwards the ordinary save works again.
    EXPECT_EQ(SavePictureFile(where.c_str(), 1, SomeTime(), SvgFile,
                              WriteText,
                              text, name, sizeof name),
              0);
    EXPECT_EQ(FolderNames(folder), std::vector<std::string>{name});
}

}  // namespace
