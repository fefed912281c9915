// The explore panel's sentences against cases worked out by hand (or, for the
// arch lengths, by Simpson's rule here): each scene's rules, the numbers as
// written, plurals, the view hint at the edges of the start camera's view.
#include "frame/explore.h"
#include "scene/explore_texts.h"
#include "scene/rolling_closure.h"
#include "scene/scene_parameters.h"
#include "scene/scene_table.h"
#include "scene/typed_curve_scene.h"

#include <gtest/gtest.h>

#include <cmath>
#include <cstdlib>
#include <string>
#include <vector>

namespace {

// Compared as a whole line by Says, so it has to match the scene's own wording character for
// character; a change to one without the other makes the cases that expect the hint fail.
const char* const ViewHint = "no curve in view from the start camera (R): fly back with Down to see it";

// The lines are copied into strings here so that a case can compare a whole list with == and print
// it when it fails.
struct Texts {
    std::string equation;
    std::vector<std::string> meaning;
};

// Takes the values by copy and pads them with zeros, because describe gets a bare pointer with no
// length and a case lists just the values its scene uses. The index in selected tells describe
// which value is marked; with 0 it is the scene's first.
Texts Describe(int32_t scene, std::vector<float> values, int32_t selected = 0) {
    values.resize(MaxSceneParameters, 0.0f);
    // Value-initialised, so the count of meanings is 0 and not garbage before describe fills the
    // struct.
    SceneTexts texts{};
    SceneTable[scene].describe(values.data(), selected, texts);
    Texts result{texts.equation, {}};
    // meaningCount, not the size of the array, says how many lines the scene wrote.
    for (int i = 0; i < texts.meaningCount; i++) result.meaning.push_back(texts.meaning[i]);
    return result;
}

// Matches a complete line, not a part of one, so a hint with other text around it counts as
// absent.
bool Says(const Texts& texts, const std::string& line) {
    for (const std::string& meaning : texts.meaning)
        if (meaning == line) return true;
    return false;
}

// The equation comes first, then one meaning a line; used for failure messages, where a case's
// numbers alone would not show what the panel said.
std::string All(const Texts& texts) {
    std::string all = texts.equation;
    for (const std::string& meaning : texts.meaning) all += "\n" + meaning;
    return all;
}

// Every line in the font's ASCII, within 72 columns, at most 6 meanings, no "-0.000".
void ExpectReadable(const Texts& texts) {
    // The equation joins the list for the per-line checks, but the limit of 6 is taken from
    // texts.meaning, so the equation does not count towards it.
    std::vector<std::string> lines = texts.meaning;
    lines.push_back(texts.equation);
    EXPECT_LE(texts.meaning.size(), 6u) << All(texts);
    for (const std::string& line : lines) {
        EXPECT_LE(line.size(), 72u) << line;
        // A tab, a line break or a byte of a UTF-8 character fails here; bytes above 127 fail
        // whether char is signed (they are below 33) or unsigned (they are above 126).
        for (char c : line) EXPECT_TRUE(c == ' ' || (c >= 33 && c <= 126)) << line;
        // A substring search, so it also rejects a longer decimal such as -0.0004, not just a
        // rounded zero that kept its sign.
        EXPECT_EQ(line.find("-0.000"), std::string::npos) << line;
        // A sum has to turn the sign of a negative term into its operator: 0.500 less 0.300 is
        // written with one minus, never as "+ -0.300".
        EXPECT_EQ(line.find("+ -"), std::string::npos) << line;
        EXPECT_EQ(line.find("- -"), std::string::npos) << line;
    }
}

// The star's legend line, whichever distance it names.
std::string Legend(const Texts& texts) {
    for (const std::string& meaning : texts.meaning)
        if (meaning.rfind("*: drawn up to ", 0) == 0 && meaning.find(" from the true curve (over 0.01): n too small") != std::string::npos)
            return meaning;
    return "(no legend)";
}

// Scene 7 with curve 1 as given and the other three as at the start.
std::vector<float> RollingValues(float r, float R, float d, float n) {
    return {r, R, d, n, -0.2f, 1.2f, 0.5f, 100, 0.2f, 1.4f, 1.8f, 150, 0.22f, 2.2f, 0.5f, 100};
}
Texts Rolling(float r, float R, float d, float n) { return Describe(7, RollingValues(r, R, d, n)); }

// A line of a scene's texts at its values: the equation (line -1) or a meaning.
struct LineCase {
    int32_t scene;
    std::vector<float> values;
    int line;
    const char* text;
};

void ExpectLines(const LineCase* cases, size_t count) {
    for (size_t i = 0; i < count; i++) {
        const LineCase& c = cases[i];
        const Texts texts = Describe(c.scene, c.values);
        SCOPED_TRACE(All(texts));
        if (c.line < 0)
            EXPECT_EQ(texts.equation, c.text);
        else if (size_t(c.line) < texts.meaning.size())
            EXPECT_EQ(texts.meaning[size_t(c.line)], c.text);
        else
            ADD_FAILURE() << "no line " << c.line << " for " << c.text;
        ExpectReadable(texts);
    }
}

}  // namespace

TEST(ExploreTexts, ValuesAreShortestDecimalsAndDerivedNumbersHaveFixedDigits) {
    const struct {
        float r;
        const char* equation;
        const char* meaning;
    } cases[] = {
        {1.0f, "x = 1*cos(t), y = 1*sin(t)", "radius 1: circumference 6.283 (2*pi*r), area 3.142 (pi*r^2)"},
        // 5 less 10 of its float steps (4.77e-7 each): 4.9999976 is the shortest decimal that rounds to it
        {4.99999762f, "x = 4.9999976*cos(t), y = 4.9999976*sin(t)",
         "radius 4.9999976: circumference 31.416 (2*pi*r), area 78.540 (pi*r^2)"},
        {0.3f, "x = 0.3*cos(t), y = 0.3*sin(t)", "radius 0.3: circumference 1.885 (2*pi*r), area 0.283 (pi*r^2)"},
    };
    for (const auto& c : cases) {
        const Texts texts = Describe(2, {c.r, 50});
        EXPECT_EQ(texts.equation, c.equation);
        EXPECT_EQ(texts.meaning.at(0), c.meaning);
        ExpectReadable(texts);
    }
    // Small and large values are written out in full.
    EXPECT_EQ(Describe(6, {1, 0.00001f, 3, 0.0123f, 5000, 1}).equation,
              "x = 1*(t - d*sin t), y = 1*(1 - d*cos t); d = 0.00001, 3, 0.0123");
    EXPECT_EQ(Describe(9, {0.1f, -100, 1000, 20000}).equation,
              "(x^2 + y^2)^2 = 2*0.1^2*(x^2 - y^2), t from -100 to 1000");
    // A signed zero is written as 0, and a term's sign is written once.
    Texts zero = Describe(4, {-0.0f, 2, -2, 50});
    EXPECT_EQ(zero.equation, "y = 0*x^2, x from 2 to -2");
    EXPECT_EQ(zero.meaning.at(0), "a = 0: a straight line, y = 0 (no focus)");
    Texts point = Rolling(-0.3f, 0.3f, 0.0f, 100);
    EXPECT_EQ(point.equation, "1: x = 0*cos(t) + 0*cos(0*t), y the same with sin");
    EXPECT_EQ(Describe(10, {1, 100, -0.7f, 1}).meaning.at(1), "asymptote x + y + 1 = 0, which the arms near as t nears -1");
    ExpectReadable(point);
}

