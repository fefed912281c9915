/*
 * Does the integer arithmetic behind the decimal conversions on fixed arrays of limbs, working in
 * place where it can. Products and sums run from the lowest limb up with a 64-bit carry, while
 * comparison and division by a small number run from the top down. Both long divisions and the
 * square root are built from compare, subtract and shift, one binary or base-4 digit at a time.
 * They depend on a top limb that is never zero, so operations that can leave zeros there end by
 * trimming.
 */
#include "decimal/big_number.h"

namespace {

// BigCompare decides by `used` alone when the counts differ, so a zero top limb left in place
// would make a smaller number look larger.
void Trim(BigNumber& big) {
    while (big.used && !big.limb[big.used - 1]) big.used--;
}

}  // namespace

BigNumber BigSmall(uint32_t value) {
    BigNumber big = {};
    big.limb[0] = value;
    big.used = value ? 1 : 0;
    return big;
}

void BigMultiplyAdd(BigNumber& big, uint32_t factor, uint32_t add) {
    uint64_t carry = add;
    for (int i = 0; i < big.used; i++) {
        // Cannot overflow: (2^32 - 1)^2 + 2^32 - 1 is still below 2^64.
        const uint64_t product = uint64_t(big.limb[i]) * factor + carry;
        big.limb[i] = uint32_t(product);
        carry = product >> 32;
    }
    if (carry && big.used < BigLimbs) big.limb[big.used++] = uint32_t(carry);
    Trim(big);
}

void BigMultiplyByPowerOfFive(BigNumber& big, int power) {
    for (int left = power; left > 0; left -= 13) {  // 5^13 fits in 32 bits
        uint32_t multiplier = 1;
        for (int i = 0; i < (left < 13 ? left : 13); i++) multiplier *= 5;
        BigMultiplyAdd(big, multiplier, 0);
    }
}

void BigShiftLeft(BigNumber& big, int bits) {
    if (!big.used || bits <= 0) return;
    const int words = bits / 32, rest = bits % 32;
    BigNumber out = {};
    for (int i = 0; i < big.used && i + words < BigLimbs; i++) {
        // Widening to 64 bits keeps the bits pushed out of the limb, and a rest of 0 simply gives
        // a zero upper half.
        const uint64_t moved = uint64_t(big.limb[i]) << rest;
        out.limb[i + words] |= uint32_t(moved);
        if (i + words + 1 < BigLimbs) out.limb[i + words + 1] |= uint32_t(moved >> 32);
    }
    out.used = big.used + words + 1 < BigLimbs ? big.used + words + 1 : BigLimbs;
    Trim(out);
    big = out;
}

void BigShiftRightOne(BigNumber& big) {
    for (int i = 0; i < big.used; i++)
        big.limb[i] = (big.limb[i] >> 1) | (i + 1 < big.used ? big.limb[i + 1] << 31 : 0);
    Trim(big);
}

// For 13 (binary 1101) and 3 bits, bit 2 is set and so is a bit under it: big becomes 1 and the
// result is 3, as 5/8 is above half.
int BigShiftRight(BigNumber& big, int bits) {
    const int top = bits - 1, topWord = top / 32;
    const bool half = topWord < big.used && (big.limb[topWord] >> (top % 32) & 1u);
    bool below = topWord < big.used && (big.limb[topWord] & ((1u << (top % 32)) - 1u));
    for (int i = 0; i < topWord && i < big.used; i++) below = below || big.limb[i];
    const int words = bits / 32, rest = bits % 32;
    // Going upwards is what allows working in place: each limb is read from its own position or
    // higher, before being overwritten.
    for (int i = 0; i < big.used; i++) {
        const uint64_t low = i + words < big.used ? big.limb[i + words] : 0;
        const uint64_t high = i + words + 1 < big.used ? big.limb[i + words + 1] : 0;
        big.limb[i] = uint32_t((low | high << 32) >> rest);
    }
    Trim(big);
    return half ? (below ? 3 : 2) : (below ? 1 : 0);
}

int BigCompare(const BigNumber& a, const BigNumber& b) {
    if (a.used != b.used) return a.used < b.used ? -1 : 1;
    for (int i = a.used - 1; i >= 0; i--)
        if (a.limb[i] != b.limb[i]) return a.limb[i] < b.limb[i] ? -1 : 1;
    return 0;
}

