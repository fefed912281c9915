// A non-negative integer in little-endian 32-bit limbs: the one big-number
// type of the decimal reader and writer. Every function keeps `used` exact
// (no zero top limb; 0 has none).
#pragma once

#include <cstdint>

// 896 bits: the reader's largest (10^173, for 128 digits at the smallest
// denormal, or 10^128 shifted by 2^150) and the writer's (2^26 x 5^151) fit
// with room to spare.
constexpr int BigLimbs = 28;

struct BigNumber {
    uint32_t limb[BigLimbs];
    int used;
};

BigNumber BigSmall(uint32_t value);
// big = big x factor + add.
void BigMultiplyAdd(BigNumber& big, uint32_t factor, uint32_t add);
void BigShiftLeft(BigNumber& big, int bits);
void BigShiftRightOne(BigNumber& big);
int BigCompare(const BigNumber& a, const BigNumber& b);
// a = a - b, for a >= b.
void BigSubtract(BigNumber& a, const BigNumber& b);
int BigBitLength(const BigNumber& big);
// floor(n / m) for a quotient below 2^bits (at most 32); n becomes the remainder.
uint32_t BigDivide(BigNumber& n, BigNumber m, int bits);
// big = floor(big / divisor); returns the remainder.
uint32_t BigDivideSmall(BigNumber& big, uint32_t divisor);
