// atan, atan2, asin and acos, all through atan of a double-double: t above 1
// is turned into pi/2 - atan(1/t), then atan(t) = atan(j/8) + atan(u) with
// u = (t - j/8) / (1 + t j/8), |u| <= 1/16, and atan(u) by its Taylor series.
// asin and acos are atan of x / sqrt(1 - x^2) and its inverse, the square
// root taken of 1 - x^2 in double-double so that nothing cancels near 1.
#include "equation/equation_constants.h"
#include "equation/equation_math.h"
#include "equation/equation_math_parts.h"

#include <cmath>
#include <limits>

namespace {

// sqrt(1 - x^2) for |x| < 1.
DoubleDouble CoSine(double x) {
    DoubleDouble v = Add(Negate(TwoProduct(x, x)), 1.0);
    double s = std::sqrt(v.hi);
    DoubleDouble rest = Add(v, Negate(TwoProduct(s, s)));
    return QuickTwoSum(s, rest.hi / (2 * s));
}

double NotANumber() { return std::numeric_limits<double>::quiet_NaN(); }

}  // namespace

DoubleDouble AtanExtended(DoubleDouble t) {
    bool inverted = t.hi > 1;
    if (inverted) t = Divide({1.0, 0.0}, t);
    int j = static_cast<int>(t.hi * 8 + 0.5);
    DoubleDouble u = t;
    if (j > 0) {
        double c = j * 0.125;
        u = Divide(Add(t, -c), Add(Multiply(t, c), 1.0));
    }
    DoubleDouble z = Square(u);
    DoubleDouble a = Add(u, Multiply(Multiply(z, u), Horner(z, kAtanSeries, 9, 2)));
    if (j > 0) a = Add(a, kAtanEighths[j - 1]);
    return inverted ? Add(kHalfPi, Negate(a)) : a;
}

double EquationAtan(double x) {
    double ax = std::fabs(x);
    if (x != x) return x;
    // Below 2^-27, x^3 / 3 is under a quarter of x's last bit; above 2^60,
    // 1 / x is under a quarter of pi/2's.
    if (ax < 0x1p-27) return x;
    double a = ax > 0x1p60 ? kHalfPi.hi : AtanExtended({ax, 0.0}).hi;
    return x < 0 ? -a : a;
}

double EquationAtan2(double y, double x) {
    if (x != x || y != y) return x + y;
    double ax = std::fabs(x);
    double ay = std::fabs(y);
    bool left = std::signbit(x);
    DoubleDouble a;
    if (y == 0) {
        a = left ? kPi : DoubleDouble{0.0, 0.0};
    } else if (ax == std::numeric_limits<double>::infinity()) {
        if (ay == ax)
            a = left ? Add(kHalfPi, Multiply(kHalfPi, 0.5)) : Multiply(kHalfPi, 0.5);
        else
            a = left ? kPi : DoubleDouble{0.0, 0.0};
    } else if (ay == std::numeric_limits<double>::infinity() || x == 0) {
        a = kHalfPi;
    } else {
        int ex, ey;
        std::frexp(ax, &ex);
        std::frexp(ay, &ey);
        if (ey - ex > 60) {
            a = Add(kHalfPi, -(ax / ay));
        } else if (ex - ey > 60) {
            // The angle is ay / ax to far below its last bit, subnormal or not.
            a = {ay / ax, 0.0};
        } else {
            // Both scaled to below 1 and at least 2^-61: nothing in the quotient
            // overflows or underflows.
            int top = ex > ey ? ex : ey;
            DoubleDouble t = Divide({std::ldexp(ay, -top), 0.0}, {std::ldexp(ax, -top), 0.0});
            a = AtanExtended(t);
        }
        if (left) a = Add(kPi, Negate(a));
    }
    return std::signbit(y) ? -a.hi : a.hi;
}

double EquationAsin(double x) {
    double ax = std::fabs(x);
    if (!(ax <= 1)) return x != x ? x : NotANumber();
    if (ax < 0x1p-27) return x;
    double a = ax == 1 ? kHalfPi.hi : AtanExtended(Divide({ax, 0.0}, CoSine(ax))).hi;
    return x < 0 ? -a : a;
}

double EquationAcos(double x) {
    double ax = std::fabs(x);
    if (!(ax <= 1)) return x != x ? x : NotANumber();
    if (x == 1) return 0.0;
    if (x == -1) return kPi.hi;
    // Below 2^-60, pi/2 - x rounds to pi/2.
    if (ax < 0x1p-60) return kHalfPi.hi;
    DoubleDouble a = AtanExtended(Divide(CoSine(ax), {ax, 0.0}));
    return x < 0 ? Add(kPi, Negate(a)).hi : a.hi;
}
