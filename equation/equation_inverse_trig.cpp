// atan, atan2, asin and acos, all through atan of a quotient t = n / d of
// double-doubles: t above 1 is turned into pi/2 - atan(1/t), then
// atan(t) = atan(j/8) + atan(u) with u = (t - j/8) / (1 + t j/8), |u| <= 1/16,
// and atan(u) by its Taylor series.
// asin and acos are atan of x / sqrt(1 - x^2) and its inverse, the square
// root taken of 1 - x^2 in double-double so that nothing cancels near 1.
#include "equation/equation_constants.h"
#include "equation/equation_math.h"
#include "equation/equation_math_parts.h"

#include <cmath>
#include <limits>
#include <utility>

namespace {

// sqrt(1 - x^2) for |x| < 1.
DoubleDouble CoSine(double x) {
    DoubleDouble v = Add(Negate(TwoProduct(x, x)), 1.0);
    double s = std::sqrt(v.hi);
    DoubleDouble rest = Add(v, Negate(TwoProduct(s, s)));
    return QuickTwoSum(s, rest.hi / (2 * s));
}

double NotANumber() { return std::numeric_limits<double>::quiet_NaN(); }

// atan(n / d) for n, d >= 0 (not both 0) within a factor 2^61 of each other:
// one quotient in all, (n - c d) / (d + c n) with c = j/8 near n/d.
DoubleDouble AtanOfRatio(DoubleDouble n, DoubleDouble d) {
    bool inverted = n.hi > d.hi;
    if (inverted) std::swap(n, d);
    int j = static_cast<int>(n.hi / d.hi * 8 + 0.5);
    DoubleDouble u;
    if (j == 0) {
        u = Divide(n, d);
    } else {
        double c = j * 0.125;
        u = Divide(Add(n, Negate(Multiply(d, c))), Add(d, Multiply(n, c)));
    }
    // The series' terms after u are below u^2 / 3 <= 1/768 of it: double will do.
    double z = u.hi * u.hi;
    DoubleDouble a = Add(u, u.hi * z * Horner({z, 0.0}, kAtanSeries, 9, 0).hi);
    if (j > 0) a = Add(a, kAtanEighths[j - 1]);
    return inverted ? Add(kHalfPi, Negate(a)) : a;
}

}  // namespace

double EquationAtan(double x) {
    double ax = std::fabs(x);
    if (x != x) return x;
    // Below 2^-27, x^3 / 3 is under a quarter of x's last bit; above 2^60,
    // 1 / x is under a quarter of pi/2's.
    if (ax < 0x1p-27) return x;
    double a = ax > 0x1p60 ? kHalfPi.hi : AtanOfRatio({ax, 0.0}, {1.0, 0.0}).hi;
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
            a = AtanOfRatio({std::ldexp(ay, -top), 0.0}, {std::ldexp(ax, -top), 0.0});
        }
        if (left) a = Add(kPi, Negate(a));
    }
    return std::signbit(y) ? -a.hi : a.hi;
}

double EquationAsin(double x) {
    double ax = std::fabs(x);
    if (!(ax <= 1)) return x != x ? x : NotANumber();
    if (ax < 0x1p-27) return x;
    double a = ax == 1 ? kHalfPi.hi : AtanOfRatio({ax, 0.0}, CoSine(ax)).hi;
    return x < 0 ? -a : a;
}

double EquationAcos(double x) {
    double ax = std::fabs(x);
    if (!(ax <= 1)) return x != x ? x : NotANumber();
    if (x == 1) return 0.0;
    if (x == -1) return kPi.hi;
    // Below 2^-60, pi/2 - x rounds to pi/2.
    if (ax < 0x1p-60) return kHalfPi.hi;
    DoubleDouble a = AtanOfRatio(CoSine(ax), {ax, 0.0});
    return x < 0 ? Add(kPi, Negate(a)).hi : a.hi;
}
