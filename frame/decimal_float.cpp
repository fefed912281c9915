// The value is digits x 10^exponent, a ratio of two integers N / M; the float
// is the quotient N / (M x 2^e) at the right power e, rounded with its
// remainder. Everything is exact integer arithmetic in 32-bit limbs.
#include "frame/decimal_float.h"

#include <cmath>
#include <cstdint>

namespace {

// A non-negative integer in little-endian 32-bit limbs; 10^120 x 2^180 fits.
struct Big {
    uint32_t limb[28];
    int used;
};

Big Small(uint32_t value) {
    Big big = {};
    big.limb[0] = value;
    big.used = value ? 1 : 0;
    return big;
}

void MultiplyAdd(Big& big, uint32_t factor, uint32_t add) {
    uint64_t carry = add;
    for (int i = 0; i < big.used; i++) {
        const uint64_t product = uint64_t(big.limb[i]) * factor + carry;
        big.limb[i] = uint32_t(product);
        carry = product >> 32;
    }
    if (carry) big.limb[big.used++] = uint32_t(carry);
}

void ShiftLeft(Big& big, int bits) {
    if (!big.used || bits <= 0) return;
    const int words = bits / 32, rest = bits % 32;
    Big out = {};
    for (int i = 0; i < big.used; i++) {
        const uint64_t moved = uint64_t(big.limb[i]) << rest;
        out.limb[i + words] |= uint32_t(moved);
        out.limb[i + words + 1] |= uint32_t(moved >> 32);
    }
    out.used = big.used + words + 1;
    while (out.used && !out.limb[out.used - 1]) out.used--;
    big = out;
}

void ShiftRightOne(Big& big) {
    for (int i = 0; i < big.used; i++)
        big.limb[i] = (big.limb[i] >> 1) | (i + 1 < big.used ? big.limb[i + 1] << 31 : 0);
    while (big.used && !big.limb[big.used - 1]) big.used--;
}

int Compare(const Big& a, const Big& b) {
    if (a.used != b.used) return a.used < b.used ? -1 : 1;
    for (int i = a.used - 1; i >= 0; i--)
        if (a.limb[i] != b.limb[i]) return a.limb[i] < b.limb[i] ? -1 : 1;
    return 0;
}

void Subtract(Big& a, const Big& b) {  // a >= b
    int64_t borrow = 0;
    for (int i = 0; i < a.used; i++) {
        int64_t difference = int64_t(a.limb[i]) - (i < b.used ? b.limb[i] : 0) - borrow;
        borrow = difference < 0;
        a.limb[i] = uint32_t(difference + (borrow << 32));
    }
    while (a.used && !a.limb[a.used - 1]) a.used--;
}

int BitLength(const Big& big) {
    if (!big.used) return 0;
    int bits = (big.used - 1) * 32;
    for (uint32_t top = big.limb[big.used - 1]; top; top >>= 1) bits++;
    return bits;
}

// floor(n / m) for a quotient below 2^bits; n becomes the remainder.
uint32_t Divide(Big& n, Big m, int bits) {
    ShiftLeft(m, bits - 1);
    uint32_t quotient = 0;
    for (int i = bits - 1; i >= 0; i--, ShiftRightOne(m)) {
        quotient <<= 1;
        if (Compare(n, m) >= 0) {
            Subtract(n, m);
            quotient |= 1;
        }
    }
    return quotient;
}

}  // namespace

float DecimalToFloat(const char* text) {
    const char* at = text;
    const bool negative = *at == '-';
    if (*at == '-' || *at == '+') at++;
    // The significant digits (at most 64 of them: below 2^213) and the power of ten.
    Big digits = Small(0);
    int exponent = 0;
    bool point = false;
    for (; (*at >= '0' && *at <= '9') || (*at == '.' && !point); at++) {
        if (*at == '.') {
            point = true;
            continue;
        }
        MultiplyAdd(digits, 10, uint32_t(*at - '0'));
        if (point) exponent--;
    }
    if (*at == 'e' || *at == 'E') {
        at++;
        const bool down = *at == '-';
        if (*at == '-' || *at == '+') at++;
        int power = 0;
        for (; *at >= '0' && *at <= '9'; at++)
            if (power < 100000) power = power * 10 + (*at - '0');
        exponent += down ? -power : power;
    }
    const float sign = negative ? -1.0f : 1.0f;
    if (!digits.used) return sign * 0.0f;
    // Beyond these the value is above the largest float or below half the
    // smallest whatever the digits: 10^39 > 2^128 and 10^64 x 10^-110 < 2^-150.
    if (exponent > 39) return sign * INFINITY;
    if (exponent < -110) return sign * 0.0f;

    Big n = digits, m = Small(1);
    for (int i = 0; i < exponent; i++) MultiplyAdd(n, 10, 0);
    for (int i = 0; i < -exponent; i++) MultiplyAdd(m, 10, 0);
    // 2^top <= n / m < 2^(top + 1).
    int top = BitLength(n) - BitLength(m);
    {
        Big scaledN = n, scaledM = m;
        if (top >= 0) ShiftLeft(scaledM, top); else ShiftLeft(scaledN, -top);
        if (Compare(scaledN, scaledM) < 0) top--;
    }
    // The unit of the last place: 24 significant bits, or the denormals' fixed unit.
    const int unit = top - 23 < -149 ? -149 : top - 23;
    // Twice the value in units, so that the last bit is the rounding bit.
    if (unit - 1 >= 0) ShiftLeft(m, unit - 1); else ShiftLeft(n, 1 - unit);
    uint32_t twice = Divide(n, m, 26);
    const bool sticky = n.used != 0;
    uint32_t mantissa = twice >> 1;
    if ((twice & 1) && (sticky || (mantissa & 1))) mantissa++;
    return sign * std::ldexp(float(mantissa), unit);
}
