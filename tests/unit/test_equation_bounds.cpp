// Bounds of a program over a box, which the implicit drawing skips by: every
// value the program gives in the box, at the corners, along the edges and
// inside, lies within them; a step they do not follow or a divisor that
// reaches 0 says so; and the drawing gives the same strips as when every
// corner is evaluated.
#include "equation/equation.h"
#include "typed_curve_log.h"

#include <gtest/gtest.h>

#include <cstring>

namespace {

Equation Compiled(const char* text) {
    Equation equation;
    EquationError error = {};
    EXPECT_TRUE(CompileEquation(text, equation, error)) << text << ": " << error.message;
    return equation;
}

struct BoundsCase {
    const char* text;
    double u0, u1, v0, v1;
    int expected;  // BoundEquation's answer
};

TEST(EquationBounds, HoldEveryValueInTheBox) {
    const double letters[EquationLetters] = {1.0, 1.1, -0.7, 3.0, 2.5, 0.3};
    const BoundsCase cases[] = {
        {"x^3 + y^3 = 3*a*x*y", -4, 4, -3, 3, 1},
        {"x^3 + y^3 = 3*a*x*y", 0.52, 0.56, -0.31, -0.27, 1},
        {"((x - a)^2 + y^2)*((x + a)^2 + y^2) = b^4", -1.3, -0.9, 0.01, 0.05, 1},
        {"x^2/a^2 + y^2/b^2 = 1", 1e-3, 2e-3, -1e-3, 1e-3, 1},
        {"-x^5 + c*y^64 = d*x*y - k", -1.01, -0.99, 0.98, 1.02, 1},
        {"sqrt(x^2 + y^2) = abs(x - c*y) + m", 0.5, 3, -2, -1, 1},
        {"x/(y + 4) - y/(x - 5) = 1", -4, 4, -3, 3, 1},
        {"1/x = y", -4, 4, -3, 3, 0},
        {"sqrt(x) = y", -4, 4, -3, 3, 0},
        {"1e300*x^60 = y", 1e3, 2e3, 1, 2, 0},
        {"sin(x) = cos(y)", -4, 4, -3, 3, -1},
        {"x^y = 2", 1, 2, 1, 2, -1},
        {"x^0.5 = y", 1, 2, 1, 2, -1},
        {"x^65 = y", 1, 2, 1, 2, -1},
        {"max(x, y) = 1", -4, 4, -3, 3, -1},
    };
    for (const BoundsCase& c : cases) {
        const Equation equation = Compiled(c.text);
        double low = 0.0, high = 0.0;
        ASSERT_EQ(BoundEquation(equation.first, c.u0, c.u1, c.v0, c.v1, letters, &low, &high), c.expected) << c.text;
        if (c.expected != 1) continue;
        EXPECT_LE(low, high) << c.text;
        const int n = 40;
        for (int i = 0; i <= n; i++)
            for (int j = 0; j <= n; j++) {
                const double u = c.u0 + (c.u1 - c.u0) * (static_cast<double>(i) / n);
                const double v = c.v0 + (c.v1 - c.v0) * (static_cast<double>(j) / n);
                const double value = RunEquation(equation.first, u, v, letters);
                EXPECT_TRUE(value >= low && value <= high) << c.text << " at " << u << ", " << v << ": " << value;
            }
    }
}

// max(x, x) is x, but the bounds do not follow max: the second text of each
// pair has F evaluated at every corner, the first only where the bounds do
// not keep it on one side of 0.
TEST(EquationBounds, SkippedBlocksChangeNoVertex) {
    const char* const pairs[][2] = {
        {"x^3 + y^3 = 3*a*x*y", "max(x, x)^3 + y^3 = 3*a*max(x, x)*y"},
        {"((x - a)^2 + y^2)*((x + a)^2 + y^2) = b^4", "((max(x, x) - a)^2 + y^2)*((x + a)^2 + y^2) = b^4"},
        {"x^2 + y^2 = 4", "max(x, x)^2 + y^2 = 4"},
        {"x*y = 1", "max(x, x)*y = 1"},
        {"y^2 = x^3 - x + a", "y^2 = max(x, x)^3 - x + a"},
    };
    const TypedLetters letters = {{1.0, 1.1, 1.0, 1.0, 1.0, 1.0}};
    for (const auto& pair : pairs)
        for (int32_t cells : {20, 200, 800}) {
            const std::vector<Primitive> skipped = DrawnTyped(pair[0], 1000, cells, letters);
            const std::vector<Primitive> every = DrawnTyped(pair[1], 1000, cells, letters);
            ASSERT_FALSE(every.empty()) << pair[0];
            ASSERT_EQ(skipped.size(), every.size()) << pair[0] << " at " << cells;
            for (size_t s = 0; s < every.size(); s++) {
                ASSERT_EQ(skipped[s].vertices.size(), every[s].vertices.size()) << pair[0] << " at " << cells;
                EXPECT_EQ(std::memcmp(skipped[s].vertices.data(), every[s].vertices.data(),
                                      every[s].vertices.size() * sizeof(Vertex)),
                          0)
                    << pair[0] << " at " << cells << ", strip " << s;
            }
        }
}

}  // namespace
