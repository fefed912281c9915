// The frame harness: the real window (the program's backend, SDL2 or Win32,
// and the real GL) drawing, for a fixed number of frames each and in
// alternating order, each scene of the table, the replay of that scene's recorded GL
// calls in its place, and a null frame (clear, camera, overlay, swap; no
// scene), with their frame rates and ratios. With --startup it instead runs
// the program's start (the fullscreen question answered "No" by this flag) up
// to the first presented frame and reports the time since the process was
// spawned.
#include "app/render_window.h"
#include "app/window_proc.h"
#include "frame/explore.h"
#include "frame/trace.h"
#include "frame/fly_camera.h"
#include "frame/frame_clock.h"
#include "frame/frame_state.h"
#include "frame/key_table.h"
#include "frame/overlay.h"
#include "frame/render_frame.h"
#include "platform/platform.h"
#include "platform/screen.h"
#include "scene/scene_draws.h"
#include "scene/scene_parameters.h"
#include "scene/scene_table.h"
#include "clock.h"
#include "scene_calls.h"

#include <GL/gl.h>

#include <unistd.h>

#include <algorithm>
#include <cmath>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <string>
#include <vector>

// Drain the queue as the frame loop does; false once the window was closed.
static bool PumpMessages() {
    PlatformMessage message = {};
    while (PlatformPeekMessage(&message)) {
        if (message.message == V_WM_QUIT) return false;
        PlatformDispatchMessage(&message);
    }
    return true;
}

// What a pass draws between the frame's camera and its overlay.
enum FrameKind {
    ProgramFrame,  // the program's own frame: RenderFrame
    ReplayFrame,   // the scene's recorded GL calls in place of its drawing
    NullFrame,     // nothing: what every frame costs whatever it shows
    ExploreStartFrame,     // RenderFrame in explore mode at the start values, with its panel
    ExploreHeaviestFrame,  // ... with every segment count and whole number at its cap
    TraceFrame,            // RenderFrame in trace mode, paused at the end: every strip whole, cut
                           // and measured, every mechanism, the readout
    ExploreHeaviestTraceFrame,  // both: explore mode at the caps, traced
};

// The scene's values in explore mode: the start values, or with heaviest
// every segment count and whole number (arches, turns) at its cap, and the
// rolling curves of scene 7 over their cap of 20 turns (R / |r| = 60 / 23
// closes after none up to 20). The turns and the arches share their curve's
// segments, so they add no vertex, only length to fill.
static void SetExploreValues(int scene, bool heaviest) {
    const SceneEntry& row = SceneTable[scene];
    for (int32_t i = 0; i < row.parameterCount; i++) {
        const SceneParameter& p = row.parameters[i];
        ChangeExploreValues(scene)[i] = heaviest && p.kind != RealParameter ? p.high : p.start;
    }
    if (!heaviest || row.draw != DrawEpicycloidScene) return;
    for (int32_t curve = 0; curve < 4; curve++) {
        float* c = ChangeExploreValues(scene) + RollingStride * curve;
        c[RollingR] = std::copysign(c[RollingBigR] * 23.0f / 60.0f, c[RollingR]);
    }
}

// One idle pass of the frame loop, presented, with the overlay (and so the
// caption) of scene.
static bool Pass(FrameKind kind, int scene) {
    if (!PumpMessages()) return false;
    SceneId = scene;
    if (kind == TraceFrame || kind == ExploreHeaviestTraceFrame) {
        Trace.on = 1;
        Trace.paused = 1;
        Trace.progress = 1.0;
    }
    if (kind == ExploreStartFrame || kind == ExploreHeaviestFrame || kind == ExploreHeaviestTraceFrame) {
        Explore.on = 1;
        SetExploreValues(scene, kind != ExploreStartFrame);
        RenderFrame();
        Explore.on = 0;
    } else if (kind == ProgramFrame || kind == TraceFrame) {
        RenderFrame();
    } else {
        BeginFrame();
        if (kind == ReplayFrame) ReplaySceneCalls(scene);
        FinishFrame(RecordFrame());
    }
    Trace.on = 0;
    PlatformSwapBuffers(RenderDevice);
    return true;
}