TEST(ExploreTexts, TheConicsSayWhatTheyAre) {
    const struct {
        int32_t scene;
        std::vector<float> values;
        const char* equation;
        std::vector<std::string> meaning;
    } cases[] = {
        {3, {2.5f, 2.5f, 50}, "x = 2.5*cos(t), y = 2.5*sin(t)",
         {"a = b: a circle of radius 2.5, e = 0, its one focus at the centre"}},
        // e = sqrt(8/9) = 0.9428, c = 3e = sqrt(8) = 2.8284
        {3, {3, 1, 50}, "x = 3*cos(t), y = 1*sin(t)",
         {"e = sqrt(1 - (1/3)^2) = 0.943", "foci (+-2.828, 0), on the longer axis"}},
        // e = sqrt(3/4) = 0.8660, c = sqrt(3) = 1.7321
        {3, {1, 2, 50}, "x = 1*cos(t), y = 2*sin(t)",
         {"e = sqrt(1 - (1/2)^2) = 0.866", "foci (0, +-1.732), on the longer axis"}},
        // 1.0000007 is 1 and 6 float steps: e = sqrt(1 - 1/a^2) = 0.0012, true of that float
        {3, {1.00000072f, 1, 50}, "x = 1.0000007*cos(t), y = 1*sin(t)",
         {"e = sqrt(1 - (1/1.0000007)^2) = 0.001", "foci (+-0.001, 0), on the longer axis"}},
        {4, {0, 2, -2, 50}, "y = 0*x^2, x from 2 to -2",
         {"a = 0: a straight line, y = 0 (no focus)", "drawn and traced from x = -2 up to 2, the lower end first",
          "in its own frame; the scene draws it 2 lower, its vertex at (0, -2)"}},
        // 1/(4a) = 1/(-2) = -0.5
        {4, {-0.5f, 2, -2, 50}, "y = -0.5*x^2, x from 2 to -2",
         {"opens downwards; focus (0, -0.500) = (0, 1/(4a)), directrix y = 0.500",
          "drawn and traced from x = -2 up to 2, the lower end first", "in its own frame; the scene draws it 2 lower, its vertex at (0, -2)"}},
        {4, {2, 1, 1, 50}, "y = 2*x^2, x from 1 to 1",
         {"opens upwards; focus (0, 0.125) = (0, 1/(4a)), directrix y = -0.125",
          "x from = x to: the arc is a single point",
          "in its own frame; the scene draws it 2 lower, its vertex at (0, -2)"}},
        // c = sqrt(1 + 1) = 1.4142
        {5, {1, 1, -2.5f, 2.5f, 20}, "x = 1/cos(t), y = 1*tan(t), x from -2.5 to 2.5",
         {"asymptotes y = +-(b/a)*x = +-1.000*x", "e = sqrt(1 + (b/a)^2) = 1.414; foci (+-1.414, 0)",
          "both branches, each from its vertex (+-1, 0) out"}},
        // b/a = 0.5, e = sqrt(1.25) = 1.1180, c = sqrt(5) = 2.2361
        {5, {2, 1, 0, 3, 20}, "x = 2/cos(t), y = 1*tan(t), x from 0 to 3",
         {"asymptotes y = +-(b/a)*x = +-0.500*x", "e = sqrt(1 + (b/a)^2) = 1.118; foci (+-2.236, 0)",
          "only the right branch (the left one needs x below -2)"}},
        // x to = a exactly draws no right branch
        {5, {1, 1, -1, 1, 20}, "x = 1/cos(t), y = 1*tan(t), x from -1 to 1",
         {"asymptotes y = +-(b/a)*x = +-1.000*x", "e = sqrt(1 + (b/a)^2) = 1.414; foci (+-1.414, 0)",
          "no branch: x from -1 to 1 does not pass the vertices (+-1, 0)"}},
    };
    for (const auto& c : cases) {
        const Texts texts = Describe(c.scene, c.values);
        EXPECT_EQ(texts.equation, c.equation);
        EXPECT_EQ(texts.meaning, c.meaning) << All(texts);
        ExpectReadable(texts);
    }
}

TEST(ExploreTexts, ACycloidsArchIsTwoPiRWideAndItsLengthIsTheIntegral) {
    // Simpson's rule over one turn of r*sqrt(1 + d^2 - 2*d*cos t).
    auto simpson = [](double r, double d) {
        const int n = 200000;
        const double h = 2 * M_PI / n;
        double sum = 0.0;
        for (int i = 0; i <= n; i++) {
            const double f = r * std::sqrt(1 + d * d - 2 * d * std::cos(i * h));
            sum += (i == 0 || i == n ? 1 : i % 2 ? 4 : 2) * f;
        }
        return sum * h / 3;
    };
    for (double r : {0.1, 1.0, 3.0})
        for (double d : {0.0, 0.4, 0.9, 0.99, 1.0, 1.01, 1.1, 1.6, 3.0})
            EXPECT_NEAR(CycloidArchLength(r, d), simpson(r, d), 1e-6 * r) << r << " " << d;
    const struct {
        std::vector<float> values;
        std::vector<std::string> meaning;
    } cases[] = {
        {{1, 1, 1.6f, 0.4f, 40, 1},
         {"d1 common, d2 prolate, d3 curtate", "1 arch, 6.283 wide (2*pi*r)",
          "an arch's length: 8.0000 (8*r), 11.0616, 6.5371"}},
        // d = 0: the centre's path, 2*pi*r long; 8 * 0.5 = 4. 40 segments for 3
        // arches leave d = 2's loops 0.0276 from their chords (dense sampling in Python)
        {{0.5f, 0, 1, 2, 40, 3},
         {"d1 a line, d2 common, d3 prolate", "3 arches, each 3.142 wide (2*pi*r)",
          "an arch's length: 3.1416, 4.0000 (8*r), 6.6824",
          "*: drawn up to 0.028 from the true curve (over 0.01): n too small"}},
    };
    for (const auto& c : cases) {
        const Texts texts = Describe(6, c.values);
        EXPECT_EQ(texts.meaning, c.meaning) << All(texts);
        ExpectReadable(texts);
    }
    EXPECT_EQ(Describe(6, {0.5f, 0, 1, 2, 40, 3}).equation, "x = 0.5*(t - d*sin t), y = 0.5*(1 - d*cos t); d = 0, 1, 2");
}

