// The implicit form by marching squares: a circle as one closed strip, the
// saddles decided by their centre, the grid's rows following 4:3.
#include "curves/marching_squares.h"
#include "typed_curve_log.h"

#include <algorithm>
#include <cmath>

namespace {

const double Pi = 3.14159265358979323846;

TEST(TypedCurveImplicit, RowsFollowTheViewsFourToThree) {
    const int32_t cases[][2] = {{200, 150}, {800, 600}, {20, 15}, {7, 5}, {3, 2}, {1, 1}};
    for (const auto& c : cases) EXPECT_EQ(TypedRows(c[0]), c[1]) << c[0];
}

// x^2 + y^2 = 4 on the default grid, 200 by 150 cells of 0.04: one strip,
// closed on its first vertex, going once round, every vertex close to the
// circle (linear interpolation of F along an edge of 0.04 errs by less
// than 0.04^2 / 4 / 2 in the radius).
TEST(TypedCurveImplicit, CircleIsOneClosedStripOnTheCircle) {
    const std::vector<Primitive> strips = DrawnTyped("x^2 + y^2 = 4", 1000, 200);
    ASSERT_EQ(strips.size(), 1u);
    const std::vector<Vertex>& v = strips[0].vertices;
    ASSERT_GT(v.size(), 100u);
    EXPECT_TRUE(SameVertex(v.back(), v.front().x, v.front().y));
    double turned = 0.0;
    for (size_t k = 0; k < v.size(); k++) {
        EXPECT_NEAR(std::hypot(v[k].x, v[k].y), 2.0, 2e-4) << k;
        if (k == 0) continue;
        double step = std::atan2(v[k].y, v[k].x) - std::atan2(v[k - 1].y, v[k - 1].x);
        if (step > Pi) step -= 2 * Pi;
        if (step < -Pi) step += 2 * Pi;
        EXPECT_LT(std::fabs(step), 0.05) << k;
        turned += step;
    }
    EXPECT_NEAR(std::fabs(turned), 2 * Pi, 1e-9);
}

// Which border a strip's end is on, of the 7 by 5 grid over x -1.4 .. 1.4,
// y -1 .. 1, whose middle cell [-0.2, 0.2]^2 is a saddle of x*y.
char Side(const Vertex& v) {
    if (v.x == -1.4f) return 'W';
    if (v.x == 1.4f) return 'E';
    if (v.y == -1.0f) return 'S';
    if (v.y == 1.0f) return 'N';
    return '?';
}

// Each strip's two sides, and the strips, in alphabetical order.
std::string SortedEnds(const std::vector<Primitive>& strips) {
    std::vector<std::string> pairs;
    for (const Primitive& strip : strips) {
        char a = Side(strip.vertices.front()), b = Side(strip.vertices.back());
        if (a > b) std::swap(a, b);
        pairs.push_back({a, b});
    }
    std::sort(pairs.begin(), pairs.end());
    std::string ends;
    for (const std::string& pair : pairs) ends += (ends.empty() ? "" : " ") + pair;
    return ends;
}

// The centre's sign decides: in (above 0), the cell's two in corners are
// joined through it; out, or 0, the two out ones. x*y + 0.01 = 0 is the
// hyperbola of quadrants II and IV, x*y - 0.01 = 0 of I and III, x*y = 0
// the axes, taken as two corners.
TEST(TypedCurveImplicit, SaddlesJoinAsTheirCentreSays) {
    const struct {
        const char* equation;
        const char* ends;  // each strip's two sides
    } cases[] = {
        {"x*y + 0.01 = 0", "ES NW"},
        {"x*y - 0.01 = 0", "EN SW"},
        {"x*y = 0", "EN SW"},
        {"-x*y = 0", "ES NW"},
    };
    for (const auto& c : cases) {
        const std::string text = std::string(c.equation) + ", x = -1.4 .. 1.4, y = -1 .. 1";
        const std::vector<Primitive> strips = DrawnTyped(text, 1000, 7);
        EXPECT_EQ(SortedEnds(strips), c.ends) << c.equation;
    }
}

// Where F is not finite, no cell is drawn: the circle x^2 + y^2 = 4 with
// a hole cut by a logarithm of negative numbers for x < 0 is the right half,
// one open strip from (0, -2) round to (0, 2).
TEST(TypedCurveImplicit, CellsWithUndefinedCornersAreLeftOut) {
    const std::vector<Primitive> strips = DrawnTyped("x^2 + y^2 + 0*ln(x + 0.02) = 4", 1000, 200);
    ASSERT_EQ(strips.size(), 1u);
    const std::vector<Vertex>& v = strips[0].vertices;
    for (const Vertex& p : v) EXPECT_GE(p.x, -0.02f);
    EXPECT_NEAR(std::fabs(v.front().y), 2.0, 1e-3);
    EXPECT_NEAR(std::fabs(v.back().y), 2.0, 1e-3);
    EXPECT_LT(v.front().y * v.back().y, 0.0f);
}

}  // namespace
