// A non-negative integer in little-endian 32-bit limbs: the one big-number
// type of the decimal reader and writer. Every function keeps `used` exact
// (no zero top limb; 0 has none).
#pragma once

#include <cstdint>

// 1152 bits: the reader's largest (a double's quotient: 5^451 for 128 digits
// at the smallest denormal, shifted by 2^54), the float writer's (2^26 x 5^151)
// and the double rounder's (2^53 x 5^9 x 2^980, a double's largest to 9
// places) fit.
constexpr int BigLimbs = 36;
// At least the bits of 2^two x 5^five (5^3 < 2^7).
constexpr int BigBitsOf(int two, int five) { return two + (7 * five + 2) / 3 + 1; }
static_assert(BigBitsOf(173, 173) + 32 <= 32 * BigLimbs && BigBitsOf(128 + 150, 128) + 32 <= 32 * BigLimbs &&
                  BigBitsOf(26, 151) + 32 <= 32 * BigLimbs && BigBitsOf(53 + 980, 9) + 32 <= 32 * BigLimbs,
              "the largest numbers of the reader, the writer and the rounder fit");

struct BigNumber {
    uint32_t limb[BigLimbs];
    int used;
};

BigNumber BigSmall(uint32_t value);
// big = big x factor + add. Every function keeps to the BigLimbs limbs: what
// would pass them is dropped (the static assertion above shows that no
// caller's number comes near).
void BigMultiplyAdd(BigNumber& big, uint32_t factor, uint32_t add);
// big = big x 5^power (power from 0).
void BigMultiplyByPowerOfFive(BigNumber& big, int power);
void BigShiftLeft(BigNumber& big, int bits);
void BigShiftRightOne(BigNumber& big);
// big = floor(big / 2^bits) (bits above 0); what was cut off, against half of
// the unit that remains: 0 nothing, 1 below half, 2 exactly half, 3 above.
int BigShiftRight(BigNumber& big, int bits);
int BigCompare(const BigNumber& a, const BigNumber& b);
// a = a - b, for a >= b.
void BigSubtract(BigNumber& a, const BigNumber& b);
int BigBitLength(const BigNumber& big);
// floor(n / m) for a quotient below 2^bits (at most 64); n becomes the remainder.
uint64_t BigDivide(BigNumber& n, BigNumber m, int bits);
// big = floor(big / divisor); returns the remainder.
uint32_t BigDivideSmall(BigNumber& big, uint32_t divisor);

// For the exact fractions (rational.h), whose numbers stay far below the
// limbs: a = a + b; a x b; floor(n / m) for m above 0, n becoming the
// remainder; floor(sqrt(big)).
void BigAdd(BigNumber& a, const BigNumber& b);
BigNumber BigMultiply(const BigNumber& a, const BigNumber& b);
BigNumber BigDivideWhole(BigNumber& n, const BigNumber& m);
BigNumber BigSquareRoot(BigNumber big);