TEST(ExploreTexts, TheRollingCurvesCloseCountAndAreNamed) {
    const struct {
        float r, R, d, n;
        const char* line;
    } cases[] = {
        {-0.1f, 0.6f, 3.0f, 100, "1 inside R/|r| = 6: 6 loops, closes after 1 turn"},
        // the README's picture: 0.6/0.08 = 15/2; 100 segments stray 0.0140 from it, 120 0.0091
        {-0.08f, 0.6f, 2.0f, 100, "1 inside R/|r| = 15/2: 15 loops, closes after 2 turns *"},
        {-0.08f, 0.6f, 2.0f, 120, "1 inside R/|r| = 15/2: 15 loops, closes after 2 turns"},
        // 2.2f / 0.01f is 220.0000097: 220 within the tolerance
        {-0.01f, 2.2f, 0.5f, 100, "1 inside R/|r| = 220: no cusps or loops, closes after 1 turn"},
        // cusps 0.02 across drawn with 4.5 segments each: 0.0023 from the curve
        {-0.01f, 2.2f, 1.0f, 1000, "1 inside R/|r| = 220: 220 cusps, closes after 1 turn"},
        {0.2f, 1.0f, 0.5f, 100, "1 outside R/|r| = 5: no cusps or loops, closes after 1 turn"},
        {0.2f, 1.4f, 1.8f, 150, "1 outside R/|r| = 7: 7 loops, closes after 1 turn"},
        {-0.1f, 0.6f, 1.0f, 47, "1 inside R/|r| = 6: 6 cusps, closes after 1 turn"},
        // 8 segments for 6 cusps: 0.5*e^(it) + 0.1*e^(-5it) 0.097 from its chords
        {-0.1f, 0.6f, 1.0f, 8, "1 inside R/|r| = 6: 6 cusps, closes after 1 turn *"},
        // inside, R = 2|r|: x = |r|(1 + d) cos t, y = |r|(1 - d) sin t
        {-0.5f, 1.0f, 2.0f, 100, "1 inside R/|r| = 2: an ellipse, semi-axes 1.500 and 0.500"},
        {-0.5f, 1.0f, 0.4f, 100, "1 inside R/|r| = 2: an ellipse, semi-axes 0.700 and 0.300"},
        {-0.5f, 1.0f, 1.0f, 100, "1 inside R/|r| = 2: a segment 2.000 long (4*|r|)"},
        // inside, R = |r|: the centre stays at the origin, the point at d*|r|
        {-0.5f, 0.5f, 1.0f, 100, "1 inside R/|r| = 1: a single point, (0.500, 0)"},
        {0.2f, 1.4f, 0.0f, 100, "1 outside R/|r| = 7, d = 0: a circle of radius 1.600"},
        {-0.2f, 1.4f, 0.0f, 100, "1 inside R/|r| = 7, d = 0: a circle of radius 1.200"},
        {0.5f, 0.5f, 1.0f, 100, "1 outside R/|r| = 1: a cardioid, 1 cusp, closes after 1 turn"},
        {0.5f, 1.0f, 1.0f, 100, "1 outside R/|r| = 2: a nephroid, 2 cusps, closes after 1 turn"},
        {-0.5f, 1.5f, 1.0f, 100, "1 inside R/|r| = 3: a deltoid, 3 cusps, closes after 1 turn"},
        {-0.25f, 1.0f, 1.0f, 100, "1 inside R/|r| = 4: an astroid, 4 cusps, closes after 1 turn"},
        // the same curves rolled the other way round (R - |r| in place of |r|)
        {-1.0f, 1.5f, 1.0f, 100, "1 inside R/|r| = 3/2: a deltoid, 3 cusps, closes after 2 turns"},
        {-0.75f, 1.0f, 1.0f, 100, "1 inside R/|r| = 4/3: an astroid, 4 cusps, closes after 3 turns"},
        {-1.0f, 0.5f, 1.0f, 100, "1 around R/|r| = 1/2: a cardioid, 1 cusp, closes after 2 turns"},
        {0.5f, 1.5f, 1.0f, 100, "1 outside R/|r| = 3: 3 cusps, closes after 1 turn"},
        // inside with R < 2|r|, the loops open below d = 1: 0.5*e^it + 2*e^(-it/2) has a
        // speed of at least 1 - 0.5, no loop; 0.5*e^it + 0.7*e^(-it/2) has 3
        {-1.0f, 1.5f, 2.0f, 100, "1 inside R/|r| = 3/2: no cusps or loops, closes after 2 turns"},
        {-1.0f, 1.5f, 0.7f, 100, "1 inside R/|r| = 3/2: 3 loops, closes after 2 turns"},
        // 0.99/0.7 = 99/70: no q up to 20; cusps at multiples of 70/99 turns in 20
        // turns: 29; 100 segments over 20 turns stray 0.654 from the curve at d = 0.5
        {0.7f, 0.99f, 1.0f, 100, "1 outside R/|r| = 99/70: 29 cusps in 20 of its 70 turns *"},
        {0.7f, 0.99f, 0.5f, 100, "1 outside R/|r| = 99/70: no cusps or loops in 20 of its 70 turns *"},
        {0.7f, 0.99f, 0.5f, 2000, "1 outside R/|r| = 99/70: no cusps or loops in 20 of its 70 turns"},
    };
    for (const auto& c : cases) {
        const Texts texts = Rolling(c.r, c.R, c.d, c.n);
        SCOPED_TRACE(c.line);
        ASSERT_GE(texts.meaning.size(), 4u);
        EXPECT_EQ(texts.meaning[0], c.line);
        EXPECT_EQ(texts.meaning[1], "2 inside R/|r| = 6: no cusps or loops, closes after 1 turn");
        EXPECT_EQ(texts.meaning[2], "3 outside R/|r| = 7: 7 loops, closes after 1 turn");
        EXPECT_EQ(texts.meaning[3], "4 outside R/|r| = 10: no cusps or loops, closes after 1 turn");
        const bool starred = std::string(c.line).back() == '*';
        EXPECT_EQ(Says(texts, Legend(texts)), starred);
        ExpectReadable(texts);
    }
    // The selected curve's equation: x = (R + r)*cos t - d*r*cos((R + r)/r*t).
    std::vector<float> start = {-0.1f, 0.6f, 3.0f, 100, -0.2f, 1.2f, 0.5f, 100,
                                0.2f,  1.4f, 1.8f, 150, 0.22f, 2.2f, 0.5f, 100};
    EXPECT_EQ(Describe(7, start, RollingR).equation, "1: x = 0.5*cos(t) + 0.3*cos(-5*t), y the same with sin");
    EXPECT_EQ(Describe(7, start, 2 * RollingStride + RollingD).equation,
              "3: x = 1.6*cos(t) - 0.36*cos(8*t), y the same with sin");
}

// ClosingTurns returns q, the turns until the curve closes, and stores p, with the ratio taken as
// p/q; 0 means that no fraction fits. The tolerance is relative and has to absorb the error of
// dividing two floats, as in the first call, yet not merge two different ratios.
TEST(ExploreTexts, ClosingTurnsJudgesTheRatioWithinOneMillionth) {
    long p = 0;
    EXPECT_EQ(ClosingTurns(double(2.2f) / double(0.01f), &p), 1);
    EXPECT_EQ(p, 220);
    EXPECT_EQ(ClosingTurns(double(0.6f) / double(0.08f), &p), 2);
    EXPECT_EQ(p, 15);
    EXPECT_EQ(ClosingTurns(500.0 * (1 + 0.9e-6), &p), 1) << "within a millionth of 500";
    // Just past the tolerance: 500 * 1.1e-6 is 0.00055 away from 500, and no other fraction with a
    // small q is nearer, so the curve counts as open.
    EXPECT_EQ(ClosingTurns(500.0 * (1 + 1.1e-6), &p), 0);
    // Two ratios of grid values as near as they come (2.001/1 and 2/1) stay apart.
    EXPECT_EQ(ClosingTurns(2.001, &p), 0);
    // The largest q that is still accepted, 20, with a fraction that cannot be reduced.
    EXPECT_EQ(ClosingTurns(19.0 / 20.0, &p), 20);
    EXPECT_EQ(p, 19);
}

