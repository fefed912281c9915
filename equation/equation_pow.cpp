// pow as e^(y ln |x|) with ln |x| and the product carried in double-double:
// an error of d in y ln |x| is a relative error of d in the result, and
// y ln |x| reaches 745. Small integer exponents by squaring instead. The
// special cases are C's. cbrt by Newton's steps and one last correction from
// the residual m - y^3 worked in double-double.
#include "equation/equation_math.h"
#include "equation/equation_math_parts.h"

#include <cmath>
#include <cstdint>
#include <cstdlib>
#include <cstring>
#include <limits>

namespace {

constexpr double kInfinity = std::numeric_limits<double>::infinity();

// |x|^y for a finite x other than 0, a finite y other than 0.
double PowMagnitude(double ax, double y) {
    if (ax == 1) return 1.0;
    // Integer exponents up to 64 by squaring in double-double (x^2 one
    // exact product, rounded once): the common x^2 and x^3 cost a few
    // products. Only while every power stays within 2^+-900, so that no
    // split overflows and no low part is subnormal.
    // frexp's exponent, from the bits but in the subnormals.
    uint64_t bits;
    std::memcpy(&bits, &ax, sizeof bits);
    int e = static_cast<int>(bits >> 52) - 1022;
    if (e == -1022) std::frexp(ax, &e);
    double ay = std::fabs(y);
    if (ay <= 64 && std::floor(y) == y && (std::abs(e) + 1) * static_cast<int>(ay) < 900) {
        // The first factor taken as it is: times 1 it would come back the
        // same (but for the sign of a zero low part, which moves no high part).
        DoubleDouble power = {0.0, 0.0};
        DoubleDouble square = {ax, 0.0};
        for (int n = static_cast<int>(ay); n != 0; n >>= 1) {
            if (n & 1) power = power.hi == 0.0 ? square : Multiply(power, square);
            if (n > 1) square = Square(square);
        }
        return y < 0 ? Divide({1.0, 0.0}, power).hi : power.hi;
    }
    // Beyond 2^64, |y ln x| > 2^11 for every x but 1: no finite result.
    if (std::fabs(y) >= 0x1p64) return (ax < 1) == (y > 0) ? 0.0 : kInfinity;
    DoubleDouble z = Multiply(LnExtended(ax), y);
    if (z.hi > 1000) return kInfinity;
    if (z.hi < -1000) return 0.0;
    int k;
    DoubleDouble m = ExpReduced(z, &k);
    return ScaleRounded(m, k);
}

}  // namespace

double EquationPow(double x, double y) {
    if (y == 0 || x == 1) return 1.0;
    if (x != x || y != y) return x + y;
    double ax = std::fabs(x);
    if (std::fabs(y) == kInfinity) {
        if (ax == 1) return 1.0;
        return (ax < 1) == (y > 0) ? 0.0 : kInfinity;
    }
    bool integer = std::floor(y) == y;
    bool odd = integer && std::fabs(y) < 0x1p53 && (static_cast<int64_t>(std::fabs(y)) & 1);
    if (x == 0 || ax == kInfinity) {
        // 0^y and inf^y: zero or infinity, by the sign of y (inverted for 0),
        // negative when x is negative and y odd.
        double magnitude = (x == 0) == (y < 0) ? kInfinity : 0.0;
        return odd && std::signbit(x) ? -magnitude : magnitude;
    }
    if (x < 0 && !integer) return std::numeric_limits<double>::quiet_NaN();
    double magnitude = PowMagnitude(ax, y);
    return x < 0 && odd ? -magnitude : magnitude;
}

double EquationCbrt(double x) {
    if (x == 0 || !(std::fabs(x) <= std::numeric_limits<double>::max())) return x + x;
    int e;
    double m = std::frexp(std::fabs(x), &e);
    int r = ((e % 3) + 3) % 3;
    m = std::ldexp(m, r);  // x = m 2^(e - r), m in [0.5, 4), e - r a multiple of 3
    // From the chord through the ends, below the root: Newton's steps from
    // there gain (at least) twice the bits each, 3.1 of them to start with.
    double y = 0.681 + 0.2266 * m;
    for (int i = 0; i < 6; ++i) y = y - (y * y * y - m) / (3 * y * y);
    DoubleDouble residual = Add(Multiply(TwoProduct(y, y), y), -m);
    y = y - residual.hi / (3 * y * y);
    double root = std::ldexp(y, (e - r) / 3);
    return x < 0 ? -root : root;
}
