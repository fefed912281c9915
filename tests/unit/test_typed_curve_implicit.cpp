// The implicit form by marching squares: a circle as one closed strip, the
// saddles decided by their centre, the grid's rows following 4:3.
#include "curves/marching_squares.h"
#include "curves/polar_curves.h"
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

namespace {

double DistanceToStrips(const Vertex& p, const std::vector<Primitive>& strips) {
    double best = INFINITY;
    for (const Primitive& strip : strips)
        for (size_t k = 1; k < strip.vertices.size(); k++) {
            const Vertex &a = strip.vertices[k - 1], &b = strip.vertices[k];
            const double vx = b.x - a.x, vy = b.y - a.y, wx = p.x - a.x, wy = p.y - a.y;
            const double length = vx * vx + vy * vy;
            double u = length > 0.0 ? (wx * vx + wy * vy) / length : 0.0;
            u = u < 0.0 ? 0.0 : u > 1.0 ? 1.0 : u;
            best = std::fmin(best, std::hypot(wx - u * vx, wy - u * vy));
        }
    return best;
}

}  // namespace

// The folium typed as its implicit equation lies on the generator's folium
// and the generator's on it, where both are drawn (the generator's arms end
// at t = -0.7, near x or y = -3.2, the grid's at y = -3): each vertex of
// either within 2e-3 of the other's strips, as a chord across a cell of 0.04
// departs by about 1e-3 from the loop's tip.
TEST(TypedCurveImplicit, FoliumLiesOnTheGeneratorsFolium) {
    const std::vector<Primitive> typed = DrawnTyped("x^3 + y^3 = 3*a*x*y", 1000, 200);
    GlLogClear();
    DrawFolium(1.0f, 5000);
    const std::vector<Primitive> made = RecordedPrimitives();
    ASSERT_EQ(made.size(), 2u);
    size_t compared = 0;
    for (const Primitive& strip : typed)
        for (const Vertex& v : strip.vertices)
            if (v.x > -3.1f && v.y > -3.1f) {
                EXPECT_LT(DistanceToStrips(v, made), 2e-3) << v.x << ", " << v.y;
                compared++;
            }
    for (const Primitive& strip : made)
        for (const Vertex& v : strip.vertices)
            if (v.y > -3.0f && v.x > -3.0f) {
                EXPECT_LT(DistanceToStrips(v, typed), 2e-3) << v.x << ", " << v.y;
            }
    EXPECT_GT(compared, 300u);
}