// The last value picks the curve: 0 has t*cos t added in y, 1 has it subtracted, and just the
// second is an involute.
TEST(ExploreTexts, SceneEightSaysWhichCurveItDraws) {
    const Texts drawn = Describe(8, {0.5f, -6, 6, 100, 0});
    EXPECT_EQ(drawn.equation, "x = 0.5*(cos t + t*sin t), y = 0.5*(sin t + t*cos t)");
    EXPECT_EQ(drawn.meaning, (std::vector<std::string>{
                                 "curve 0, as drawn: NOT an involute of the circle of radius 0.5",
                                 "(the involute has a minus, y = a*(sin t - t*cos t): curve 1)",
                                 "t from -6 to 6: 1.910 turns of the circle"}));  // 12 / (2*pi)
    const Texts involute = Describe(8, {0.5f, -6, 6, 100, 1});
    EXPECT_EQ(involute.equation, "x = 0.5*(cos t + t*sin t), y = 0.5*(sin t - t*cos t)");
    // The sentence runs over two meanings because one line may hold 72 columns at most; the halves
    // have to stay next to each other to be read as one.
    EXPECT_EQ(involute.meaning.at(0), "curve 1: the involute of the circle of radius 0.5, the end of a");
    EXPECT_EQ(involute.meaning.at(1), "taut string unwound from it, a*|t| long at t");
    ExpectReadable(drawn);
    ExpectReadable(involute);
}

TEST(ExploreTexts, TheOtherScenesCountAndNameTruly) {
    const struct {
        int32_t scene;
        std::vector<float> values;
        const char* equation;
        std::vector<std::string> meaning;
    } cases[] = {
        // 2*pi*0.03 = 0.1885; 0.03 * 94.24778 = 2.8274
        {11, {0.03f, 15, 1000}, "r = 0.03*t, t from 0 to 15*2*pi", {"15 turns, 0.188 apart (2*pi*a), out to radius 2.827"}},
        {11, {0.2f, 1, 1000}, "r = 0.2*t, t from 0 to 1*2*pi", {"1 turn, 1.257 apart (2*pi*a), out to radius 1.257"}},
        {12, {0.03f, 15, 1000, -30}, "r = 0.03*t, t from 0 to 15*2*pi",
         {"15 turns, 0.188 apart (2*pi*a), out to radius 2.827",
          "spinning clockwise at 30 degrees a second, one turn in 12.000 s"}},
        // lemniscate: foci (+-a, 0), tips a*sqrt(2) = 3.5355 at t = sqrt(2)
        {9, {2.5f, 0, 100, 2000}, "(x^2 + y^2)^2 = 2*2.5^2*(x^2 - y^2), t from 0 to 100",
         {"foci (+-2.5, 0): the product of the distances to them is a^2 = 6.250",
          "the lobes reach x = +-3.536 (a*sqrt(2)), at t = +-1.414"}},
        {9, {2.5f, 0, 1, 2000}, "(x^2 + y^2)^2 = 2*2.5^2*(x^2 - y^2), t from 0 to 1",
         {"foci (+-2.5, 0): the product of the distances to them is a^2 = 6.250",
          "t misses +-1.414: the lobes stop short of their tips x = +-3.536",
          "each lobe is closed by a straight chord from its end to the node (0, 0)"}},
        {10, {1, 100, -0.7f, 1}, "x^3 + y^3 = 3*1*x*y, t from -0.7 to 1",
         {"the whole loop (t 0 to 1 and its mirror image), apex (1.500, 1.500)",
          "asymptote x + y + 1 = 0, which the arms near as t nears -1"}},
        {10, {0.5f, 100, -0.7f, 0.5f}, "x^3 + y^3 = 3*0.5*x*y, t from -0.7 to 0.5",
         {"the loop is not whole: it takes t from 0 to 1 (apex (0.750, 0.750))",
          "asymptote x + y + 0.5 = 0, which the arms near as t nears -1"}},
    };
    for (const auto& c : cases) {
        const Texts texts = Describe(c.scene, c.values);
        EXPECT_EQ(texts.equation, c.equation);
        EXPECT_EQ(texts.meaning, c.meaning) << All(texts);
        ExpectReadable(texts);
    }
    std::vector<float> bezier(25, 0.0f);
    bezier[BezierSegments] = 50;
    bezier[8] = 1.5f;  // A5
    bezier[9] = 1.5f;
    EXPECT_EQ(Describe(1, bezier, 9).meaning.at(0), "A5 = (1.5, 1.5), marked: in the curves of 5 to 8 points, mirrored");
    EXPECT_EQ(Describe(1, bezier, 2).meaning.at(0), "A2 = (0, 0), marked: in the curves of 3 to 8 points, mirrored");
    EXPECT_EQ(Describe(1, bezier, 14).meaning.at(0), "A8 = (0, 0), marked: in the curve of 8 points, mirrored");
    EXPECT_EQ(Describe(1, bezier, 24).meaning.at(1), "set B: one curve over its 4 points (m = 3); 50 segments a curve");
}

// The start camera sees +-7*tan(22.5 deg) = +-2.8995 high and 4/3 of it,
// +-3.8660, wide; its corners are 4.8325 from the centre.
TEST(ExploreTexts, TheViewHintMarksWhereNoCurveIsInView) {
    // Neighbouring cases lie just either side of a limit, such as radius 4.83 and 4.84 around the
    // corner distance 4.8325. The hint needs a curve that is drawn but out of view; a scene that
    // draws none gets no hint.
    const struct {
        int32_t scene;
        std::vector<float> values;
        bool hint;
    } cases[] = {
        {2, {4.83f, 50}, false},  // through the corners
        {2, {4.84f, 50}, true},
        {3, {5, 4.5f, 50}, false},  // 3.866^2/25 + 2.8995^2/4.5^2 = 1.013: a corner outside
        {3, {5, 4.6f, 50}, true},   // 0.598 + 0.397 = 0.995: the whole view inside the ellipse
        {4, {0, 3.86f, 5, 50}, false},  // y = -2 from x = 3.86
        {4, {0, 3.87f, 5, 50}, true},
        {4, {5, -5, 5, 50}, false},  // 5*x^2 - 2 <= 2.8995 for |x| <= 0.99
        {5, {3.8f, 1, -10, 10, 20}, false},  // the vertices at x = +-3.8
        {5, {3.9f, 1, -10, 10, 20}, true},
        {5, {5, 1, -2.5f, 2.5f, 20}, false},  // no branch drawn: nothing to fly back to
        {6, {2.89f, 0, 0, 0, 40, 1}, false},  // lines at y = r
        {6, {2.9f, 0, 0, 0, 40, 1}, true},
        {6, {3, 0, 1, 3, 40, 1}, true},
        {7, {1, 3.8f, 0, 100, 1, 3.8f, 0, 100, 1, 3.8f, 0, 100, 1, 3.8f, 0, 100}, false},  // circles of radius 4.8
        {7, {1, 4, 0, 100, 1, 4, 0, 100, 1, 4, 0, 100, 1, 4, 0, 100}, true},                // of radius 5
        {8, {3, 5, 6, 100, 0}, true},  // |(x, y)| = a*sqrt(1 + t^2) >= 15, both curves
        {8, {3, 5, 6, 100, 1}, true},
        {8, {0.5f, -6, 6, 100, 1}, false},
        {10, {3, 100, 0.5f, 1}, true},  // x = 9t/(1 + t^3) >= 4 on 0.5 .. 1, and its mirror y >= 4
        {10, {3, 100, -0.7f, 1}, false},
        {9, {5, 10, 100, 2000}, false},  // every strip ends at the node
    };
    for (const auto& c : cases) {
        const Texts texts = Describe(c.scene, c.values);
        SCOPED_TRACE(All(texts));
        EXPECT_EQ(Says(texts, ViewHint), c.hint) << "scene " << c.scene << " " << c.values[0];
        // The hint adds a line, so the limit of 6 is checked again here; in scene 7 the four
        // curves, the star's footnote and the hint already make six.
        ExpectReadable(texts);
    }
    // A Bezier curve stays within the hull of its control points, so with all of them in one
    // place, beyond 3.866 in x and 2.8995 in y, no part can reach the view.
    std::vector<float> far(25, 5.0f);  // every control point at (5, 5), mirrored to (-5, 5)
    far[BezierSegments] = 50;
    EXPECT_TRUE(Says(Describe(1, far, 0), ViewHint));
    // y = 2 is within the view's height, but all points still have x = 5: being in range on one
    // axis is not enough.
    far[1] = 2.0f;  // A1 at (5, 2): still out, at x = 5
    EXPECT_TRUE(Says(Describe(1, far, 0), ViewHint));
    // A curve starts at its first control point, and 3 < 3.866 and 2 < 2.8995, so one point is
    // enough to drop the hint although the rest, set B included, stay outside.
    far[0] = 3.0f;  // A1 at (3, 2): the curves start in view
    EXPECT_FALSE(Says(Describe(1, far, 0), ViewHint));
}