// A pass as above with a clock around the drawing between the camera and the
// overlay: the scene's own drawing on this thread, the GL driver's part in it
// included, or its replay's. Only for that figure; the frame rates come from
// Pass, whose program frame is RenderFrame itself.
static bool TimedDrawingPass(FrameKind kind, int scene, int64_t* drawingNs) {
    if (!PumpMessages()) return false;
    SceneId = scene;
    BeginFrame();
    const int64_t start = NowNs();
    if (kind == ProgramFrame) {
        DrawFrameScene();
    } else {
        ReplaySceneCalls(scene);
    }
    *drawingNs += NowNs() - start;
    FinishFrame(kind == ProgramFrame ? DrawnFrame : RecordFrame());
    PlatformSwapBuffers(RenderDevice);
    return true;
}

// The fonts and nothing else are read relative to the working directory.
static void EnterDataDirectory() {
    if (access("data/font.bmp", R_OK) == 0) return;
    if (chdir(VENDRASSO_SOURCE_DIR) != 0) std::perror(VENDRASSO_SOURCE_DIR);
}

static int RunStartup(int framesAfter) {
    // The parent's monotonic clock when it spawned this process.
    const char* spawned = std::getenv("VENDRASSO_BENCH_T0_NS");
    const int64_t t0 = spawned ? std::atoll(spawned) : NowNs();
    EnterDataDirectory();
    // As AppMain after a "No" to the question: windowed.
    FullscreenFlag = 0;
    if (!OpenRenderWindow("Vendrasso", ScreenWidth, ScreenHeight, 16, FullscreenFlag)) return 1;
    const int64_t opened = NowNs();
    int64_t firstPresented = 0;
    for (int frame = 0; frame == 0 || frame <= framesAfter; frame++) {
        if (!PumpMessages()) break;
        if (ActiveFlag) RenderFrame();
        PlatformSwapBuffers(RenderDevice);
        if (frame == 0) firstPresented = NowNs();
    }
    // Then every other scene for as many frames, so that the peak resident
    // memory the parent reads covers them all.
    for (int scene = 1; scene < SceneCount; scene++)
        for (int frame = 0; frame < framesAfter; frame++)
            if (!Pass(ProgramFrame, scene)) break;
    std::printf("first-frame-ns %lld\nwindow-open-ns %lld\n",
                static_cast<long long>(firstPresented - t0), static_cast<long long>(opened - t0));
    CloseRenderWindow();
    return 0;
}

struct Measured {
    FrameKind kind;
    int scene;
    int64_t frames = 0;
    int64_t ns = 0;
    int64_t drawingNs = 0;  // the drawing section alone, over `frames` x `rounds` timed passes
    int64_t interleavedNs = 0;  // frames alternating with the replay's, over `frames` x `rounds`
    std::vector<int64_t> roundNs = {};  // each round's time, for ratios round by round
};

// The median and range of a scene's per-round rate over its replay's: each
// round's pair ran back to back, so a load change between rounds cancels.
static void RoundRatios(const Measured& own, const Measured& replay, double* median, double* low,
                        double* high) {
    std::vector<double> ratios;
    for (size_t r = 0; r < own.roundNs.size(); r++)
        ratios.push_back(double(replay.roundNs[r]) / double(own.roundNs[r]));
    std::sort(ratios.begin(), ratios.end());
    const size_t n = ratios.size();
    *median = n % 2 ? ratios[n / 2] : (ratios[n / 2 - 1] + ratios[n / 2]) / 2;
    *low = ratios.front();
    *high = ratios.back();
}

