// The typed curve's star: a drawing farther than CoarseDistance from its
// curve, against distances worked out by hand (or, where marked, by a plain
// model in Python: the chords sampled 400 times, the circle's segments from a
// marching squares of its own, measured exactly as |sqrt(x^2 + y^2) - 2|).
#include "equation/equation_examples.h"
#include "scene/scene_parameters.h"
#include "scene/scene_table.h"
#include "scene/typed_curve_scene.h"

#include <gtest/gtest.h>

#include <string>

namespace {

// The panel's star line for text at n segments (or cells), every letter at 1.
std::string Legend(const char* text, float count) {
    const float ones[EquationLetters] = {1, 1, 1, 1, 1, 1};
    EquationError error;
    EXPECT_EQ(OpenTypedCurve(text, ones, error), 1) << text << ": " << error.message;
    float values[MaxSceneParameters] = {1, 1, 1, 1, 1, 1, count, count};
    SceneTexts texts{};
    SceneTable[TypedCurveScene].describe(values, 0, texts);
    std::string lines;
    for (int i = 0; i < texts.meaningCount; i++) {
        EXPECT_LE(std::string(texts.meaning[i]).size(), 72u) << texts.meaning[i];
        lines += std::string("\n") + texts.meaning[i];
    }
    const std::string last = texts.meaningCount ? texts.meaning[texts.meaningCount - 1] : "";
    if (last.rfind("*: ", 0) == 0) return last;
    EXPECT_EQ(lines.find("*: "), std::string::npos) << lines;
    return "(no legend)";
}

TEST(TypedCurveStray, TheStarMarksADrawingFarFromItsCurve) {
    const struct {
        const char* text;
        float count;
        const char* legend;  // null for none
    } cases[] = {
        // the circle's sagitta 2*(1 - cos(pi/n)): 0.02462 at 20, 0.00395 at 50
        {"x = 2cos(t), y = 2sin(t)", 20, "*: drawn up to 0.025 from the true curve (over 0.01): n too small"},
        {"x = 2cos(t), y = 2sin(t)", 50, nullptr},
        // the same circle in polar form, sampled with the equation's own sine and cosine
        {"r = 2", 20, "*: drawn up to 0.025 from the true curve (over 0.01): n too small"},
        // y = x^2 in 4 chords of slope +-1 and +-3: 0.25 above the outer ones at
        // their middles, 0.25/sqrt(2) = 0.1768 across the inner ones
        {"y = x^2, x = -2 .. 2", 4, "*: drawn up to 0.177 from the true curve (over 0.01): n too small"},
        // a line lies on its chords at any count
        {"y = 2x + 1", 3, nullptr},
        // broken at the pole, not measured across it: 0.0021 beside it (Python)
        {"y = 1/x", 1001, nullptr},
        // not defined beyond +-1: the drawn half circle, 0.0020 at its ends (Python)
        {"y = sqrt(1 - x^2)", 1000, nullptr},
        // the implicit circle at 20 cells (0.4 wide): 0.0201 from it, the
        // interpolated crossings inside it (Python); at 40 cells 0.0050
        {"x^2 + y^2 = 4", 20, "*: drawn up to 0.020 from the true curve (over 0.01): cells too few"},
        {"x^2 + y^2 = 4", 40, nullptr},
        // a line crossed linearly: the crossings lie on it
        {"x + 2y = 1", 20, nullptr},
    };
    for (const auto& c : cases) EXPECT_EQ(Legend(c.text, c.count), c.legend ? c.legend : "(no legend)") << c.text;
}

// The scene's start: the first example at its values, no star.
TEST(TypedCurveStray, TheStartDrawingHasNone) {
    ResetTypedCurve();
    SceneTexts texts{};
    SceneTable[TypedCurveScene].describe(TypedCurveValues(), 0, texts);
    for (int i = 0; i < texts.meaningCount; i++) EXPECT_NE(texts.meaning[i][0], '*') << texts.meaning[i];
    ResetTypedCurve();
}

}  // namespace