TEST(ExploreTexts, EveryScenesStartTextsAreInViewAndReadable) {
    for (int32_t scene = 1; scene < SceneCount; scene++) {
        std::vector<float> values;
        for (int32_t i = 0; i < SceneTable[scene].parameterCount; i++) values.push_back(SceneTable[scene].parameters[i].start);
        values.resize(MaxSceneParameters, 0.0f);
        // These two scenes are described with set values in place of the table's start: one arch,
        // and a folium from -0.7 to 1, which has the whole loop. The next test makes the same
        // replacements, so keep the two alike.
        if (scene == 6) values[CycloidArches] = 1;
        if (scene == 10) values[FoliumFrom] = -0.7f, values[FoliumTo] = 1;
        // Each value is selected in turn because the texts depend on it: scene 1 names the marked
        // point and scene 7 shows the equation of the selected curve.
        for (int32_t k = 0; k < SceneTable[scene].parameterCount; k++) {
            const Texts texts = Describe(scene, values, k);
            SCOPED_TRACE(All(texts));
            EXPECT_FALSE(Says(texts, ViewHint)) << scene;
            ExpectReadable(texts);
        }
    }
}

// Each value at its ends and at long decimals of its Shift step's grid.
TEST(ExploreTexts, EveryLineFitsAtTheEndsOfEveryRange) {
    // One value at a time leaves its start; the others stay put, so a line that is too long points
    // to a single value.
    for (int32_t scene = 1; scene < SceneCount; scene++) {
        const SceneEntry& row = SceneTable[scene];
        std::vector<float> start;
        for (int32_t i = 0; i < row.parameterCount; i++) start.push_back(row.parameters[i].start);
        start.resize(MaxSceneParameters, 0.0f);
        if (scene == 6) start[CycloidArches] = 1;
        if (scene == 10) start[FoliumFrom] = -0.7f, start[FoliumTo] = 1;
        for (int32_t i = 0; i < row.parameterCount; i++) {
            const SceneParameter& p = row.parameters[i];
            // A tenth of the step for real values; the others move by whole numbers, so their
            // smallest step is 1.
            const double fine = p.kind == RealParameter ? double(p.step) / 10 : 1.0;
            // Both ends, then three values a few fine steps inside, which have the most decimals.
            // With a range of 0 to 10 and a step of 0.1 these are -9.97, 9.93 and 0.13; the first
            // is out of range and is skipped below.
            for (double decimal : {double(p.low), double(p.high), -double(p.high) + 3 * fine,
                                   double(p.high) - 7 * fine, double(p.low) + 13 * fine}) {
                // The double sum carries the float error of the step, as in 0.13000000194; writing
                // it with four decimals and reading it back gives the float nearest 0.13, whose
                // shortest text is short again.
                char text[32];  // the float nearest the decimal, as a step lands on it
                std::snprintf(text, sizeof text, "%.4f", decimal);
                const float value = std::strtof(text, nullptr);
                // Values a key could not reach are left out: those outside the range, and 0 where
                // the parameter excludes it.
                if (value < p.low || value > p.high || (p.notZero && value == 0.0f)) continue;
                std::vector<float> values = start;
                values[size_t(i)] = value;
                // With 0 selected the equation may be about another curve, so i is selected too,
                // to bring the changed value into the equation of scene 7.
                for (int32_t selected : {0, i}) ExpectReadable(Describe(scene, values, selected));
            }
        }
    }
}

// The loops counted again from the curve itself: where each of these closed
// curves crosses itself (each small loop once, and nothing else crosses).
TEST(ExploreTexts, TheLoopsCountedAreTheCurvesOwnCrossings) {
    // Counts crossings by brute force on a polygon of 2000 sides, without using the ratio or the
    // rules behind the panel's text, so that an error there cannot hide here.
    auto crossings = [](double r, double R, double d, int turns) {
        const int n = 2000;
        const double S = R + r;
        // One point more than there are sides: for a closed curve the last falls on the first,
        // which closes the polygon.
        std::vector<double> x(n + 1), y(n + 1);
        for (int i = 0; i <= n; i++) {
            const double t = 2 * M_PI * turns * i / n;
            x[size_t(i)] = S * std::cos(t) - d * r * std::cos(S * t / r);
            y[size_t(i)] = S * std::sin(t) - d * r * std::sin(S * t / r);
        }
        // Twice the signed area of the triangle a, b, c: its sign tells on which side of the line
        // through a and b the point c lies.
        auto side = [&](int a, int b, int c) {
            return (x[b] - x[a]) * (y[c] - y[a]) - (y[b] - y[a]) * (x[c] - x[a]);
        };
        int count = 0;
        // Each pair of sides is looked at once. j starts at i + 2 because sides next to each other
        // share a vertex and would otherwise be compared there.
        for (int i = 0; i < n; i++)
            for (int j = i + 2; j < n; j++) {
                if (i == 0 && j == n - 1) continue;  // neighbours across the closing vertex
                // Two sides cross when the ends of each lie on opposite sides of the other, which
                // makes both products negative. A mere touch gives 0 and is not counted.
                if (side(i, i + 1, j) * side(i, i + 1, j + 1) < 0 && side(j, j + 1, i) * side(j, j + 1, i + 1) < 0)
                    count++;
            }
        return count;
    };
    // turns has to be the number after which the curve closes, the q of R/|r|: 1.5/1 = 3/2 needs
    // 2. With fewer the curve stays open, with more it runs over itself again.
    const struct {
        float r, R, d;
        int turns, loops;
    } cases[] = {
        {0.2f, 1.0f, 1.3f, 1, 5}, {0.2f, 1.0f, 0.7f, 1, 0}, {-0.2f, 1.0f, 1.3f, 1, 5},
        {-0.2f, 1.0f, 0.7f, 1, 0}, {-0.5f, 1.0f, 1.5f, 1, 0}, {-1.0f, 0.5f, 0.5f, 2, 1},
        {-1.0f, 0.5f, 2.0f, 2, 0}, {-1.0f, 1.5f, 0.7f, 2, 3}, {-1.0f, 1.5f, 2.0f, 2, 0},
    };
    for (const auto& c : cases) {
        const std::string line = Rolling(c.r, c.R, c.d, 2000).meaning.at(0);
        SCOPED_TRACE(line);
        EXPECT_EQ(crossings(c.r, c.R, c.d, c.turns), c.loops);
        // The colon and space in front keep "5 loop" from matching inside "15 loops"; the missing
        // s lets "1 loop" match as well.
        if (c.loops)
            EXPECT_NE(line.find(": " + std::to_string(c.loops) + " loop"), std::string::npos);
        else
            EXPECT_TRUE(line.find("no cusps or loops") != std::string::npos || line.find("an ellipse") != std::string::npos);
    }
}

