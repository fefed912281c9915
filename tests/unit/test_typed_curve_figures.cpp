// What the panel tells of a typed curve, against figures worked by hand
// (each checked to 30 digits by quadrature): the length, the area where one
// is defined, closed or open, and the stretches without a value.
#include "curves/polygon_crossing.h"
#include "curves/typed_curve_figures.h"
#include "scene/scene_parameters.h"
#include "scene/scene_table.h"
#include "scene/typed_curve_figures_texts.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace {

struct FigureCase {
    const char* text;
    const char* line;         // closed or open, the length, the area
    const char* stretches;    // "" for none
};

// The one-variable forms at their letters 1 and the start's 1000 segments.
const FigureCase Cases[] = {
    // 4*pi both.
    {"x = 2cos(t), y = 2sin(t)", "Closed, length 12.57, enclosed area 12.57", ""},
    // Clockwise, the same area: pi.
    {"x = cos(t), y = -sin(t)", "Closed, length 6.283, enclosed area 3.142", ""},
    // Length 8, swept area 3*pi/2 = 4.71239.
    {"r = 1 + cos(t)", "Closed, length 8.000, swept area 4.712", ""},
    // Length 6, area 3*pi/8 = 1.178097; cusps at the ends.
    {"x = cos(t)^3, y = sin(t)^3", "Closed, length 6.000, enclosed area 1.178", ""},
    // 8 E(3/4) = 9.688448; area 2*pi.
    {"x = 2cos(t), y = sin(t)", "Closed, length 9.688, enclosed area 6.283", ""},
    // Three petals over 0 .. pi, ending where it began: swept pi/4 = 0.785398,
    // length integral of sqrt(cos^2 3t + 9 sin^2 3t) = 6.682447.
    {"r = cos(3t), t = 0 .. pi", "Closed, length 6.682, swept area 0.7854", ""},
    // (2 sqrt 5 + asinh 2) / 4 = 1.478943.
    {"y = x^2, x = 0 .. 1", "Open, length 1.479", ""},
    {"x = t, y = t, t = 0 .. 1", "Open, length 1.414", ""},
    {"x = 0, y = 0", "A single point: length 0, no area", ""},
    // Out and back along the same segment: closed, no inside.
    {"x = cos(t), y = 0", "Closed, length 4.000, no area: it crosses or touches itself", ""},
    // The figure eight: integral of sqrt(cos^2 t + 4 cos^2 2t) = 9.429431.
    {"x = sin(t), y = sin(2t)", "Closed, length 9.429, no area: it crosses or touches itself", ""},
    // The mirror of y = x^2 over 0 .. 1, its slope infinite at 0.
    {"y = sqrt(x), x = -1 .. 1", "Open, length 1.479", "Not defined for x in 1 stretch"},
    // Lemniscate: length 2 * integral over -pi/4 .. pi/4 of 1/sqrt(cos 2t)
    // = 5.244115, swept area 1; no value over two quarter turns.
    {"r = sqrt(cos(2t))", "Closed, length 5.244, swept area 1.000", "Not defined for t in 2 stretches"},
    // Through a pole: no length to tell.
    {"y = 1/x", "Open, no length: it runs past 1e6 or to a pole", "Not defined for x in 1 stretch"},
    {"y = tan(x)", "Open, no length: it runs past 1e6 or to a pole", ""},
    {"y = ln(-1)", "Not defined anywhere over its range", ""},
    // The implicit form at 200 cells: a circle of radius 2, 4*pi.
    {"x^2 + y^2 = 4", "1 piece, closed, length 12.57", ""},
    // Two circles, radius 1 and 0.5: 3*pi = 9.424778.
    {"(x^2 + y^2 - 1)*((x - 3)^2 + y^2 - 0.25) = 0", "2 pieces, all closed, length 9.425", ""},
    // From (-2.9, -3) to (3.1, 3): 6 * sqrt 2 = 8.485281.
    {"x - y = 0.1", "1 piece, open, length 8.485", ""},
    // Radius 4 cut by y = -3 .. 3 into two arcs of 8 asin(3/4) = 6.784495.
    {"x^2 + y^2 = 16, x = -5 .. 5", "2 pieces, all open, length 13.57", ""},
    {"x^2 + y^2 = -1", "No piece of the curve in its range", ""},
};

