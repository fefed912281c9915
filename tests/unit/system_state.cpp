// Start values of the process-wide state, for test isolation.
#include "system_state.h"

#include "app/shell_state.h"
#include "fake_platform.h"
#include "gl_recorder.h"
#include "scene/scene_state.h"
#include "text/font.h"

#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <sys/stat.h>
#include <unistd.h>

void ResetSystemState() {
    FakeReset();
    GlLogClear();
    ResetShellState();
    ResetSceneState();
    ResetFontState();
}

static void Put16(unsigned char* p, unsigned v) { p[0] = v & 0xFF; p[1] = (v >> 8) & 0xFF; }
static void Put32(unsigned char* p, unsigned v) { Put16(p, v & 0xFFFF); Put16(p + 2, v >> 16); }

std::string EnterWorkDir(bool withFont) {
    char pattern[] = "/tmp/vendrasso-unit-XXXXXX";
    std::string dir = mkdtemp(pattern);
    if (chdir(dir.c_str()) != 0) std::abort();
    if (!withFont) return dir;
    mkdir("data", 0755);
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
