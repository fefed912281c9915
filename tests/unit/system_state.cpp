// Start values of the process-wide state, for test isolation.
#include "system_state.h"

#include "app/shell_state.h"
#include "bmp_file.h"
#include "fake_platform.h"
#include "gl_recorder.h"
#include "frame/frame_reset.h"
#include "save/save_animation.h"
#include "temp_dir.h"
#include "text/font.h"

#include <filesystem>

// Hands each test a known start: one function clears the fakes, the GL log and the program's
// globals, the other moves the process into a fresh directory.
void ResetSystemState() {
    CancelAnimation();
    FakeReset();
    GlLogClear();
    ResetShellState();
    ResetFrameState();
    ResetFontState();
}

std::string EnterWorkDir(bool withFont) {
    std::string dir = MakeTempDir("vendrasso-unit-");
    // The relative paths below resolve against this, so it must come before them.
    std::filesystem::current_path(dir);
    if (!withFont) return dir;
    std::filesystem::create_directory("data");
    // 4 x 4, 24 bits, bottom-up: the stored bytes (blue, green, red) are i * 5.
    Picture picture{4, 4, {}};
    // One pass per pixel, 16 in all; i = 3 gives red 25, green 20, blue 15, and the largest value,
    // 47 * 5 = 235, still fits a byte.
    for (int i = 0; i < 48; i += 3)
        picture.pixels.push_back(Rgb{static_cast<unsigned char>((i + 2) * 5),
                                     static_cast<unsigned char>((i + 1) * 5),
                                     static_cast<unsigned char>(i * 5)});
    WriteFile("data/font.bmp", EncodeBmp(picture, 24));
    return dir;
}