// The cases the panel got wrong, reached with the keys' own steps.
TEST(ExploreTexts, ValuesSteppedOnTheirGridReadTrue) {
    auto start = [](int32_t scene) {
        std::vector<float> values;
        for (int32_t i = 0; i < SceneTable[scene].parameterCount; i++) values.push_back(SceneTable[scene].parameters[i].start);
        values.resize(MaxSceneParameters, 0.0f);
        return values;
    };
    // Each step starts from the float the last one gave, as repeated key presses do, so any
    // rounding error that built up would reach the texts.
    auto step = [](int32_t scene, std::vector<float>& values, int32_t i, int direction, int times) {
        for (int k = 0; k < times; k++) values[size_t(i)] = StepParameter(SceneTable[scene].parameters[i], values[size_t(i)], direction, false);
    };
    std::vector<float> parabola = start(4);
    // The tenth step has to land on 0 exactly: with a tiny remainder the text would name a focus
    // far away instead of a straight line.
    step(4, parabola, ParabolaA, -1, 10);
    EXPECT_EQ(Describe(4, parabola).meaning.at(0), "a = 0: a straight line, y = 0 (no focus)");
    std::vector<float> ellipse = start(3);
    // From 3 down to 1 in steps of 0.1. a has to equal b to the last bit, since a float merely
    // near 1 is described as an ellipse with two foci, as the conics' cases show.
    step(3, ellipse, EllipseA, -1, 20);
    EXPECT_EQ(Describe(3, ellipse).meaning.at(0), "a = b: a circle of radius 1, e = 0, its one focus at the centre");
    std::vector<float> rolling = start(7);
    const int32_t r4 = 3 * RollingStride + RollingR;
    while (rolling[size_t(r4)] > 0.0f) step(7, rolling, r4, -1, 1);
    // r may not be 0, so the step after 0.01 goes to -0.01 and the curve changes from outside to
    // inside. Stopping at 0 would end the loop too, and this check would catch it.
    ASSERT_EQ(rolling[size_t(r4)], -0.01f);
    EXPECT_EQ(Describe(7, rolling).meaning.at(3), "4 inside R/|r| = 220: no cusps or loops, closes after 1 turn");
    // Back to the start values, so that the changed r4 plays no part; from here on the steps build
    // on one another, and their order matters.
    rolling = start(7);
    step(7, rolling, RollingR, 1, 2);    // r1 -0.1 to -0.08
    step(7, rolling, RollingD, -1, 10);  // d1 3 to 2
    EXPECT_EQ(Describe(7, rolling).meaning.at(0), "1 inside R/|r| = 15/2: 15 loops, closes after 2 turns *");
    step(7, rolling, RollingStride + RollingBigR, -1, 8);  // R2 1.2 to 0.4, r2 -0.2
    step(7, rolling, RollingStride + RollingD, 1, 15);     // d2 0.5 to 2
    // R2/|r2| = 0.4/0.2 = 2 with d2 = 2: the semi-axes are 0.2*(1 + 2) = 0.6 and 0.2*|1 - 2| =
    // 0.2.
    EXPECT_EQ(Describe(7, rolling).meaning.at(1), "2 inside R/|r| = 2: an ellipse, semi-axes 0.600 and 0.200");
    step(7, rolling, RollingStride + RollingBigR, -1, 2);  // R2 0.2
    // Now R2 = |r2|, so the rolling circle's centre stays at the origin and the point rests at
    // d2*|r2| = 2*0.2 = 0.4.
    EXPECT_EQ(Describe(7, rolling).meaning.at(1), "2 inside R/|r| = 1: a single point, (0.400, 0)");
}

// Rounded from the values as shown: the exact quantity for the decimals the
// panel writes, to nearest with ties to even (the float quotient would round
// the other way in each tie here), worked out with Python's decimal module.
TEST(ExploreTexts, DerivedFiguresAreRoundedFromTheValuesAsShown) {
    const LineCase cases[] = {
        // b/a = 1.39/0.8 = 1.7375 (the floats' quotient 1.73749995), 4.71/0.8 = 5.8875, 1.03/0.8 = 1.2875
        {5, {0.8f, 1.39f, -2.5f, 2.5f, 20}, 0, "asymptotes y = +-(b/a)*x = +-1.738*x"},
        {5, {0.8f, 4.71f, -2.5f, 2.5f, 20}, 0, "asymptotes y = +-(b/a)*x = +-5.888*x"},
        {5, {0.8f, 1.03f, -2.5f, 2.5f, 20}, 0, "asymptotes y = +-(b/a)*x = +-1.288*x"},
        // |r|(1 + d) = 0.15 * 1.99 = 0.2985, |r||1 - d| = 0.0015
        {7, RollingValues(-0.15f, 0.3f, 0.99f, 100), 0, "1 inside R/|r| = 2: an ellipse, semi-axes 0.298 and 0.002"},
        // 1/(4*0.16) = 1.5625 (from the float 0.16f: 1.56250006)
        {4, {0.16f, 2, -2, 50}, 0, "opens upwards; focus (0, 1.562) = (0, 1/(4a)), directrix y = -1.562"},
        {4, {0.01f, 2, -2, 50}, 0, "opens upwards; focus (0, 25.000) = (0, 1/(4a)), directrix y = -25.000"},
        {4, {-5, 2, -2, 50}, 0, "opens downwards; focus (0, -0.050) = (0, 1/(4a)), directrix y = 0.050"},
        // 0.15^2 = 0.0225 (0.15f squared: 0.02250000178); a*sqrt(2) = sqrt(0.045) = 0.21213
        {9, {0.15f, 0, 100, 2000}, 0, "foci (+-0.15, 0): the product of the distances to them is a^2 = 0.022"},
        {9, {0.15f, 0, 100, 2000}, 1, "the lobes reach x = +-0.212 (a*sqrt(2)), at t = +-1.414"},
        // 360/1920 = 0.1875, 360/3360 = 0.10714
        {12, {0.03f, 15, 1000, -1920}, 1, "spinning clockwise at 1920 degrees a second, one turn in 0.188 s"},
        {12, {0.03f, 15, 1000, 3360}, 1, "spinning counter-clockwise at 3360 degrees a second, one turn in 0.107 s"},
        // roots of the exact squares: sqrt(0.9996) = 0.99979998, sqrt(24.99) = 4.99899990
        {3, {5, 4.99f, 50}, 0, "e = sqrt(1 - (4.99/5)^2) = 0.063"},  // sqrt(0.003996) = 0.0632139
        {3, {5, 4.99f, 50}, 1, "foci (+-0.316, 0), on the longer axis"},  // sqrt(0.0999) = 0.31607
        {5, {0.1f, 5, -10, 10, 20}, 0, "asymptotes y = +-(b/a)*x = +-50.000*x"},
        {5, {0.1f, 5, -10, 10, 20}, 1, "e = sqrt(1 + (b/a)^2) = 50.010; foci (+-5.001, 0)"},  // sqrt(2501), sqrt(25.01)
        // pi between bounds: 2*pi*5 = 31.41593, pi*25 = 78.53982; 2*pi*0.2*50 = 62.83185; 2*pi*0.005 = 0.0314159
        {2, {5, 50}, 0, "radius 5: circumference 31.416 (2*pi*r), area 78.540 (pi*r^2)"},
        {11, {0.2f, 50, 1000}, 0, "50 turns, 1.257 apart (2*pi*a), out to radius 62.832"},
        {11, {0.005f, 1, 1000}, 0, "1 turn, 0.031 apart (2*pi*a), out to radius 0.031"},
        // 60 / (2*pi) = 9.54930
        {8, {0.5f, -30, 30, 100, 0}, 2, "t from -30 to 30: 9.549 turns of the circle"},
        // 1.5 * 0.11 = 0.165, ends within three places
        {10, {0.11f, 100, -0.7f, 1}, 0, "the whole loop (t 0 to 1 and its mirror image), apex (0.165, 0.165)"},
        // R + r = 1.39 - 0.8 = 0.59
        {7, RollingValues(-0.8f, 1.39f, 0.0f, 100), 0, "1 inside R/|r| = 139/80, d = 0: a circle of radius 0.590 *"},  // 5 chords a turn: the star
    };
    ExpectLines(cases, sizeof cases / sizeof cases[0]);
}

