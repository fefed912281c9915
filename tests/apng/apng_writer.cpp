// Writes an animated PNG of known frames through the kept-open save file of
// the Linux backend, for test_apng_pillow.py to decode: argv[1] the folder;
// prints the name saved, or "failed <errno>" and exits 1. The frames (the
// script makes the same ones): 64 x 48, a gradient with a 9 x 7 square
// moving over it; frame 4 repeats frame 3; frame 6 is frame 5 with only the
// bottom right pixel changed; 10 frames of 1/10 s.
#include "save/save_apng.h"
#include "save/save_file.h"
#include "save/save_png.h"

#include <cerrno>
#include <cstdio>
#include <cstdlib>
#include <ctime>

static const int Width = 64, Height = 48, Frames = 10;

static void SquareAt(int frame, int* x, int* y) {
    const int step = frame > 4 ? frame - 1 : frame == 4 ? 3 : frame;
    const int moved = frame >= 6 ? step - 1 : step;
    *x = 1 + 6 * moved;
    *y = 2 + 4 * moved;
}

// In a malloc block, as ReadFrame gives it.
static unsigned char* Frame(int frame) {
    unsigned char* pixels = static_cast<unsigned char*>(std::malloc(Width * Height * 3));
    if (!pixels) return nullptr;
    int x, y;
    SquareAt(frame, &x, &y);
    for (int row = 0; row < Height; row++)
        for (int column = 0; column < Width; column++) {
            unsigned char* at = &pixels[(row * Width + column) * 3];
            const bool inside = column >= x && column < x + 9 && row >= y && row < y + 7;
            at[0] = inside ? 250 : (unsigned char)(column * 4);
            at[1] = inside ? 240 : (unsigned char)(row * 5);
            at[2] = inside ? 230 : 60;
        }
    if (frame >= 6) pixels[(Width * Height - 1) * 3] = (unsigned char)(frame * 25);
    return pixels;
}

int main(int argc, char** argv) {
    if (argc != 2) return 2;
    const PngText texts[] = {{"Title", "Moving square"}};
    std::tm time = {};
    time.tm_year = 2026 - 1900;
    time.tm_mday = 1;
    char name[96] = "";
    int failure = 0;
    std::FILE* file = OpenPictureFile(argv[1], LargestApng(Width, Height, Frames, texts, 1));
    if (!file || !BeginApng(file, Width, Height, Frames, 1, 10, texts, 1)) failure = errno;
    for (int frame = 0; !failure && frame < Frames; frame++) {
        unsigned char* pixels = Frame(frame);
        if (!pixels || !AddApngFrame(pixels)) failure = pixels ? errno : ENOMEM;
    }
    if (!failure && !FinishApng()) failure = errno;
    if (failure) {
        DropApng();
        AbortPictureFile();
    } else {
        failure = CommitPictureFile(argv[1], 7, time, PngFile, name, sizeof name);
    }
    if (failure) {
        std::printf("failed %d\n", failure);
        return 1;
    }
    std::printf("%s\n", name);
    return 0;
}