// The null frame proper (the gallery's overlay: the readout, no caption),
// then each scene beside its replay and the null frame that prints the same
// caption.
static std::vector<Measured> FrameRateItems(int only) {
    std::vector<Measured> items;
    items.push_back(Measured{NullFrame, 0});
    for (int scene = 0; scene < SceneCount; scene++) {
        if (only != -2 && scene != only) continue;
        items.push_back(Measured{ProgramFrame, scene});
        items.push_back(Measured{ReplayFrame, scene});
        if (scene > 0) items.push_back(Measured{NullFrame, scene});
    }
    return items;
}

// The index of the item of that kind and scene; the null frame proper's when there is none.
static size_t Find(const std::vector<Measured>& items, FrameKind kind, int scene) {
    for (size_t k = 0; k < items.size(); k++)
        if (items[k].kind == kind && items[k].scene == scene) return k;
    return 0;
}

// Every measurement into the items, in the open window; false once the window was closed.
static bool MeasureFrameRates(std::vector<Measured>& items, int frames, int rounds) {
    // Warm-up: every scene once, so caches, the JIT'd shaders and the
    // depth-test state are as in the steady run.
    for (const Measured& item : items)
        for (int i = 0; i < 20; i++)
            if (!Pass(item.kind, item.scene)) return false;

    for (int round = 0; round < rounds; round++) {
        // Forward in even rounds, backward in odd ones: slow drift cancels.
        for (size_t k = 0; k < items.size(); k++) {
            Measured& item = items[round % 2 == 0 ? k : items.size() - 1 - k];
            glFinish();
            const int64_t start = NowNs();
            for (int i = 0; i < frames; i++)
                if (!Pass(item.kind, item.scene)) return false;
            glFinish();
            const int64_t ns = NowNs() - start;
            item.ns += ns;
            item.roundNs.push_back(ns);
            item.frames += frames;
        }
    }
    // Scene and replay frame by frame, which of the pair goes first swapped at
    // every pair: both see the same load from the rest of the machine.
    for (Measured& own : items) {
        if (own.kind != ProgramFrame) continue;
        Measured& replay = items[Find(items, ReplayFrame, own.scene)];
        glFinish();
        for (int i = 0; i < frames * rounds; i++)
            for (int half = 0; half < 2; half++) {
                Measured& item = (i + half) % 2 == 0 ? own : replay;
                const int64_t start = NowNs();
                if (!Pass(item.kind, item.scene)) return false;
                item.interleavedNs += NowNs() - start;
            }
    }
    // The drawing section alone, scene and replay back to back, alternating.
    for (int round = 0; round < rounds; round++)
        for (size_t k = 0; k < items.size(); k++) {
            Measured& item = items[round % 2 == 0 ? k : items.size() - 1 - k];
            if (item.kind == NullFrame) continue;
            for (int i = 0; i < frames; i++)
                if (!TimedDrawingPass(item.kind, item.scene, &item.drawingNs)) return false;
        }
    return true;
}

