// exp, ln and log10. exp: z = (32 k + j) ln 2 / 32 + r, |r| <= ln 2 / 64,
// with ln 2 / 32 in two pieces so that n times the first is exact;
// e^z = 2^k 2^(j/32) e^r, 2^(j/32) from a table in double-double and e^r by
// its Taylor series, 1 + r in double-double and the rest (below 6e-5 of the
// sum) in double. ln: x = 2^e m, m in [sqrt(1/2), sqrt(2)), c = j/64 the
// nearest sixty-fourth, ln m = ln c + 2 atanh(s) with ln c from a table and
// s = (m - c) / (m + c), |s| <= 1/179, by its series. Both carry their result
// in double-double, for pow.
#include "equation/equation_constants.h"
#include "equation/equation_math.h"
#include "equation/equation_math_parts.h"

#include <cmath>
#include <cstdint>
#include <cstring>
#include <limits>

namespace {

// 2^k for -1022 <= k <= 1023, built from its bits: multiplying by it is one
// correctly rounded operation on every build, whatever the C library's
// ldexp does with subnormals.
double PowerOfTwo(int k) {
    uint64_t bits = static_cast<uint64_t>(k + 1023) << 52;
    double p;
    std::memcpy(&p, &bits, sizeof p);
    return p;
}

}  // namespace

DoubleDouble ExpReduced(DoubleDouble z, int* k) {
    // ln 2 / 32 in two pieces: n times the first is exact for |n| < 2^21.
    const double step = kLn2Hi / 32;
    const double stepLo = kLn2Lo / 32;
    double n = std::floor(z.hi * (32 * kInvLn2) + 0.5);
    // z.hi and n * step agree beyond their difference's bits: it is exact.
    DoubleDouble r = Add(TwoSum(z.hi - n * step, z.lo), Negate(TwoProduct(n, stepLo)));
    // The terms after 1 + r are below 6e-5 of the sum: double will do.
    double tail = r.hi * r.hi * Horner({r.hi, 0.0}, kExpSeries, 6, 0).hi;
    int i = static_cast<int>(n);
    int j = i & 31;
    *k = (i - j) / 32;
    return Multiply(kExpTable[j], Add(Add(r, tail), 1.0));
}

double ScaleRounded(DoubleDouble m, int k) {
    // The scale in two exact halves: the first product stays normal, the
    // second is the one rounding (to infinity, or to a subnormal).
    int half = k / 2;
    double hi = m.hi * PowerOfTwo(half);
    double lo = m.lo * PowerOfTwo(half);
    double scale = PowerOfTwo(k - half);
    double t = hi * scale;
    if (std::fabs(t) <= 0x1p-1022) {
        // A subnormal rounds hi a second time. Where hi lay exactly half-way
        // between two subnormals, the even one was taken: lo says which side
        // the value is on (elsewhere lo is too small to cross a half-way
        // point). In hi's scale, half the subnormals' step is 2^(half - k - 1075).
        double rest = hi - t * PowerOfTwo(half - k);
        bool tie = std::fabs(rest) == PowerOfTwo(half - k - 1075);
        if (tie && lo != 0 && (lo > 0) == (rest > 0)) t += rest > 0 ? 0x1p-1074 : -0x1p-1074;
    }
    return t;
}

DoubleDouble LnExtended(double x) {
    int e;
    double m = std::frexp(x, &e);
    if (m < 0x1.6a09e667f3bcdp-1) {
        m *= 2;
        --e;
    }
    // c = j/64 nearest m: ln m = ln c + 2 atanh(s), s = (m - c) / (m + c).
    int j = static_cast<int>(m * 64 + 0.5);
    double c = j * 0.015625;
    DoubleDouble s = Divide({m - c, 0.0}, TwoSum(m, c));  // m - c exact: within 1/128 of each other
    // The series' terms after s are below s^2 / 3 <= 1e-5 of it: double will do.
    double z = s.hi * s.hi;
    DoubleDouble atanh = Add(s, s.hi * z * Horner({z, 0.0}, kAtanhSeries, 4, 0).hi);
    double de = e;
    DoubleDouble scale = Add(Add(TwoProduct(de, kLn2Lo), de * kLn2Hi), kLnSixtyFourths[j - 45]);
    return Add(scale, DoubleDouble{2 * atanh.hi, 2 * atanh.lo});
}

double EquationExp(double x) {
    if (x != x) return x;
    if (x > 710) return std::numeric_limits<double>::infinity();
    if (x < -746) return 0.0;
    int k;
    DoubleDouble m = ExpReduced({x, 0.0}, &k);
    return ScaleRounded(m, k);
}

double EquationLn(double x) {
    if (x != x) return x;
    if (x < 0) return std::numeric_limits<double>::quiet_NaN();
    if (x == 0) return -std::numeric_limits<double>::infinity();
    if (x == std::numeric_limits<double>::infinity()) return x;
    return LnExtended(x).hi;
}

double EquationLog10(double x) {
    if (x != x) return x;
    if (x < 0) return std::numeric_limits<double>::quiet_NaN();
    if (x == 0) return -std::numeric_limits<double>::infinity();
    if (x == std::numeric_limits<double>::infinity()) return x;
    return Multiply(LnExtended(x), kInvLn10).hi;
}