void BigSubtract(BigNumber& a, const BigNumber& b) {
    int64_t borrow = 0;
    for (int i = 0; i < a.used; i++) {
        const int64_t difference = int64_t(a.limb[i]) - (i < b.used ? b.limb[i] : 0) - borrow;
        borrow = difference < 0;
        a.limb[i] = uint32_t(difference + (borrow << 32));
    }
    Trim(a);
}

int BigBitLength(const BigNumber& big) {
    if (!big.used) return 0;
    int bits = (big.used - 1) * 32;
    for (uint32_t top = big.limb[big.used - 1]; top; top >>= 1) bits++;
    return bits;
}

// Binary long division: 13 / 3 with 3 bits tries 12, 6 and 3, subtracts only 12, and gives
// quotient 4 with 1 left in n.
uint64_t BigDivide(BigNumber& n, BigNumber m, int bits) {
    BigShiftLeft(m, bits - 1);
    uint64_t quotient = 0;
    for (int i = bits - 1; i >= 0; i--, BigShiftRightOne(m)) {
        quotient <<= 1;
        if (BigCompare(n, m) >= 0) {
            BigSubtract(n, m);
            quotient |= 1;
        }
    }
    return quotient;
}

uint32_t BigDivideSmall(BigNumber& big, uint32_t divisor) {
    uint64_t rest = 0;
    for (int i = big.used - 1; i >= 0; i--) {
        // rest is below divisor, so each partial quotient fits in 32 bits.
        const uint64_t part = rest << 32 | big.limb[i];
        big.limb[i] = uint32_t(part / divisor);
        rest = part % divisor;
    }
    Trim(big);
    return uint32_t(rest);
}

void BigAdd(BigNumber& a, const BigNumber& b) {
    uint64_t carry = 0;
    const int used = a.used > b.used ? a.used : b.used;
    for (int i = 0; i < used; i++) {
        const uint64_t sum = uint64_t(i < a.used ? a.limb[i] : 0) + (i < b.used ? b.limb[i] : 0) + carry;
        a.limb[i] = uint32_t(sum);
        carry = sum >> 32;
    }
    a.used = used;
    if (carry && a.used < BigLimbs) a.limb[a.used++] = uint32_t(carry);
}

BigNumber BigMultiply(const BigNumber& a, const BigNumber& b) {
    BigNumber product = {};
    for (int i = 0; i < a.used; i++) {
        uint64_t carry = 0;
        for (int j = 0; j < b.used && i + j < BigLimbs; j++) {
            // The largest case, (2^32 - 1)^2 + 2 x (2^32 - 1), is exactly 2^64 - 1.
            const uint64_t part = uint64_t(a.limb[i]) * b.limb[j] + product.limb[i + j] + carry;
            product.limb[i + j] = uint32_t(part);
            carry = part >> 32;
        }
        // No earlier row has reached this limb, so the carry is stored, not added.
        if (i + b.used < BigLimbs) product.limb[i + b.used] = uint32_t(carry);
    }
    product.used = a.used + b.used < BigLimbs ? a.used + b.used : BigLimbs;
    Trim(product);
    return product;
}

BigNumber BigDivideWhole(BigNumber& n, const BigNumber& m) {
    BigNumber quotient = {};
    // The quotient has at most shift + 1 bits; a negative shift means n is below m and already the
    // remainder.
    const int shift = BigBitLength(n) - BigBitLength(m);
    if (shift < 0) return quotient;
    BigNumber part = m;
    BigShiftLeft(part, shift);
    for (int bit = shift; bit >= 0; bit--, BigShiftRightOne(part)) {
        if (BigCompare(n, part) < 0) continue;
        BigSubtract(n, part);
        BigNumber one = BigSmall(1);
        BigShiftLeft(one, bit);
        BigAdd(quotient, one);
    }
    return quotient;
}

// Digit by digit in base 4: root holds the root so far, shifted to the place
// of the digit being decided.
BigNumber BigSquareRoot(BigNumber big) {
    BigNumber root = {}, place = BigSmall(1);
    const int bits = BigBitLength(big);
    // The largest power of 4 not above big: 10 has 4 bits, so place starts at 4. The trials are
    // then 4 and 5, both subtracted, leaving root 3 and remainder 1.
    BigShiftLeft(place, bits < 2 ? 0 : (bits - 1) & ~1);
    while (place.used) {
        BigNumber trial = root;
        BigAdd(trial, place);
        BigShiftRightOne(root);
        if (BigCompare(big, trial) >= 0) {
            BigSubtract(big, trial);
            BigAdd(root, place);
        }
        BigShiftRightOne(place);
        BigShiftRightOne(place);
    }
    return root;
}
