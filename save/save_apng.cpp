// The animated PNG: the signature, the header, the texts and the animation
// control, then per frame its control chunk and its image data (the first
// frame's as the ordinary image chunk, so a viewer without animation shows
// it); sequence numbers run over both kinds of chunk. A later frame is the
// smallest rectangle that differs from the frame before, drawn over it
// (dispose none, blend source), compressed as the PNG save compresses.
#include "save/save_apng.h"

#include "save/save_png.h"

#include <cerrno>
#include <cstdint>
#include <cstdlib>
#include <cstring>

namespace {

std::FILE* File;
int Width, Height, FramesLeft, Added;
uint32_t Sequence;
unsigned DelayNumerator, DelayDenominator;
// The frame as a viewer shows it so far, top-down RGB.
unsigned char* Previous;

unsigned char* Put32(unsigned char* at, uint32_t word) {
    at[0] = static_cast<unsigned char>(word >> 24);
    at[1] = static_cast<unsigned char>(word >> 16);
    at[2] = static_cast<unsigned char>(word >> 8);
    at[3] = static_cast<unsigned char>(word);
    return at + 4;
}

unsigned char* Put16(unsigned char* at, unsigned word) {
    at[0] = static_cast<unsigned char>(word >> 8);
    at[1] = static_cast<unsigned char>(word);
    return at + 2;
}

struct Rectangle {
    int x, y, width, height;
};

bool RowsDiffer(const unsigned char* a, const unsigned char* b, int row, int from, int to) {
    const size_t stride = size_t(Width) * 3;
    return std::memcmp(a + stride * size_t(row) + size_t(from) * 3,
                       b + stride * size_t(row) + size_t(from) * 3, size_t(to - from) * 3) != 0;
}

bool ColumnDiffers(const unsigned char* a, const unsigned char* b, int column, int top,
                   int bottom) {
    const size_t stride = size_t(Width) * 3;
    for (int row = top; row < bottom; row++) {
        const size_t at = stride * size_t(row) + size_t(column) * 3;
        if (std::memcmp(a + at, b + at, 3) != 0) return true;
    }
    return false;
}

// The smallest rectangle holding every pixel that differs; a frame equal to
// the one before still needs a rectangle, its top left pixel.
Rectangle Changed(const unsigned char* pixels) {
    int top = 0, bottom = Height;
    while (top < bottom && !RowsDiffer(pixels, Previous, top, 0, Width)) top++;
    if (top == bottom) return Rectangle{0, 0, 1, 1};
    while (!RowsDiffer(pixels, Previous, bottom - 1, 0, Width)) bottom--;
    int left = 0, right = Width;
    while (!ColumnDiffers(pixels, Previous, left, top, bottom)) left++;
    while (!ColumnDiffers(pixels, Previous, right - 1, top, bottom)) right--;
    return Rectangle{left, top, right - left, bottom - top};
}

}  // namespace

// The compressor stores blocks of at most 32767 bytes as they are where
// compressing would make them longer: the two bytes before and the four after
// the stream, and five a block.
uint64_t LargestApng(int width, int height, int frameCount, const PngText* texts, int textCount) {
    const uint64_t rows = (uint64_t(width) * 3 + 1) * uint64_t(height);
    const uint64_t stream = 2 + rows + 5 * ((rows + 32766) / 32767) + 4;
    // Signature, header, animation control and end; per frame its control and data.
    uint64_t size = 8 + 25 + 20 + 12 + uint64_t(frameCount) * (38 + 16 + stream);
    for (int i = 0; i < textCount; i++)
        size += 12 + std::strlen(texts[i].keyword) + 1 + std::strlen(texts[i].text);
    return size;
}

int BeginApng(std::FILE* file, int width, int height, int frameCount, int delayNumerator,
              int delayDenominator, const PngText* texts, int textCount) {
    DropApng();
    if (width <= 0 || height <= 0 || width > (1 << 28) / 3 / height || frameCount <= 0 ||
        delayNumerator < 0 || delayNumerator > 0xFFFF || delayDenominator <= 0 ||
        delayDenominator > 0xFFFF) {
        errno = EINVAL;
        return 0;
    }
    Previous = static_cast<unsigned char*>(std::malloc(size_t(width) * size_t(height) * 3));
    if (!Previous) {
        errno = ENOMEM;
        return 0;
    }
    File = file;
    Width = width;
    Height = height;
    FramesLeft = frameCount;
    Added = 0;
    Sequence = 0;
    DelayNumerator = unsigned(delayNumerator);
    DelayDenominator = unsigned(delayDenominator);

    unsigned char control[8];
    Put32(Put32(control, uint32_t(frameCount)), 0);  // played for ever
    int written = WritePngHead(file, width, height, texts, textCount);
    written = written && WritePngChunk(file, "acTL", control, 8, nullptr, 0);
    if (!written) {
        const int failure = errno;
        DropApng();
        errno = failure;
    }
    return written;
}

int AddApngFrame(unsigned char* pixels) {
    if (!Previous || FramesLeft == 0) {
        std::free(pixels);
        errno = EINVAL;
        return 0;
    }
    const Rectangle changed = Added ? Changed(pixels) : Rectangle{0, 0, Width, Height};
    // Compressed from the previous frame, brought up to date, with the new one
    // already freed: one frame less in the heap while the compressor works.
    const size_t stride = size_t(Width) * 3;
    for (int row = changed.y; row < changed.y + changed.height; row++)
        std::memcpy(Previous + stride * size_t(row) + size_t(changed.x) * 3,
                    pixels + stride * size_t(row) + size_t(changed.x) * 3,
                    size_t(changed.width) * 3);
    std::free(pixels);
    unsigned char control[26];
    unsigned char* at = Put32(control, Sequence++);
    at = Put32(Put32(at, uint32_t(changed.width)), uint32_t(changed.height));
    at = Put32(Put32(at, uint32_t(changed.x)), uint32_t(changed.y));
    at = Put16(Put16(at, DelayNumerator), DelayDenominator);
    at[0] = 0;  // dispose op: none, the frame stays under the next
    at[1] = 0;  // blend op: source, the rectangle replaces what was there
    const unsigned char* corner = Previous + stride * size_t(changed.y) + size_t(changed.x) * 3;
    size_t size = 0;
    unsigned char* data = DeflateRows(corner, int(stride), changed.width, changed.height, &size);
    if (!data) {
        errno = ENOMEM;
        return 0;
    }
    int written = WritePngChunk(File, "fcTL", control, sizeof control, nullptr, 0);
    if (written && Added == 0) {
        written = WritePngChunk(File, "IDAT", nullptr, 0, data, size);
    } else if (written) {
        unsigned char sequence[4];
        Put32(sequence, Sequence++);
        written = WritePngChunk(File, "fdAT", sequence, 4, data, size);
    }
    const int failure = errno;
    std::free(data);
    Added++;
    FramesLeft--;
    errno = failure;
    return written;
}

int FinishApng() {
    int finished = 0;
    if (!Previous || FramesLeft != 0)
        errno = EINVAL;
    else
        finished = WritePngChunk(File, "IEND", nullptr, 0, nullptr, 0);
    const int failure = errno;
    DropApng();
    errno = failure;
    return finished;
}

void DropApng() {
    std::free(Previous);
    Previous = nullptr;
    File = nullptr;
    FramesLeft = 0;
}
