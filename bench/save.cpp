// One save of each kind in the real window (SDL2, Mesa): for scenes 0, 2 and
// 12, the frames before a save, the save itself (F12 or Shift+F12 handled as
// the frame loop does, between drawing and presenting) and the frames after,
// each timed; the pictures go to a fresh folder under /tmp, removed afterwards.
#include "app/render_window.h"
#include "app/window_proc.h"
#include "frame/frame_state.h"
#include "frame/key_table.h"
#include "frame/render_frame.h"
#include "platform/platform.h"
#include "platform/screen.h"
#include "save/save_picture.h"
#include "clock.h"

#include <unistd.h>

#include <algorithm>
#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <string>
#include <vector>

static void PumpMessages() {
    PlatformMessage message = {};
    while (PlatformPeekMessage(&message))
        if (message.message != V_WM_QUIT) PlatformDispatchMessage(&message);
}

// One idle pass, presented; the nanoseconds of the save within it in *save.
static int64_t Pass(bool save, bool svg, int64_t* saveNs) {
    PumpMessages();
    int64_t start = NowNs();
    RenderFrame();
    if (save) {
        KeyTable[V_VK_SHIFT] = svg;
        CountKeyDown(V_VK_F12, false);
        KeyTable[V_VK_SHIFT] = 0;
        int64_t before = NowNs();
        SavePictureOnKey();
        *saveNs = NowNs() - before;
    }
    PlatformSwapBuffers(RenderDevice);
    return NowNs() - start;
}

static double MedianMs(std::vector<int64_t> ns) {
    std::sort(ns.begin(), ns.end());
    return ns[ns.size() / 2] / 1e6;
}

int main() {
    if (access("data/font.bmp", R_OK) != 0 && chdir(VENDRASSO_SOURCE_DIR) != 0) return 1;
    char folder[] = "/tmp/vendrasso-bench-save-XXXXXX";
    if (!mkdtemp(folder)) return 1;
    setenv("XDG_PICTURES_DIR", folder, 1);
    FullscreenFlag = 0;
    if (!OpenRenderWindow("Vendrasso", ScreenWidth, ScreenHeight, 16, FullscreenFlag)) return 1;
    const int frames = 200, saves = 5;
    std::printf("scene kind  save-ms(median of %d)  frame-ms before  after\n", saves);
    for (int scene : {0, 2, 12}) {
        SceneId = scene;
        for (bool svg : {false, true}) {
            std::vector<int64_t> saveNs, before, after;
            for (int round = 0; round < saves; round++) {
                int64_t ns = 0;
                for (int i = 0; i < frames; i++) before.push_back(Pass(false, false, &ns));
                Pass(true, svg, &ns);
                saveNs.push_back(ns);
                for (int i = 0; i < frames; i++) after.push_back(Pass(false, false, &ns));
            }
            std::printf("%5d %s  %8.2f  %8.3f  %8.3f\n", scene, svg ? "svg" : "png",
                        MedianMs(saveNs), MedianMs(before), MedianMs(after));
        }
    }
    CloseRenderWindow();
    std::printf("files written: %zu\n",
                size_t(std::distance(std::filesystem::directory_iterator(folder),
                                     std::filesystem::directory_iterator())));
    std::filesystem::remove_all(folder);
    return 0;
}
