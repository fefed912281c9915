// sin, cos and tan: the argument reduced to |r| <= pi / 4 in double-double,
// then Taylor series whose first two terms are carried in double-double
// and the rest (below 3.3e-4 of the sum) in double. sin and cos try a quicker
// way first, which gives the same double or gives up.
#include "equation/equation_constants.h"
#include "equation/equation_math.h"
#include "equation/equation_math_parts.h"

#include <cmath>
#include <cstdint>
#include <cstring>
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

// True when every value within e of hi + lo rounds to hi (|lo| at most half
// an ulp of hi, |hi| above 2^-960). Decided exactly: half an ulp and the
// gaps are doubles, and rounding to nearest is monotone, so fl(l + e) < half
// means l + e < half, and fl(l - e) > -below means l - e > -below.
bool RoundsTo(double hi, double lo, double e) {
    const double a = std::fabs(hi), l = hi < 0 ? -lo : lo;
    uint64_t bits;
    std::memcpy(&bits, &a, sizeof bits);
    const uint64_t halfBits = ((bits >> 52) - 53) << 52;
    double half;
    std::memcpy(&half, &halfBits, sizeof half);
    // Below a power of two the doubles are twice as dense.
    const double below = (bits & 0xFFFFFFFFFFFFFu) == 0 ? half * 0.5 : half;
    return l + e < half && l - e > -below;
}

// The quick way to sin r and cos r for |r| <= pi / 4 (r from ReduceHalfPi),
// rounded, taken when it is sure to give what the kernels above give.
// With a = k pi / 64 the nearest and p = r - a, |p| <= pi / 128:
//   sin r = S + C p + S (cos p - 1) + C (sin p - p), S = sin a, C = cos a,
// and cos r the same with (C, -S) for (S, C). The first two terms are summed
// exactly (C p by Dekker's product), the rest in double. Their errors,
// relative to the result (|S| <= 2 |sin r| for k != 0, |C p| <= 1.01 |sin r|;
// cos r is above 0.7 and its terms smaller still):
// S (cos p - 1) rounded 5 times 2^-61.4, p's low part left out of it 2^-62.7,
// S's low part times it left out 2^-63.7, C p (sin p - p) 2^-63.8 and 2^-64.7,
// the sums of the small terms 2^-62.5, the series cut and the tables below
// 2^-80: together under 2^-60.2, taken as 2^-59. The kernels' own error is
// below 2^-62 (the terms after the first two, under 3.3e-4 of the sum, carry
// a few roundings of a double), taken as 2^-60. Both are of the same r, and
// the kernels give the rounding of their hi + lo. So when no rounding
// boundary lies within 2^-58 |hi| of hi + lo (above 1.5 * 2^-59 of the
// result), the kernels' result rounds to hi too. Gives up otherwise, on
// about 5 % of arguments.
struct QuickParts {
    DoubleDouble p, sine, cos;  // p, S, C
    double sinPart, cosPart;    // (sin p - p) / p and cos p - 1 from p's high part
};

QuickParts QuickPartsOf(DoubleDouble r) {
    // The nearest integer: adding 1.5 * 2^52 rounds the fraction away.
    const double kn = (r.hi * kSixtyFourOverPi + 0x1.8p52) - 0x1.8p52;
    const int k = static_cast<int>(kn), j = k < 0 ? -k : k;
    // r.hi and k kPiOver64Hi are multiples of 2^-58 (for k != 0, |r.hi| >
    // 2^-6) within 2^-5 of each other: their difference is exact (and for
    // k = 0 the sum gives r back).
    const DoubleDouble p = TwoSum(r.hi - kn * kPiOver64Hi, r.lo - kn * kPiOver64Lo);
    const double sign = k < 0 ? -1.0 : 1.0;
    const double z = p.hi * p.hi, z2 = z * z;
    return {p,
            {sign * kSinSixtyFourths[j].hi, sign * kSinSixtyFourths[j].lo},
            kCosSixtyFourths[j],
            z * ((-1.0 / 6 + z * (1.0 / 120)) + z2 * (-1.0 / 5040 + z * (1.0 / 362880))),
            z * ((-0.5 + z * (1.0 / 24)) + z2 * (-1.0 / 720 + z * (1.0 / 40320)))};
}

// big + q p + big (cos p - 1) + q (sin p - p): (S, C) for sin r, (C, -S) for cos r.
bool QuickSum(const QuickParts& w, DoubleDouble big, DoubleDouble q, double* result) {
    const DoubleDouble qp = TwoProduct(q.hi, w.p.hi);
    const DoubleDouble head = TwoSum(big.hi, qp.hi);
    const double small = (head.lo + qp.lo) + (big.lo + (q.lo * w.p.hi + q.hi * w.p.lo));
    const double tail = (qp.hi * w.sinPart + big.hi * w.cosPart) + small;
    const DoubleDouble y = QuickTwoSum(head.hi, tail);
    if (!RoundsTo(y.hi, y.lo, std::fabs(y.hi) * 0x1p-58)) return false;
    *result = y.hi;
    return true;
}

// sin x into out[0] when want has bit 1, cos x into out[1] when it has bit
// 2, for a finite |x| >= 2^-27 (sin's own below 2^-26 is x itself).
void SinCosOf(double x, int want, double* out) {
    int quadrant;
    const DoubleDouble r = ReduceHalfPi(x, &quadrant);
    const QuickParts w = QuickPartsOf(r);
    for (int i = 0; i < 2; i++) {
        if (!(want & (1 << i))) continue;
        // By the quadrant, sin x is sin r, cos r, -sin r, -cos r and cos x is
        // cos r, -sin r, -cos r, sin r.
        const bool cosR = (quadrant & 1) != i;
        double v;
        if (!QuickSum(w, cosR ? w.cos : w.sine, cosR ? Negate(w.sine) : w.cos, &v))
            v = cosR ? CosKernel(r).hi : SinKernel(r).hi;
        out[i] = ((quadrant + i) & 2) ? -v : v;
    }
}

}  // namespace

double EquationSin(double x) {
    if (!IsFinite(x)) return x - x;
    // Below 2^-26, x^3 / 6 is under a quarter of x's last bit (and +-0 stays).
    if (std::fabs(x) < 0x1p-26) return x;
    double out[2];
    SinCosOf(x, 1, out);
    return out[0];
}

double EquationCos(double x) {
    if (!IsFinite(x)) return x - x;
    if (std::fabs(x) < 0x1p-27) return 1.0;
    double out[2];
    SinCosOf(x, 2, out);
    return out[1];
}

void EquationSinCos(double x, double* sine, double* cosine) {
    double out[2];
    if (IsFinite(x) && std::fabs(x) >= 0x1p-26) {
        SinCosOf(x, 3, out);
    } else {
        out[0] = EquationSin(x);
        out[1] = EquationCos(x);
    }
    *sine = out[0];
    *cosine = out[1];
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