// The two tables of the measured items.
static void ReportFrameRates(const std::vector<Measured>& items, int frames, int rounds) {
    auto rate = [&](FrameKind kind, int scene) {
        const Measured& item = items[Find(items, kind, scene)];
        return item.frames / (item.ns * 1e-9);
    };
    const double nullRate = rate(NullFrame, 0);
    std::printf("\nnull frame: %.1f frames/s (%lld frames)\n\n", nullRate,
                static_cast<long long>(items[0].frames));
    std::printf("| scene | frames/s | its replay, frames/s | ratio to replay "
                "| round by round: median | lowest | highest | ratio to null frame "
                "| null frame with its caption, frames/s | ratio to that |\n"
                "|---|---:|---:|---:|---:|---:|---:|---:|---:|---:|\n");
    for (const Measured& item : items) {
        if (item.kind != ProgramFrame) continue;
        const double own = rate(ProgramFrame, item.scene);
        const double replay = rate(ReplayFrame, item.scene);
        const double captioned = rate(NullFrame, item.scene);
        double median = 0, low = 0, high = 0;
        RoundRatios(item, items[Find(items, ReplayFrame, item.scene)], &median, &low, &high);
        std::printf("| %d | %.1f | %.1f | %.3f | %.3f | %.3f | %.3f | %.3f | %.1f | %.3f |\n",
                    item.scene, own, replay, own / replay, median, low, high, own / nullRate,
                    captioned, own / captioned);
    }
    // What the scene's drawing costs beyond issuing its calls is our code: the
    // generators, the dispatch and the transforms.
    std::printf("\nscene and replay frame by frame (%d pairs), and the drawing section (camera to "
                "overlay) on the main thread, microseconds per frame\n\n"
                "| scene | frame by frame: frames/s | its replay, frames/s | ratio to replay "
                "| drawing: scene | its replay | difference | difference / the scene's frame |\n"
                "|---|---:|---:|---:|---:|---:|---:|---:|\n", frames * rounds);
    for (const Measured& item : items) {
        if (item.kind != ProgramFrame) continue;
        const Measured& replayItem = items[Find(items, ReplayFrame, item.scene)];
        const double passes = double(frames) * rounds;
        const double own = item.drawingNs / passes / 1e3;
        const double replay = replayItem.drawingNs / passes / 1e3;
        const double frameUs = 1e6 / rate(ProgramFrame, item.scene);
        const double ownRate = passes / (item.interleavedNs * 1e-9);
        const double replayRate = passes / (replayItem.interleavedNs * 1e-9);
        std::printf("| %d | %.1f | %.1f | %.3f | %.1f | %.1f | %.1f | %.2f %% |\n", item.scene,
                    ownRate, replayRate, ownRate / replayRate, own, replay, own - replay,
                    100.0 * (own - replay) / frameUs);
    }
}

static int RunFrameRates(int frames, int rounds, int only) {
    EnterDataDirectory();
    FullscreenFlag = 0;
    if (!OpenRenderWindow("Vendrasso", ScreenWidth, ScreenHeight, 16, FullscreenFlag)) return 1;
    int width = 0, height = 0;
    PlatformGetClientSize(RenderWindow, &width, &height);
    std::printf("GL_VENDOR   %s\nGL_RENDERER %s\nGL_VERSION  %s\nclient area %d x %d\n",
                reinterpret_cast<const char*>(glGetString(GL_VENDOR)),
                reinterpret_cast<const char*>(glGetString(GL_RENDERER)),
                reinterpret_cast<const char*>(glGetString(GL_VERSION)), width, height);
    std::vector<Measured> items = FrameRateItems(only);
    if (!MeasureFrameRates(items, frames, rounds)) return 1;
    CloseRenderWindow();
    ReportFrameRates(items, frames, rounds);
    return 0;
}

// Each scene's frames of kinds (with only, that scene alone, for profiles),
// side by side, forward and backward in turn; their rates into items.
static bool MeasureKinds(std::vector<Measured>& items, std::initializer_list<FrameKind> kinds,
                         int frames, int rounds, int only) {
    EnterDataDirectory();
    FullscreenFlag = 0;
    if (!OpenRenderWindow("Vendrasso", ScreenWidth, ScreenHeight, 16, FullscreenFlag)) return false;
    for (int scene = 0; scene < SceneCount; scene++)
        if (only < 0 || scene == only)
            for (FrameKind kind : kinds) items.push_back(Measured{kind, scene});
    for (const Measured& item : items)
        for (int i = 0; i < 20; i++)
            if (!Pass(item.kind, item.scene)) return false;
    for (int round = 0; round < rounds; round++)
        for (size_t k = 0; k < items.size(); k++) {
            Measured& item = items[round % 2 == 0 ? k : items.size() - 1 - k];
            glFinish();
            const int64_t start = NowNs();
            for (int i = 0; i < frames; i++)
                if (!Pass(item.kind, item.scene)) return false;
            glFinish();
            item.ns += NowNs() - start;
            item.frames += frames;
        }
    CloseRenderWindow();
    return true;
}

