// x - n * pi / 2 for the nearest integer n: with pi / 2 in four pieces below
// 2^20 (Cody and Waite), with the bits of 2 / pi beyond (Payne and Hanek).
// The nearest double to a multiple of pi / 2 can lie within 2^-61 of it, so
// the remainder is carried to more than 61 + 53 bits.
#include "equation/equation_constants.h"
#include "equation/equation_math_parts.h"

#include <cmath>
#include <cstdint>

namespace {

// Bits start + 1 .. start + 32 of 2 / pi after the binary point; those before
// the point (start < 0) are zero.
uint32_t TwoOverPiWord(int start) {
    if (start <= -32) return 0;
    if (start < 0) return kTwoOverPiBits[0] >> -start;
    int word = start / 32;
    int shift = start % 32;
    if (shift == 0) return kTwoOverPiBits[word];
    return (kTwoOverPiBits[word] << shift) | (kTwoOverPiBits[word + 1] >> (32 - shift));
}

// Adds v into the big number of 32-bit limbs (limb 0 the most significant)
// at `limb`, carrying upwards; what leaves limb 0 is dropped (it is a
// multiple of 4 in x * 2 / pi).
void AddAt(uint32_t* limbs, int limb, uint64_t v) {
    for (; limb >= 0 && v != 0; --limb) {
        uint64_t sum = limbs[limb] + v;
        limbs[limb] = static_cast<uint32_t>(sum);
        v = sum >> 32;
    }
}

DoubleDouble ReduceLarge(double ax, int* quadrant) {
    int e;
    double m = std::frexp(ax, &e);
    uint64_t mantissa = static_cast<uint64_t>(std::ldexp(m, 53));  // ax = mantissa * 2^(e - 53)
    // Bit b of 2 / pi (weight 2^-b) times ax has weight 2^(e - 53 - b): the
    // bits up to e - 55 give multiples of 4 and are skipped. Word k of the
    // window starts there, so limb 0 holds the weights 2^1 .. 2^-30.
    const int kLimbs = 7;
    int start = e - 55;
    uint32_t limbs[kLimbs] = {};
    uint64_t m0 = mantissa & 0xFFFFFFFFu;
    uint64_t m1 = mantissa >> 32;
    for (int k = kLimbs - 1; k >= 0; --k) {
        uint64_t g = TwoOverPiWord(start + 32 * k);
        uint64_t low = m0 * g;
        uint64_t high = m1 * g;
        uint64_t middle = (low >> 32) + (high & 0xFFFFFFFFu);
        AddAt(limbs, k, low & 0xFFFFFFFFu);
        AddAt(limbs, k - 1, middle & 0xFFFFFFFFu);
        AddAt(limbs, k - 2, (middle >> 32) + (high >> 32));
    }
    int n = static_cast<int>(limbs[0] >> 30);
    limbs[0] &= 0x3FFFFFFFu;
    bool negative = (limbs[0] & 0x20000000u) != 0;
    if (negative) {
        // The fraction is at least 1/2: take 1 - fraction, to the next n.
        ++n;
        for (int i = 0; i < kLimbs; ++i) limbs[i] = ~limbs[i];
        limbs[0] &= 0x3FFFFFFFu;
        AddAt(limbs, kLimbs - 1, 1);
    }
    DoubleDouble fraction = {0.0, 0.0};
    for (int i = kLimbs - 1; i >= 0; --i)
        fraction = Add(fraction, std::ldexp(static_cast<double>(limbs[i]), -30 - 32 * i));
    DoubleDouble r = Multiply(fraction, kHalfPi);
    *quadrant = n & 3;
    return negative ? Negate(r) : r;
}

}  // namespace

DoubleDouble ReduceHalfPi(double x, int* quadrant) {
    double ax = std::fabs(x);
    if (ax >= 0x1p20) {
        int q;
        DoubleDouble r = ReduceLarge(ax, &q);
        if (x > 0) {
            *quadrant = q;
            return r;
        }
        *quadrant = (4 - q) & 3;
        return Negate(r);
    }
    double n = std::floor(x * kTwoOverPi + 0.5);
    // n times each of the first three pieces is exact, and so is the first
    // difference: x and n * kHalfPi1 agree in all but the last few bits.
    DoubleDouble r = TwoSum(x - n * kHalfPi1, -n * kHalfPi2);
    DoubleDouble t = TwoSum(r.hi, -n * kHalfPi3);
    *quadrant = static_cast<int>(static_cast<int64_t>(n) & 3);
    return TwoSum(t.hi, (r.lo + t.lo) - n * kHalfPi4);
}
