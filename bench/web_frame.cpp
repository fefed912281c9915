// The browser's frame harness (a page, bench_web_frame.html, driven by
// run_web_frame.mjs in headless Chromium): the program's window and GL
// subset drawing each scene 0-12, and in its place the WebGL calls that the
// subset made for that scene's frame, recorded once and replayed from arrays
// by plain WebGL (web_frame.html). Each frame is timed from its start to the
// swap, without the wait for the browser's next frame; scenes and replays
// run in blocks of --frames frames, forward in even rounds and backward in
// odd ones, as bench_frame does.
#include "app/render_window.h"
#include "frame/frame_state.h"
#include "frame/key_table.h"
#include "frame/render_frame.h"
#include "platform/platform.h"
#include "platform/screen.h"
#include "platform/web/gl/gl_subset.h"
#include "scene/scene_table.h"
#include "clock.h"

#include <emscripten.h>

#include <algorithm>
#include <cstdio>
#include <vector>

// Start recording every call on the page's WebGL context; stop and keep
// them as the scene's frame; issue them again.
EM_JS(void, BenchRecordStart, (), { benchRecordStart(); });
EM_JS(int, BenchRecordStop, (int scene), { return benchRecordStop(scene); });
EM_JS(void, BenchReplay, (int scene), { benchReplay(scene); });
EM_JS(int, BenchQuery, (const char* name, int fallback), {
    var value = new URLSearchParams(location.search).get(UTF8ToString(name));
    return value ? Number(value) : fallback;
});
EM_JS(void, BenchDone, (), { benchDone(); });

static bool BenchPump() {
    PlatformMessage message = {};
    while (PlatformPeekMessage(&message)) {
        if (message.message == V_WM_QUIT) return false;
        PlatformDispatchMessage(&message);
    }
    return true;
}

// One presented frame; returns the nanoseconds from its start to the swap.
static int64_t BenchFrame(bool replay, int scene) {
    BenchPump();
    SceneId = scene;
    const int64_t start = NowNs();
    if (replay) {
        BenchReplay(scene);
    } else {
        RenderFrame();
        GlSubsetFlush();
    }
    const int64_t ns = NowNs() - start;
    PlatformSwapBuffers(RenderDevice);
    return ns;
}

struct BenchItem {
    bool replay;
    int scene;
    std::vector<int64_t> roundNs;
};

static double Median(std::vector<double> values) {
    std::sort(values.begin(), values.end());
    const size_t n = values.size();
    return n % 2 ? values[n / 2] : (values[n / 2 - 1] + values[n / 2]) / 2;
}

static int BenchRun(int frames, int rounds) {
    FullscreenFlag = 0;
    if (!OpenRenderWindow("Vendrasso", ScreenWidth, ScreenHeight, 16, FullscreenFlag)) return 1;
    std::vector<BenchItem> items;
    for (int scene = 0; scene < SceneCount; scene++) {
        items.push_back(BenchItem{false, scene, {}});
        items.push_back(BenchItem{true, scene, {}});
    }
    // Warm-up (the JIT, the shaders, the depth test of later frames), then
    // one steady frame of each scene recorded.
    for (int scene = 0; scene < SceneCount; scene++) {
        for (int i = 0; i < 30; i++) BenchFrame(false, scene);
        BenchRecordStart();
        BenchFrame(false, scene);
        std::printf("scene %d: %d WebGL calls in a frame\n", scene, BenchRecordStop(scene));
        for (int i = 0; i < 30; i++) BenchFrame(true, scene);
    }
    for (int round = 0; round < rounds; round++) {
        for (size_t k = 0; k < items.size(); k++) {
            BenchItem& item = items[round % 2 == 0 ? k : items.size() - 1 - k];
            int64_t ns = 0;
            for (int i = 0; i < frames; i++) ns += BenchFrame(item.replay, item.scene);
            item.roundNs.push_back(ns);
        }
    }
    CloseRenderWindow();
    std::printf("\n%d rounds of %d frames per item\n\n"
                "| scene | subset, us per frame | replay, us per frame | replay / subset "
                "| round by round: median | lowest | highest |\n"
                "|---|---:|---:|---:|---:|---:|---:|\n", rounds, frames);
    for (size_t k = 0; k < items.size(); k += 2) {
        const BenchItem& own = items[k];
        const BenchItem& replay = items[k + 1];
        int64_t ownNs = 0, replayNs = 0;
        std::vector<double> ratios;
        for (int r = 0; r < rounds; r++) {
            ownNs += own.roundNs[r], replayNs += replay.roundNs[r];
            ratios.push_back(double(replay.roundNs[r]) / double(own.roundNs[r]));
        }
        const double perFrame = 1e-3 / (double(frames) * rounds);
        std::printf("| %d | %.1f | %.1f | %.3f | %.3f | %.3f | %.3f |\n", own.scene,
                    ownNs * perFrame, replayNs * perFrame, double(replayNs) / double(ownNs),
                    Median(ratios), *std::min_element(ratios.begin(), ratios.end()),
                    *std::max_element(ratios.begin(), ratios.end()));
    }
    return 0;
}

int main() {
    const int status = BenchRun(BenchQuery("frames", 100), BenchQuery("rounds", 6));
    std::fflush(stdout);
    BenchDone();
    return status;
}
