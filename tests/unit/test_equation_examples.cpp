// The equation line's examples: each compiles, draws something in the start
// view at its letters' values, and the typed forms of scenes 2, 6 and 7 give
// the points of those scenes' formulas.
#include "equation/equation.h"
#include "equation/equation_examples.h"

#include <gtest/gtest.h>

#include <cmath>
#include <string>

namespace {

struct Point {
    double x, y;
};

// The one-variable forms at u: the point in the plane.
Point At(const Equation& e, double u, const double* letters) {
    const double first = RunEquation(e.first, u, 0, letters);
    switch (e.form) {
    case FunctionForm: return {u, first};
    case PolarForm: return {first * std::cos(u), first * std::sin(u)};
    default: return {first, RunEquation(e.second, u, 0, letters)};
    }
}

void Letters(const EquationExample& example, double* letters) {
    for (int i = 0; i < EquationLetters; i++) letters[i] = example.letters[i];
}

const Equation& Example(const char* text) {
    static Equation equation;
    EquationError error{};
    EXPECT_EQ(CompileEquation(text, equation, error), 1) << text << ": " << error.message;
    return equation;
}

}  // namespace

TEST(EquationExamples, EachCompilesAndDrawsInTheStartView) {
    ASSERT_GE(EquationExampleCount, 12);
    for (int i = 0; i < EquationExampleCount; i++) {
        const EquationExample& example = EquationExamples[i];
        SCOPED_TRACE(example.text);
        const Equation& e = Example(example.text);
        double letters[EquationLetters];
        Letters(example, letters);
        // A letter the text does not use starts at 1.
        for (int k = 0; k < EquationLetters; k++)
            if (!(e.letters >> k & 1u)) {
                EXPECT_EQ(example.letters[k], 1.0f) << k;
            }
        if (e.form == ImplicitForm) {
            // The zero set crosses the start grid: some cells change sign.
            int positive = 0, negative = 0;
            for (int row = 0; row <= 150; row++) {
                for (int column = 0; column <= 200; column++) {
                    const double value = RunEquation(e.first, e.from + (e.to - e.from) * column / 200,
                                                     e.yFrom + (e.yTo - e.yFrom) * row / 150, letters);
                    positive += value > 0;
                    negative += value < 0;
                }
            }
            EXPECT_GT(positive, 100);
            EXPECT_GT(negative, 100);
            continue;
        }
        // Defined over much of the range, and the defined points in view
        // (a function graph's is its range of x).
        int defined = 0;
        for (int k = 0; k <= 1000; k++) {
            const Point p = At(e, e.from + (e.to - e.from) * k / 1000, letters);
            if (!std::isfinite(p.x) || !std::isfinite(p.y)) continue;
            defined++;
            if (e.form != FunctionForm) {
                EXPECT_LE(std::fabs(p.x), 3.9);
                EXPECT_LE(std::fabs(p.y), 2.9);
            }
        }
        EXPECT_GE(defined, 450);  // the lemniscate is defined on half its turn
    }
}

// The scenes' formulas as their generators write them, in double: the typed
// equations at the same angles give the same points to 1e-12.
TEST(EquationExamples, TheTypedScenesGiveTheirFormulasPoints) {
    int found = 0;
    for (int i = 0; i < EquationExampleCount; i++) {
        const EquationExample& example = EquationExamples[i];
        const std::string text = example.text;
        const double a = example.letters[0], b = example.letters[1], d = example.letters[3];
        Point (*formula)(double, double, double, double);
        if (text == "x = a*cos(t), y = a*sin(t)")
            formula = [](double r, double, double, double t) { return Point{std::cos(t) * r, std::sin(t) * r}; };
        else if (text == "x = a*(t - d*sin(t)) - pi, y = a*(1 - d*cos(t))")
            formula = [](double r, double, double d, double t) {
                return Point{(t - std::sin(t) * d) * r - 3.141592653589793, (1 - std::cos(t) * d) * r};
            };
        else if (text.rfind("x = (a + b)*cos(t)", 0) == 0)
            formula = [](double r, double R, double d, double t) {
                const double s = r + R, phi = s * t / r;
                return Point{s * std::cos(t) - std::cos(phi) * r * d, s * std::sin(t) - std::sin(phi) * r * d};
            };
        else
            continue;
        SCOPED_TRACE(text);
        found++;
        const Equation& e = Example(example.text);
        double letters[EquationLetters];
        Letters(example, letters);
        for (int k = 0; k <= 100; k++) {
            const double t = k / 100.0 * 0.017453292 * 360;  // the generators' full turn
            const Point typed = At(e, t, letters), wanted = formula(a, b, d, t);
            EXPECT_NEAR(typed.x, wanted.x, 1e-12) << t;
            EXPECT_NEAR(typed.y, wanted.y, 1e-12) << t;
        }
    }
    EXPECT_EQ(found, 4);  // the circle, the cycloid, scene 7's hypotrochoid and epitrochoid
}
