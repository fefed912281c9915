// Start values of the process-wide state, for test isolation.
#include "system_state.h"

#include "app/render_window.h"
#include "app/window_proc.h"
#include "fake_platform.h"
#include "gl_recorder.h"
#include "scene/fly_camera.h"
#include "scene/frame_clock.h"
#include "scene/key_table.h"
#include "scene/render_frame.h"
#include "temp_dir.h"

#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <filesystem>

void ResetSystemState() {
    FakeReset();
    GlLogClear();
    std::memset(KeyTable, 0, sizeof KeyTable);
    ActiveFlag = 1;
    FullscreenFlag = 1;
    RenderWindow = nullptr;
    RenderDevice = nullptr;
    RenderContext = nullptr;
    FlyCamera = FlyCameraState{0.0f, 0.0f, 0.0f, 0.0f, 7.0f};
    CursorPointX = CursorPointY = 0;
    ProgramClock = FrameClock{};
    FrameRate = 0.0f;
    SceneId = 0;
    SpinAngle = 0.0f;
}

static void Put16(unsigned char* p, unsigned v) { p[0] = v & 0xFF; p[1] = (v >> 8) & 0xFF; }
static void Put32(unsigned char* p, unsigned v) { Put16(p, v & 0xFFFF); Put16(p + 2, v >> 16); }

std::string EnterWorkDir(bool withFont) {
    std::string dir = MakeTempDir("vendrasso-unit-");
    std::filesystem::current_path(dir);
    if (!withFont) return dir;
    std::filesystem::create_directory("data");
    // 4 x 4, 24 bits, bottom-up, 40-byte header: rows of 12 bytes need no padding.
    unsigned char file[54 + 48] = {};
    file[0] = 'B';
    file[1] = 'M';
    Put32(file + 2, sizeof file);
    Put32(file + 10, 54);
    Put32(file + 14, 40);
    Put32(file + 18, 4);
    Put32(file + 22, 4);
    Put16(file + 26, 1);
    Put16(file + 28, 24);
    Put32(file + 34, 48);
    for (int i = 0; i < 48; i++) file[54 + i] = static_cast<unsigned char>(i * 5);
    FILE* f = std::fopen("data/font.bmp", "wb");
    std::fwrite(file, 1, sizeof file, f);
    std::fclose(f);
    return dir;
}
