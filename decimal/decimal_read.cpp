// Reading: the value is digits x 10^exponent, a ratio of two integers N / M;
// the float is the quotient N / (M x 2^e) at the right power e, rounded with
// its remainder.
#include "decimal/big_number.h"
#include "decimal/decimal.h"

#include <cmath>

namespace {

bool Digit(char c) { return c >= '0' && c <= '9'; }

}  // namespace

int ReadDecimal(const char* text, size_t length, Decimal& decimal) {
    if (length == 0 || length > DecimalLength) return 0;
    decimal = Decimal{};
    size_t i = 0;
    decimal.negative = text[i] == '-';
    if (text[i] == '-' || text[i] == '+') i++;
    // Every digit is kept but leading zeros; point counts those before the point.
    int written = 0;
    bool point = false;
    for (; i < length && (Digit(text[i]) || (text[i] == '.' && !point)); i++) {
        if (text[i] == '.') {
            point = true;
            continue;
        }
        written++;
        if (!point) decimal.point++;
        if (text[i] == '0' && decimal.count == 0) {
            decimal.point--;
            continue;
        }
        decimal.digits[decimal.count++] = static_cast<unsigned char>(text[i] - '0');
    }
    if (written == 0) return 0;
    if (i < length && (text[i] == 'e' || text[i] == 'E')) {
        i++;
        const bool down = i < length && text[i] == '-';
        if (i < length && (text[i] == '-' || text[i] == '+')) i++;
        if (i == length || !Digit(text[i])) return 0;
        int power = 0;
        for (; i < length && Digit(text[i]); i++)
            if (power < 100000) power = power * 10 + (text[i] - '0');
        decimal.point += down ? -power : power;
    }
    if (i != length) return 0;
    while (decimal.count && decimal.digits[decimal.count - 1] == 0) decimal.count--;
    if (decimal.count == 0) decimal.point = 0;
    return 1;
}

namespace {

// The nearest value of bits significant bits, units no finer than 2^lowest,
// ties to even, as mantissa x 2^unit (mantissa may round up to 2^bits). The
// value is digits x 10^exponent = digits x 5^exponent x 2^exponent: the power
// of two stays out of the integers, so a double's smallest needs 5^451 at most.
struct Rounded {
    uint64_t mantissa;
    int unit;
};

Rounded RoundDecimal(const Decimal& decimal, int bits, int lowest) {
    BigNumber n = BigSmall(0), m = BigSmall(1);
    for (int i = 0; i < decimal.count; i++) BigMultiplyAdd(n, 10, decimal.digits[i]);
    const int exponent = decimal.point - decimal.count;
    if (exponent >= 0) BigMultiplyByPowerOfFive(n, exponent); else BigMultiplyByPowerOfFive(m, -exponent);
    // 2^top <= n / m < 2^(top + 1).
    int top = BigBitLength(n) - BigBitLength(m);
    {
        BigNumber scaledN = n, scaledM = m;
        if (top >= 0) BigShiftLeft(scaledM, top); else BigShiftLeft(scaledN, -top);
        if (BigCompare(scaledN, scaledM) < 0) top--;
    }
    // The unit of the last place: bits significant bits, or the denormals' fixed unit.
    const int unit = top + exponent - (bits - 1) < lowest ? lowest : top + exponent - (bits - 1);
    // Twice the value in units, so that the last bit is the rounding bit.
    const int shift = exponent - unit + 1;
    if (shift >= 0) BigShiftLeft(n, shift); else BigShiftLeft(m, -shift);
    const uint64_t twice = BigDivide(n, m, bits + 2);
    const bool sticky = n.used != 0;
    uint64_t mantissa = twice >> 1;
    if ((twice & 1) && (sticky || (mantissa & 1))) mantissa++;
    return {mantissa, unit};
}

}  // namespace

float DecimalFloat(const Decimal& decimal) {
    const float sign = decimal.negative ? -1.0f : 1.0f;
    if (decimal.count == 0) return sign * 0.0f;
    // The value is at least 10^(point - 1) and below 10^point: from 10^39 on it
    // is above the largest float, below 10^-45 under half the smallest (2^-150).
    if (decimal.point > 39) return sign * INFINITY;
    if (decimal.point < -45) return sign * 0.0f;
    const Rounded rounded = RoundDecimal(decimal, 24, -149);
    return sign * std::ldexp(float(rounded.mantissa), rounded.unit);
}

double DecimalDouble(const Decimal& decimal) {
    const double sign = decimal.negative ? -1.0 : 1.0;
    if (decimal.count == 0) return sign * 0.0;
    // From 10^309 on above the largest double, below 10^-323 under half the
    // smallest (2^-1075).
    if (decimal.point > 309) return sign * INFINITY;
    if (decimal.point < -323) return sign * 0.0;
    const Rounded rounded = RoundDecimal(decimal, 53, -1074);
    return sign * std::ldexp(double(rounded.mantissa), rounded.unit);
}

int CompareDecimals(const Decimal& a, const Decimal& b) {
    const int signA = a.count == 0 ? 0 : a.negative ? -1 : 1;
    const int signB = b.count == 0 ? 0 : b.negative ? -1 : 1;
    if (signA != signB || signA == 0) return signA < signB ? -1 : signA > signB ? 1 : 0;
    // Same sign: compare the magnitudes, then turn for negatives.
    int magnitude = 0;
    if (a.point != b.point) {
        magnitude = a.point < b.point ? -1 : 1;
    } else {
        for (int i = 0; i < a.count || i < b.count; i++) {
            const int da = i < a.count ? a.digits[i] : 0, db = i < b.count ? b.digits[i] : 0;
            if (da != db) {
                magnitude = da < db ? -1 : 1;
                break;
            }
        }
    }
    return signA * magnitude;
}
