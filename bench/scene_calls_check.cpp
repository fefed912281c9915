// bench_scene_calls_check: replays the generated scene calls into the
// recording GL and compares them, call by call and bit for bit, with a fresh
// recording of each scene. Run after every build of the arrays; a difference
// fails the build, so bench_frame never replays a picture other than the scene's.
#include "gl_recorder.h"
#include "scene_calls.h"
#include "scene_record.h"

#include <cstdio>
#include <string>

int main() {
    int failures = 0;
    for (int scene = 0; scene < SceneCount; scene++) {
        RecordSteadyScene(scene);
        const std::string recorded = GlLogText();
        const size_t calls = GlLog.size();
        GlLogClear();
        ReplaySceneCalls(scene);
        const std::string replayed = GlLogText();
        // The text gives every value with 17 digits: equal text, equal bits.
        const bool same = recorded == replayed && calls == GlLog.size();
        if (!same) {
            std::fprintf(stderr, "scene %d: the replay differs from the scene (%zu calls recorded, %zu replayed)\n",
                         scene, calls, GlLog.size());
            failures++;
        } else {
            std::printf("scene %d: %zu calls replayed as recorded\n", scene, calls);
        }
    }
    return failures ? 1 : 0;
}
