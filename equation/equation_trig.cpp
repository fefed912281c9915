// sin, cos and tan: the argument reduced to |r| <= pi / 4 in double-double,
// then Taylor series whose first two terms are carried in double-double
// and the rest (below 5e-5 of the sum) in double.
#include "equation/equation_constants.h"
#include "equation/equation_math.h"
#include "equation/equation_math_parts.h"

#include <cmath>
#include <limits>

namespace {

DoubleDouble SinKernel(DoubleDouble r) {
    DoubleDouble z = Square(r);
    return Add(r, Multiply(Multiply(z, r), Horner(z, kSinSeries, 9, 2)));
}

DoubleDouble CosKernel(DoubleDouble r) {
    DoubleDouble z = Square(r);
    return Add(Multiply(z, Horner(z, kCosSeries, 9, 2)), 1.0);
}

bool IsFinite(double x) { return std::fabs(x) <= std::numeric_limits<double>::max(); }

}  // namespace

double EquationSin(double x) {
    if (!IsFinite(x)) return x - x;
    // Below 2^-26, x^3 / 6 is under a quarter of x's last bit (and +-0 stays).
    if (std::fabs(x) < 0x1p-26) return x;
    int quadrant;
    DoubleDouble r = ReduceHalfPi(x, &quadrant);
    double v = (quadrant & 1) ? CosKernel(r).hi : SinKernel(r).hi;
    return (quadrant & 2) ? -v : v;
}

double EquationCos(double x) {
    if (!IsFinite(x)) return x - x;
    if (std::fabs(x) < 0x1p-27) return 1.0;
    int quadrant;
    DoubleDouble r = ReduceHalfPi(x, &quadrant);
    double v = (quadrant & 1) ? SinKernel(r).hi : CosKernel(r).hi;
    return ((quadrant + 1) & 2) ? -v : v;
}

double EquationTan(double x) {
    if (!IsFinite(x)) return x - x;
    if (std::fabs(x) < 0x1p-27) return x;
    int quadrant;
    DoubleDouble r = ReduceHalfPi(x, &quadrant);
    DoubleDouble s = SinKernel(r);
    DoubleDouble c = CosKernel(r);
    return (quadrant & 1) ? -Divide(c, s).hi : Divide(s, c).hi;
}