// Never read as another figure: an ellipse's e below 1 and a hyperbola's
// above 1 with the places they take, a coefficient that is not 0 with its
// digits and sign, a ratio as its fraction.
TEST(ExploreTexts, NoFigureReadsAsAnother) {
    const LineCase cases[] = {
        // e = sqrt(1 - 0.02^2) = 0.99979998: 1.000 at three places, the parabola's
        {3, {5, 0.1f, 50}, 0, "e = sqrt(1 - (0.1/5)^2) = 0.9998"},
        {3, {5, 0.1f, 50}, 1, "foci (+-4.999, 0), on the longer axis"},
        {3, {0.1f, 5, 50}, 0, "e = sqrt(1 - (0.1/5)^2) = 0.9998"},
        {3, {0.1f, 5, 50}, 1, "foci (0, +-4.999), on the longer axis"},
        // e = sqrt(1.0004) = 1.00019998, c = sqrt(25.01) = 5.00099990
        {5, {5, 0.1f, -2.5f, 2.5f, 20}, 1, "e = sqrt(1 + (b/a)^2) = 1.0002; foci (+-5.001, 0)"},
        {5, {5, 0.1f, -2.5f, 2.5f, 20}, 0, "asymptotes y = +-(b/a)*x = +-0.020*x"},
        // R/|r| = 0.1/0.499 = 100/499: cusps at multiples of 4.99 turns, 5 in 20
        // (each drawn over 20 turns in few chords, so starred)
        {7, RollingValues(0.499f, 0.1f, 1.0f, 100), 0, "1 outside R/|r| = 100/499: 5 cusps in 20 of its 499 turns *"},
        {7, RollingValues(0.499f, 0.1f, 1.0f, 100), -1, "1: x = 0.599*cos(t) - 0.499*cos(599/499*t), y the same with sin"},
        // 0.88/0.503 = 880/503 = 1.74950, not 7/4; 20 * 880/503 = 34.99
        {7, RollingValues(0.503f, 0.88f, 1.0f, 300), 0, "1 outside R/|r| = 880/503: 35 cusps in 20 of its 503 turns *"},
        // d*r = 0.1 * 0.001 = 0.0001, S = 0.101, S/r = 101
        {7, RollingValues(0.001f, 0.1f, 0.1f, 100), -1, "1: x = 0.101*cos(t) - 0.0001*cos(101*t), y the same with sin"},
        {7, RollingValues(0.001f, 0.1f, 0.1f, 100), 0, "1 outside R/|r| = 100: no cusps or loops, closes after 1 turn"},
        {7, RollingValues(-0.001f, 0.1f, 0.01f, 100), -1, "1: x = 0.099*cos(t) + 0.00001*cos(-99*t), y the same with sin"},
        // S/r = -0.68/-0.8 = 0.85, ends; 1.39 - 0.8 = 0.59 over -0.8 = -0.7375 does not at three places
        {7, RollingValues(-0.8f, 0.12f, 0.5f, 100), -1, "1: x = -0.68*cos(t) + 0.4*cos(0.85*t), y the same with sin"},
        {7, RollingValues(-0.8f, 1.39f, 0.5f, 100), -1, "1: x = 0.59*cos(t) + 0.4*cos(-59/80*t), y the same with sin"},
        // |r||1 - d| = 0.05 * 0.01 = 0.0005: 0.000 at three places; 0.05 * 1.99 = 0.0995 a tie, to 0.100
        {7, RollingValues(-0.05f, 0.1f, 0.99f, 100), 0, "1 inside R/|r| = 2: an ellipse, semi-axes 0.100 and 0.0005"},
        // the widest ratio the keys give that does not close: 4.99/0.999 = 4990/999, 20 * 4.995 = 99.9
        {7, RollingValues(0.999f, 4.99f, 0.5f, 100), 0, "1 outside R/|r| = 4990/999: no cusps or loops in 20 of its 999 turns *"},
        {7, RollingValues(0.021f, 4.99f, 1.0f, 2000), 0, "1 outside R/|r| = 4990/21: 4753 cusps in 20 of its 21 turns *"},
    };
    ExpectLines(cases, sizeof cases / sizeof cases[0]);
}

