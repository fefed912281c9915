// The animated save's frame rate: the fewest frames a second of 10, 20, 25,
// 40 and 50 (the way a whole number of frames, at most 480) at which no mechanism turns
// more than 30 degrees a frame, else the fastest, told as too fast. Every
// count below is worked by hand from the scene's values and that rule.
#include "save/animation_rate.h"
#include "scene/scene_parameters.h"
#include "scene/scene_table.h"

#include <gtest/gtest.h>

#include <cstring>

namespace {

FrameRecord RecordOf(int32_t scene, float* values) {
    std::memcpy(values, SceneStartValues.values[scene], sizeof SceneStartValues.values[scene]);
    FrameRecord record = {};
    record.scene = scene;
    record.drawing.values = values;
    return record;
}

TEST(AnimationRate, TheFewestFramesThatKeepEveryTurnWithin30Degrees) {
    const struct {
        const char* what;
        int32_t scene;
        int32_t parameter;  // one value changed from the start's, or -1
        float value;
        double period;
        int perSecond, steps, hold;
        double turn;
        int tooFast;
    } cases[] = {
        // 15 turns of the ray, 5400 degrees: 180 frames of 30 in 6 s would
        // do, 30 a second; 40 gives 240 of 22.5.
        {"spiral, 6 s", 11, -1, 0, 6.0, 40, 240, 20, 22.5, 0},
        // 120 a second would be needed; at 50, 75 frames of 72 degrees.
        {"spiral, 1.5 s", 11, -1, 0, 1.5, 50, 75, 25, 72.0, 1},
        {"spinning spiral, 3 s: 150 frames of 36", 12, -1, 0, 3.0, 50, 150, 25, 36.0, 1},
        // 180 frames are needed, 480 come at the slowest rate.
        {"spiral, 48 s", 11, -1, 0, 48.0, 10, 480, 5, 11.25, 0},
        // 50 turns, 18000 degrees, need 600 frames: 480 at most, 40 a second.
        {"spiral of 50 turns, 12 s", 11, SpiralTurns, 50.0f, 12.0, 40, 480, 20, 37.5, 1},
        // The radius's one turn: 12 frames would do, 10 a second gives 60.
        {"circle, 6 s", 2, -1, 0, 6.0, 10, 60, 5, 6.0, 0},
        {"circle, 1.5 s", 2, -1, 0, 1.5, 10, 15, 5, 24.0, 0},
        // The fourth rolling circle: R / r = 10 closes after one turn, and it
        // spins (2.2 + 0.22) / 0.22 = 11 times in it: 3960 degrees, 132
        // frames, 22 a second; 25 gives 150 of 26.4, and round(12.5) = 13 held.
        {"rolling circles, 6 s", 7, -1, 0, 6.0, 25, 150, 13, 26.4, 0},
        // Three arches, three turns of the rolling circle: 1080 degrees, 36
        // frames, 24 a second; 25 makes 37.5 frames of 1.5 s, so 40: 60 of 18.
        {"three arches, 1.5 s", 6, CycloidArches, 3.0f, 1.5, 40, 60, 20, 18.0, 0},
        // The string's 12 rad, 687.5 degrees: 23 frames; 20 a second gives 30.
        {"involute, 1.5 s", 8, -1, 0, 1.5, 20, 30, 10, 12.0 * 180.0 / 3.14159265358979323846 / 30.0, 0},
        // Segments to the foci count as no turn: the slowest rate.
        {"hyperbola, 1.5 s", 5, -1, 0, 1.5, 10, 15, 5, 0.0, 0},
        // The gallery's spiral of 8 turns, 2880 degrees: 96 frames in 6 s
        // would do, 16 a second; 20 gives 120 of 24.
        {"gallery, 6 s", 0, -1, 0, 6.0, 20, 120, 10, 24.0, 0},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        float values[MaxSceneParameters];
        FrameRecord record = RecordOf(c.scene, values);
        if (c.parameter >= 0) values[c.parameter] = c.value;
        const AnimationRate rate = ChooseAnimationRate(MechanismTurn(record), c.period);
        EXPECT_EQ(rate.perSecond, c.perSecond);
        EXPECT_EQ(rate.steps, c.steps);
        EXPECT_EQ(rate.hold, c.hold);
        EXPECT_NEAR(rate.turn, c.turn, 1e-5);
        EXPECT_EQ(rate.tooFast, c.tooFast);
    }
}

}  // namespace