TEST(TypedCurveFigures, PanelLinesMatchTheFiguresWorkedByHand) {
    for (const FigureCase& c : Cases) {
        Equation equation;
        EquationError error;
        ASSERT_EQ(CompileEquation(c.text, equation, error), 1) << c.text << ": " << error.message;
        float values[MaxSceneParameters] = {1, 1, 1, 1, 1, 1, 1000, 200};
        SceneTexts texts = {};
        DescribeTypedCurveFigures(equation, values, texts);
        std::string lines;
        for (int i = 0; i < texts.meaningCount; i++) lines += std::string(texts.meaning[i]) + "|";
        std::string expected = c.line[0] ? std::string(c.line) + "|" : "";
        if (c.stretches[0]) expected += std::string(c.stretches) + "|";
        EXPECT_EQ(lines, expected) << c.text;
    }
}

}  // namespace

namespace {

struct BoundCase {
    const char* text;
    double length, area;  // worked by hand, to 16 digits; area 0 where none
};

const BoundCase Bounds[] = {
    {"x = 2cos(t), y = 2sin(t)", 12.56637061435917, 12.56637061435917},
    {"r = 1 + cos(t)", 8.0, 4.712388980384690},
    {"x = cos(t)^3, y = sin(t)^3", 6.0, 1.178097245096172},
    {"x = 2cos(t), y = sin(t)", 9.688448220547676, 6.283185307179586},
    {"r = cos(3t), t = 0 .. pi", 6.682446610277629, 0.7853981633974483},
    {"y = sqrt(x), x = -1 .. 1", 1.478942857544597, 0.0},
    {"r = sqrt(cos(2t))", 5.244115108584238, 1.0},
    {"x = cos(t), y = 0", 4.0, 0.0},
    // Each petal swept twice: 6.25 pi / 2; the length by quadrature at 20 digits.
    {"r = 2.5cos(3t)", 33.41223305138815, 9.817477042468103},
    // The butterfly over 12 pi, both by quadrature at 20 digits.
    {"r = 0.6(e^sin(t) - 2cos(4t) + sin((2t - pi)/24)^5), t = 0 .. 12pi", 130.2531167002493, 36.46975841481822},
    {"x^2 + y^2 = 4", 12.56637061435917, 0.0},
    {"(x^2 + y^2 - 1)*((x - 3)^2 + y^2 - 0.25) = 0", 9.424777960769380, 0.0},
    {"x^2 + y^2 = 16, x = -5 .. 5", 13.56899326370370, 0.0},
};

// The bounds hold the true figure and are far narrower than the digits shown
// (the implicit form's at 200 cells a hundredth of its last digit).
TEST(TypedCurveFigures, BoundsHoldTheTrueFigures) {
    for (const BoundCase& c : Bounds) {
        Equation equation;
        EquationError error;
        ASSERT_EQ(CompileEquation(c.text, equation, error), 1) << c.text;
        const double ones[EquationLetters] = {1, 1, 1, 1, 1, 1};
        TypedCurveFigures f;
        if (equation.form == ImplicitForm)
            ImplicitCurveFiguresOf(equation, ones, 200, f);
        else
            TypedCurveFiguresOf(equation, ones, 1000, f);
        ASSERT_EQ(f.hasLength, 1) << c.text;
        EXPECT_LE(f.lengthLow, c.length) << c.text;
        EXPECT_GE(f.lengthHigh, c.length) << c.text;
        EXPECT_LT(f.lengthHigh - f.lengthLow, (equation.form == ImplicitForm ? 1e-5 : 1e-6) * c.length) << c.text;
        if (c.area == 0.0) {
            EXPECT_EQ(f.area, NoTypedArea) << c.text;
            continue;
        }
        EXPECT_LE(f.areaLow, c.area) << c.text;
        EXPECT_GE(f.areaHigh, c.area) << c.text;
        EXPECT_LT(f.areaHigh - f.areaLow, 1e-6 * c.area) << c.text;
    }
}

}  // namespace

namespace {

struct PolygonCase {
    const char* what;
    std::vector<double> x, y;
    bool simple;
};

TEST(PolygonCrossing, TellsSimpleClosedPolygonsFromOthers) {
    const PolygonCase cases[] = {
        {"square", {0, 1, 1, 0}, {0, 0, 1, 1}, true},
        {"square, clockwise", {0, 0, 1, 1}, {0, 1, 1, 0}, true},
        {"bow tie", {0, 1, 1, 0}, {0, 1, 0, 1}, false},
        {"out and back along one line", {1, 0, -1, 0}, {0, 0, 0, 0}, false},
        {"a vertex on another segment", {0, 2, 2, 1, 1, 0}, {0, 0, 2, 0, 1, 1}, false},
        {"a spike folding back at a vertex", {0, 2, 3, 2, 0}, {0, 0, 0, 0, 1}, false},
        {"two points", {0, 1}, {0, 0}, false},
    };
    for (const PolygonCase& c : cases)
        EXPECT_EQ(ClosedPolygonIsSimple(c.x.data(), c.y.data(), int32_t(c.x.size())), c.simple) << c.what;
}

}  // namespace