static double Rate(const Measured& item) { return item.frames / (item.ns * 1e-9); }

// Explore mode's cost: each scene off, on at its start values and on with its
// segment counts and whole numbers at their caps, against the slowest scene off.
static int RunExploreRates(int frames, int rounds, int only) {
    std::vector<Measured> items;
    if (!MeasureKinds(items, {ProgramFrame, ExploreStartFrame, ExploreHeaviestFrame}, frames, rounds, only))
        return 1;
    auto rate = Rate;
    double slowest = 0;
    for (const Measured& item : items)
        if (item.kind == ProgramFrame && (slowest == 0 || rate(item) < slowest)) slowest = rate(item);
    std::printf("slowest scene, mode off: %.1f frames/s\n\n"
                "| scene | off, frames/s | explore at start, frames/s | explore at the caps, frames/s "
                "| caps / slowest off |\n|---|---:|---:|---:|---:|\n", slowest);
    for (size_t k = 0; k + 2 < items.size(); k += 3)
        std::printf("| %d | %.1f | %.1f | %.1f | %.3f |\n", items[k].scene, rate(items[k]),
                    rate(items[k + 1]), rate(items[k + 2]), rate(items[k + 2]) / slowest);
    return 0;
}

// Trace mode's cost: each scene without and with it, and explore mode's
// heaviest values without and with it.
static int RunTraceRates(int frames, int rounds, int only) {
    std::vector<Measured> items;
    if (!MeasureKinds(items, {ProgramFrame, TraceFrame, ExploreHeaviestFrame, ExploreHeaviestTraceFrame},
                      frames, rounds, only))
        return 1;
    std::printf("| scene | off, frames/s | traced, frames/s | traced / off | explore at the caps, frames/s "
                "| traced, frames/s | traced / off |\n|---|---:|---:|---:|---:|---:|---:|\n");
    for (size_t k = 0; k + 3 < items.size(); k += 4)
        std::printf("| %d | %.1f | %.1f | %.3f | %.1f | %.1f | %.3f |\n", items[k].scene, Rate(items[k]),
                    Rate(items[k + 1]), Rate(items[k + 1]) / Rate(items[k]), Rate(items[k + 2]),
                    Rate(items[k + 3]), Rate(items[k + 3]) / Rate(items[k + 2]));
    return 0;
}

int main(int argc, char** argv) {
    int frames = 200, rounds = 4, framesAfter = 60;
    int only = -2;  // -2: every scene; 0 to SceneCount - 1: that scene alone beside the null frames (for profiles)
    bool startup = false, explore = false, trace = false;
    for (int i = 1; i < argc; i++) {
        const std::string arg = argv[i];
        if (arg == "--startup") startup = true;
        else if (arg == "--explore") explore = true;
        else if (arg == "--trace") trace = true;
        else if (arg == "--frames" && i + 1 < argc) frames = std::atoi(argv[++i]);
        else if (arg == "--rounds" && i + 1 < argc) rounds = std::atoi(argv[++i]);
        else if (arg == "--frames-after" && i + 1 < argc) framesAfter = std::atoi(argv[++i]);
        else if (arg == "--only" && i + 1 < argc) only = std::atoi(argv[++i]);
        else {
            std::fprintf(stderr,
                         "usage: %s [--frames N] [--rounds R] [--only SCENE] [--explore | --trace] | --startup [--frames-after N]\n",
                         argv[0]);
            return 2;
        }
    }
    std::setvbuf(stdout, nullptr, _IOLBF, 0);
    if (explore) return RunExploreRates(frames, rounds, only);
    if (trace) return RunTraceRates(frames, rounds, only);
    return startup ? RunStartup(framesAfter) : RunFrameRates(frames, rounds, only);
}
