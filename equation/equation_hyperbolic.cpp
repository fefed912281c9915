// sinh, cosh and tanh from e^|x| in double-double: (E - 1/E) / 2,
// (E + 1/E) / 2 and (1 - e^-2|x|) / (1 + e^-2|x|). Where E - 1/E would
// cancel (|x| <= 1) sinh is its Taylor series instead; beyond 22, 1/E is
// far below the last bit and e^|x| / 2 is scaled straight to the result, so
// that it overflows only where the function does.
#include "equation/equation_constants.h"
#include "equation/equation_math.h"
#include "equation/equation_math_parts.h"

#include <cmath>
#include <limits>

namespace {

// e^x for |x| <= 40: the scale is exact.
DoubleDouble ExpExtended(double x) {
    int k;
    DoubleDouble m = ExpReduced({x, 0.0}, &k);
    return {std::ldexp(m.hi, k), std::ldexp(m.lo, k)};
}

// sinh x for 0 <= x <= 1.
DoubleDouble SinhSeries(double x) {
    DoubleDouble z = TwoProduct(x, x);
    return Add(Multiply(Multiply(z, Horner(z, kSinhSeries, 10, 1)), x), x);
}

DoubleDouble CoshExtended(double ax) {
    DoubleDouble e = ExpExtended(ax);
    DoubleDouble sum = Add(e, Divide({1.0, 0.0}, e));
    return {sum.hi * 0.5, sum.lo * 0.5};
}

// e^ax / 2 rounded, for ax > 22.
double HalfExp(double ax) {
    if (ax > 1000) return std::numeric_limits<double>::infinity();
    int k;
    DoubleDouble m = ExpReduced({ax, 0.0}, &k);
    return ScaleRounded(m, k - 1);
}

}  // namespace

double EquationSinh(double x) {
    double ax = std::fabs(x);
    // Below 2^-27, x^3 / 6 is under a quarter of x's last bit; nan stays.
    if (!(ax >= 0x1p-27)) return x;
    double s;
    if (ax <= 1) {
        s = SinhSeries(ax).hi;
    } else if (ax > 22) {
        s = HalfExp(ax);
    } else {
        DoubleDouble e = ExpExtended(ax);
        DoubleDouble difference = Add(e, Negate(Divide({1.0, 0.0}, e)));
        s = difference.hi * 0.5;
    }
    return x < 0 ? -s : s;
}

double EquationCosh(double x) {
    double ax = std::fabs(x);
    if (x != x) return x;
    if (ax < 0x1p-27) return 1.0;
    return ax > 22 ? HalfExp(ax) : CoshExtended(ax).hi;
}

double EquationTanh(double x) {
    double ax = std::fabs(x);
    if (!(ax >= 0x1p-27)) return x;
    double t;
    if (ax > 20) {
        t = 1.0;  // 1 - 2 e^-40 rounds to 1
    } else if (ax <= 1) {
        t = Divide(SinhSeries(ax), CoshExtended(ax)).hi;
    } else {
        DoubleDouble e = ExpExtended(-2 * ax);
        t = Divide(Add(Negate(e), 1.0), Add(e, 1.0)).hi;
    }
    return x < 0 ? -t : t;
}