// Words that match the picture: what each of these values draws, worked out
// by hand or counted again from the curve (tools: bench_panel_sweep's models).
TEST(ExploreTexts, TheWordsMatchThePicture) {
    const struct {
        int32_t scene;
        std::vector<float> values;
        int32_t selected;
        const char* line;  // a meaning the panel must show
        const char* not_line;  // and one it must not, or null
    } cases[] = {
        // x = 3 on x^2 - y^2 = 1: y = +-sqrt(8) = +-2.8284, on both half branches
        {5, {1, 1, 3, 3, 20}, 0, "x from = x to: two points, (3, +-2.828)", "only the right branch (the left one needs x below -1)"},
        {5, {1, 1, -3, -3, 20}, 0, "x from = x to: two points, (-3, +-2.828)", nullptr},
        // a = 2, b = 1, x = 2.5: y = b*sqrt(x^2 - a^2)/a = 1.5/2
        {5, {2, 1, 2.5f, 2.5f, 20}, 0, "x from = x to: two points, (2.5, +-0.750)", nullptr},
        // x = a draws nothing: no branch reaches past the vertex
        {5, {1, 1, 1, 1, 20}, 0, "no branch: x from 1 to 1 does not pass the vertices (+-1, 0)", nullptr},
        // the generator runs from the lower x; x from below x to says nothing
        {4, {1, 2, -2, 50}, 0, "drawn and traced from x = -2 up to 2, the lower end first", nullptr},
        {4, {1, -1.5f, 2, 50}, 0, "in its own frame; the scene draws it 2 lower, its vertex at (0, -2)",
         "drawn and traced from x = 2 up to -1.5, the lower end first"},
        // |r| = 1 > R = 0.5: the rolling circle holds the fixed one inside it
        {7, {-1, 0.5f, 1, 100}, 0, "1 around R/|r| = 1/2: a cardioid, 1 cusp, closes after 2 turns", nullptr},
        // 0.5/0.6 = 5/6: around, 5 cusps over 6 turns; |r| = R is the point, inside
        {7, {-0.6f, 0.5f, 1, 300}, 0, "1 around R/|r| = 5/6: 5 cusps, closes after 6 turns", nullptr},
        {7, {-0.5f, 0.5f, 1, 100}, 0, "1 inside R/|r| = 1: a single point, (0.500, 0)", nullptr},
        // 3/5 outside, 1.6*e^it - d*e^(1.6it) in units of r: d = 3 > 1.6 winds the
        // arm's 8 turns round the centre (angle summed: 8), no loop alone (crossings: 0);
        // d = 1.1 and 1.5: 3 loops, each crossed by nothing else (crossings: 3)
        {7, {0.5f, 0.3f, 3, 2000}, 0, "1 outside R/|r| = 3/5: a rosette, 8 windings, closes after 5 turns", nullptr},
        {7, {0.5f, 0.3f, 1.1f, 2000}, 0, "1 outside R/|r| = 3/5: 3 loops, closes after 5 turns", nullptr},
        {7, {0.5f, 0.3f, 1.5f, 2000}, 0, "1 outside R/|r| = 3/5: 3 loops, closes after 5 turns", nullptr},
        // ratio 50, d = 4: 50 loops alone; d = 5: each crosses its neighbours
        {7, {0.1f, 5, 4, 2000}, 0, "1 outside R/|r| = 50: 50 loops, closes after 1 turn", nullptr},
        {7, {0.1f, 5, 5, 2000}, 0, "1 outside R/|r| = 50: 50 crossing loops, closes after 1 turn", nullptr},
        // around 1/3 at d = 0.33: -(2/3)*e^it + 0.33*e^(-(2/3)*it) winds 3 times round
        // the centre (angle summed: 3) and each loop with it (lone crossings: 0)
        {7, {-0.3f, 0.1f, 0.33f, 2000}, 0, "1 around R/|r| = 1/3: a rosette, 3 windings, closes after 3 turns", nullptr},
        // the limacon 2*e^it - d*e^(2it): its loop alone below d = 2, round the centre above
        {7, {0.5f, 0.5f, 1.5f, 2000}, 0, "1 outside R/|r| = 1: 1 loop, closes after 1 turn", nullptr},
        {7, {0.5f, 0.5f, 3, 2000}, 0, "1 outside R/|r| = 1: a rosette, 2 windings, closes after 1 turn", nullptr},
        // the lobe's strip from t = 0 to 1 or 3, then straight to the node; at 100 the
        // chord lies within 0.0001 of the lobe's last stretch
        {9, {2.5f, 0, 1, 2000}, 0, "each lobe is closed by a straight chord from its end to the node (0, 0)", nullptr},
        {9, {2.5f, 0, 3, 2000}, 0, "each lobe is closed by a straight chord from its end to the node (0, 0)", nullptr},
        {9, {2.5f, 0, 100, 2000}, 0, "the lobes reach x = +-3.536 (a*sqrt(2)), at t = +-1.414",
         "each lobe is closed by a straight chord from its end to the node (0, 0)"},
        // two negative two-decimal coordinates: 69 columns
        {1, {0, 0, 0, 0, 0, 0, 0, 0, -4.99f, -4.99f}, 8,
         "A5 = (-4.99, -4.99), marked: in the curves of 5 to 8 points, mirrored", nullptr},
    };
    for (const auto& c : cases) {
        std::vector<float> values = c.values;
        if (c.scene == 7)
            values = {c.values[0], c.values[1], c.values[2], c.values[3], -0.2f, 1.2f, 0.5f, 100,
                      0.2f, 1.4f, 1.8f, 150, 0.22f, 2.2f, 0.5f, 100};
        if (c.scene == 1) values.resize(25, 0.0f), values[BezierSegments] = 50;
        const Texts texts = Describe(c.scene, values, c.selected);
        SCOPED_TRACE(All(texts));
        EXPECT_TRUE(Says(texts, c.line)) << c.line;
        if (c.not_line) {
            EXPECT_FALSE(Says(texts, c.not_line)) << c.not_line;
        }
        ExpectReadable(texts);
    }
}

// The star by distance: the drawing's chords against the true curve, over about
// a pixel of the start camera (0.01), whatever the curve's cusps or loops.
TEST(ExploreTexts, TheStarMarksADrawingFarFromItsCurve) {
    const struct {
        int32_t scene;
        std::vector<float> values;
        const char* legend;  // null for none
    } cases[] = {
        // a circle's sagitta r*(1 - cos(pi/n)): 5*(1 - cos(pi/49)) = 0.01027, at 50 0.00987
        {2, {5, 49}, "*: drawn up to 0.010 from the true curve (over 0.01): n too small"},
        {2, {5, 50}, nullptr},
        // y = x^2 over -2 .. 2 in 4 chords: a*h^2/4 = 0.25 above the chords of slope
        // +-1 at their middles, 0.25/sqrt(2) = 0.1768 across them
        {4, {1, 2, -2, 4}, "*: drawn up to 0.177 from the true curve (over 0.01): n too small"},
        // the specified hyperbola's 20 segments: 0.0007; a = 0.1, b = 1 out to
        // x = +-10: 0.0019 (4000 points a chord in Python)
        {5, {1, 1, -2.5f, 2.5f, 20}, nullptr},
        {5, {0.1f, 1, -10, 10, 20}, nullptr},
        // five segments a turn for a smooth rosette and 100 over 5 turns of 3/5 at
        // d = 3: 0.2049 and 0.1139 from their curves; the worst is named
        {7, {-0.1f, 0.6f, 3, 100, -0.2f, 1.2f, 0.5f, 100, 0.2f, 1.4f, 1.8f, 150, 0.22f, 0.31f, 0.5f, 100},
         "*: drawn up to 0.205 from the true curve (over 0.01): n too small"},
        {7, {1, 0.6f, 3, 100, -0.2f, 1.2f, 0.5f, 100, 0.2f, 1.4f, 1.8f, 150, 0.22f, 2.2f, 0.5f, 100},
         "*: drawn up to 0.114 from the true curve (over 0.01): n too small"},
        // the same curves with 2000 segments: 0.0006 and 0.0003
        {7, {1, 0.6f, 3, 2000, -0.2f, 1.2f, 0.5f, 100, 0.2f, 1.4f, 1.8f, 150, 0.22f, 0.31f, 0.5f, 2000}, nullptr},
    };
    for (const auto& c : cases) {
        const Texts texts = Describe(c.scene, c.values);
        SCOPED_TRACE(All(texts));
        EXPECT_EQ(Legend(texts), c.legend ? c.legend : "(no legend)");
    }
    // Row 10's curves carry the star on their own lines.
    const Texts both = Describe(7, {1, 0.6f, 3, 100, -0.2f, 1.2f, 0.5f, 100, 0.2f, 1.4f, 1.8f, 150, 0.22f, 0.31f, 0.5f, 100});
    EXPECT_EQ(both.meaning.at(0), "1 outside R/|r| = 3/5: a rosette, 8 windings, closes after 5 turns *");
    EXPECT_EQ(both.meaning.at(3), "4 outside R/|r| = 31/22: no cusps or loops in 20 of its 22 turns *");
    EXPECT_EQ(both.meaning.at(4), "*: drawn up to 0.205 from the true curve (over 0.01): n too small");
    // No scene's start drawing gets it: the farthest, the lemniscate's, is 0.0095.
    for (int32_t scene = 1; scene < SceneCount; scene++) {
        if (SceneTable[scene].describe == nullptr || scene == TypedCurveScene) continue;
        std::vector<float> values(SceneStartValues.values[scene], SceneStartValues.values[scene] + MaxSceneParameters);
        EXPECT_EQ(Legend(Describe(scene, values)), "(no legend)") << scene;
    }
}
