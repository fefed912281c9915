// The saves' compressor against stb_image_write's own, compiled here as it
// is: the same bytes for rows that compress, rows that do not (stored
// blocks, one at a block's size, more past it), runs longer than a match,
// matches at the window's edge and short inputs; and each stream inflates
// back to its input.
#include "save/save_deflate.h"

#define STB_IMAGE_WRITE_STATIC
#define STB_IMAGE_WRITE_IMPLEMENTATION
#define STBI_WRITE_NO_STDIO
#include <stb_image_write.h>
#include <stb_image.h>

#include <gtest/gtest.h>

#include <algorithm>
#include <cstdlib>
#include <string>
#include <vector>

namespace {

struct Input {
    std::string what;
    std::vector<unsigned char> bytes;
};

unsigned Next(unsigned& state) {
    state = state * 1103515245u + 12345u;
    return state >> 16;
}

std::vector<Input> Inputs() {
    std::vector<Input> inputs;
    for (int length = 0; length <= 8; length++)
        inputs.push_back({"short " + std::to_string(length), std::vector<unsigned char>(size_t(length), 7)});
    inputs.push_back({"zeros past a match's length", std::vector<unsigned char>(5000, 0)});
    unsigned state = 1;
    for (int length : {100, 32767, 32768, 70000}) {
        std::vector<unsigned char> noise(static_cast<size_t>(length));
        for (unsigned char& byte : noise) byte = (unsigned char)Next(state);
        inputs.push_back({"noise " + std::to_string(length), noise});
    }
    // Rows as the PNG filter leaves them: a filter byte, then mostly small
    // differences with lines and noise in them.
    std::vector<unsigned char> rows;
    for (int y = 0; y < 120; y++) {
        rows.push_back((unsigned char)(y % 5));
        for (int x = 0; x < 160 * 3; x++)
            rows.push_back((unsigned char)(x % 97 == y % 97 ? 200 : Next(state) % 16 == 0 ? Next(state) : x / 30));
    }
    inputs.push_back({"rows", rows});
    // The same 300 bytes again after 32700, 32766, 32767 and 32768 others:
    // matches at the window's edge and just past it.
    for (int gap : {32700, 32766, 32767, 32768}) {
        std::vector<unsigned char> far;
        for (int i = 0; i < 300; i++) far.push_back((unsigned char)Next(state));
        std::vector<unsigned char> copy(far);
        for (int i = 0; i < gap - 300; i++) far.push_back((unsigned char)(i % 3 == 0 ? Next(state) : 0));
        far.insert(far.end(), copy.begin(), copy.end());
        inputs.push_back({"a match " + std::to_string(gap) + " back", far});
    }
    // A short match at 32767, and from the next byte on a longer one 32768
    // back, which stb's lazy look does not see: the short match is taken.
    std::vector<unsigned char> edge;
    for (int i = 0; i < 300; i++) edge.push_back((unsigned char)Next(state));
    const std::vector<unsigned char> start(edge);
    while (edge.size() < 32767) edge.push_back((unsigned char)(edge.size() % 3 == 0 ? Next(state) : 0));
    const unsigned char shortMatch[] = {0xAB, start[0], start[1]};
    std::copy(shortMatch, shortMatch + 3, edge.begin() + 32000);
    edge.push_back(0xAB);
    edge.insert(edge.end(), start.begin(), start.end());
    inputs.push_back({"a longer match one byte on, 32768 back", edge});
    // Many places in one bucket: a short pattern over and over, with changes.
    std::vector<unsigned char> repeated;
    for (int i = 0; i < 20000; i++) repeated.push_back((unsigned char)(i % 7 == 0 ? Next(state) % 4 : i % 3));
    inputs.push_back({"repeats", repeated});
    return inputs;
}

TEST(SaveDeflate, TheSameBytesAsStbAndTheyInflateBack) {
    for (const Input& input : Inputs())
        for (int quality : {1, 8, 12}) {
            SCOPED_TRACE(input.what + ", quality " + std::to_string(quality));
            unsigned char* data = const_cast<unsigned char*>(input.bytes.data());
            const int length = int(input.bytes.size());
            int stbLength = 0, ourLength = 0;
            unsigned char* stb = stbi_zlib_compress(data, length, &stbLength, quality);
            unsigned char* ours = DeflateAsStb(data, length, &ourLength, quality);
            ASSERT_NE(stb, nullptr);
            ASSERT_NE(ours, nullptr);
            EXPECT_EQ(std::vector<unsigned char>(ours, ours + ourLength),
                      std::vector<unsigned char>(stb, stb + stbLength));
            // No bytes give no block at all, as with stb (a PNG has at least a row).
            if (length > 0) {
                int inflatedLength = -1;
                char* inflated = stbi_zlib_decode_malloc(reinterpret_cast<const char*>(ours), ourLength,
                                                         &inflatedLength);
                ASSERT_NE(inflated, nullptr) << stbi_failure_reason();
                EXPECT_EQ(std::vector<unsigned char>(inflated, inflated + inflatedLength), input.bytes);
                std::free(inflated);
            }
            std::free(stb);
            std::free(ours);
        }
}

// The stored blocks are taken exactly where stb takes them: noise is stored,
// five bytes a block of at most 32767.
TEST(SaveDeflate, IncompressibleBytesAreStoredInBlocks) {
    std::vector<unsigned char> noise(70000);
    unsigned state = 9;
    for (unsigned char& byte : noise) byte = (unsigned char)Next(state);
    int length = 0;
    unsigned char* stream = DeflateAsStb(noise.data(), int(noise.size()), &length, 8);
    ASSERT_NE(stream, nullptr);
    EXPECT_EQ(length, 2 + 70000 + 3 * 5 + 4);
    EXPECT_EQ(stream[2], 0) << "not the last block, stored";
    EXPECT_EQ(stream[3] | stream[4] << 8, 32767);
    EXPECT_EQ(stream[2 + 2 * 32772], 1) << "the last block";
    std::free(stream);
}

}  // namespace
