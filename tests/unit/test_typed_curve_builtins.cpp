// The built-in families typed from their formulas draw what their generators
// draw: the same number of vertices, each within 1e-5 in scene units, at the
// same segment count and the same values (the letters get the generators'
// floats). The generators round to float on the way; the typed curve does
// its arithmetic in double and rounds only the vertex.
#include "curves/angle.h"
#include "curves/circle_ellipse.h"
#include "curves/cycloids.h"
#include "curves/polar_curves.h"
#include "typed_curve_log.h"

#include <cmath>
#include <functional>

namespace {

TEST(TypedCurveBuiltins, TypedFormulasDrawTheGeneratorsVertices) {
    const float turns15 = static_cast<float>(DegToRad * 5400.0);
    const struct {
        const char* family;
        const char* text;
        TypedLetters letters;  // a b c d k m
        int32_t segments;
        std::function<void()> generator;
        size_t strip;  // which of the generator's strips
    } cases[] = {
        {"circle", "x = a*cos(t), y = a*sin(t)", {{1.0, 1, 1, 1, 1, 1}}, 50, [] { DrawCircle(1.0f, 50); }, 0},
        {"circle", "x = a*cos(t), y = a*sin(t)", {{2.5, 1, 1, 1, 1, 1}}, 5000, [] { DrawCircle(2.5f, 5000); }, 0},
        {"ellipse", "x = a*cos(t), y = b*sin(t)", {{3.0, 1.0, 1, 1, 1, 1}}, 50, [] { DrawEllipse(3.0f, 1.0f, 50); }, 0},
        {"cycloid", "x = a*(t - d*sin(t)), y = a*(1 - d*cos(t))", {{1.0, 1, 1, 1.0, 1, 1}}, 40,
         [] { DrawCycloid(1.0f, 1.0f, 40); }, 0},
        {"trochoid", "x = a*(t - d*sin(t)), y = a*(1 - d*cos(t))", {{1.0, 1, 1, 1.6f, 1, 1}}, 40,
         [] { DrawCycloid(1.0f, 1.6f, 40); }, 0},
        {"epicycloid", "x = (a + b)*cos(t) - c*a*cos((a + b)*t/a), y = (a + b)*sin(t) - c*a*sin((a + b)*t/a)",
         {{0.2f, 1.4f, 1.8f, 1, 1, 1}}, 150, [] { DrawEpicycloid(0.2f, 1.4f, 1.8f, 150); }, 0},
        {"epicycloid", "x = (a + b)*cos(t) - c*a*cos((a + b)*t/a), y = (a + b)*sin(t) - c*a*sin((a + b)*t/a)",
         {{0.22f, 2.2f, 0.5f, 1, 1, 1}}, 2000, [] { DrawEpicycloid(0.22f, 2.2f, 0.5f, 2000); }, 0},
        {"hypocycloid", "x = (a + b)*cos(t) - c*a*cos((a + b)*t/a), y = (a + b)*sin(t) - c*a*sin((a + b)*t/a)",
         {{-0.2f, 1.2f, 0.5f, 1, 1, 1}}, 100, [] { DrawEpicycloid(-0.2f, 1.2f, 0.5f, 100); }, 0},
        {"hypocycloid", "x = (a + b)*cos(t) - c*a*cos((a + b)*t/a), y = (a + b)*sin(t) - c*a*sin((a + b)*t/a)",
         {{-0.1f, 0.6f, 3.0f, 1, 1, 1}}, 100, [] { DrawEpicycloid(-0.1f, 0.6f, 3.0f, 100); }, 0},
        {"spiral", "r = a*t, t = 0 .. 30*pi", {{0.03f, 1, 1, 1, 1, 1}}, 1000,
         [turns15] { DrawSpiral(0.03f, 0.0f, turns15, 1000); }, 0},
        {"folium", "x = 3*a*t/(1 + t^3), y = 3*a*t^2/(1 + t^3), t = -0.7 .. 1", {{1.0, 1, 1, 1, 1, 1}}, 100,
         [] { DrawFolium(1.0f, 100); }, 0},
        {"folium, mirrored", "x = 3*a*t^2/(1 + t^3), y = 3*a*t/(1 + t^3), t = -0.7 .. 1",
         {{1.0, 1, 1, 1, 1, 1}}, 100, [] { DrawFolium(1.0f, 100); }, 1},
        {"folium", "x = 3*a*t/(1 + t^3), y = 3*a*t^2/(1 + t^3), t = -0.7 .. 1", {{0.3f, 1, 1, 1, 1, 1}}, 5000,
         [] { DrawFolium(0.3f, 5000); }, 0},
    };
    for (const auto& c : cases) {
        GlLogClear();
        c.generator();
        const std::vector<Primitive> made = RecordedPrimitives();
        ASSERT_GT(made.size(), c.strip) << c.family;
        const std::vector<Vertex> expected = made[c.strip].vertices;
        const std::vector<Primitive> typed = DrawnTyped(c.text, c.segments, 200, c.letters);
        ASSERT_EQ(typed.size(), 1u) << c.family << ": " << c.text;
        const std::vector<Vertex>& v = typed[0].vertices;
        ASSERT_EQ(v.size(), expected.size()) << c.family;
        double worst = 0.0;
        for (size_t k = 0; k < v.size(); k++)
            worst = std::fmax(worst, std::fmax(std::fabs(double(v[k].x) - expected[k].x),
                                               std::fabs(double(v[k].y) - expected[k].y)));
        EXPECT_LE(worst, 1e-5) << c.family << " at " << c.segments << " segments";
    }
}

}  // namespace
