// Writing: a float is mantissa x 2^exponent, an integer times a power of two,
// written out in full; the shortest decimal is then cut from the exact one and
// checked against the two halfway points to the neighbouring floats.
#include "decimal/big_number.h"
#include "decimal/decimal.h"

#include <cmath>
#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <cstring>

namespace {

// The exact value of mantissa x 2^exponent (mantissa below 2^26). For a
// negative exponent the integer formed is mantissa x 5^-exponent, which is the
// value x 10^-exponent; its digits are read off 10^9 at a time.
Decimal ExactOf(uint32_t mantissa, int exponent, bool negative) {
    BigNumber big = BigSmall(mantissa);
    if (exponent >= 0) {
        BigShiftLeft(big, exponent);
    } else {
        BigMultiplyByPowerOfFive(big, -exponent);
    }
    unsigned char reversed[130];
    int all = 0;
    while (big.used) {
        uint32_t group = BigDivideSmall(big, 1000000000u);
        for (int i = 0; i < 9; i++, group /= 10) reversed[all++] = static_cast<unsigned char>(group % 10);
    }
    while (all && reversed[all - 1] == 0) all--;  // the last group's leading zeros
    Decimal decimal = {};
    decimal.negative = negative;
    decimal.point = all + (exponent < 0 ? exponent : 0);
    for (int i = all - 1; i >= 0; i--) decimal.digits[decimal.count++] = reversed[i];
    while (decimal.count && decimal.digits[decimal.count - 1] == 0) decimal.count--;
    if (decimal.count == 0) decimal.point = 0;
    return decimal;
}

// value's magnitude as mantissa x 2^exponent, the mantissa of 24 bits for a
// normal float.
void Split(float value, uint32_t& mantissa, int& exponent) {
    int power = 0;
    const float fraction = std::frexp(std::fabs(value), &power);
    mantissa = uint32_t(std::ldexp(fraction, 24));
    exponent = power - 24;
    if (exponent < -149) {  // a denormal: the fixed unit 2^-149
        mantissa >>= -149 - exponent;
        exponent = -149;
    }
}

// The first places digits of decimal, cut (up = 0) or one unit of the last
// place above that (up = 1).
Decimal Cut(const Decimal& decimal, int places, bool up) {
    Decimal cut = decimal;
    cut.count = places;
    if (up) {
        int i = places - 1;
        for (; i >= 0 && cut.digits[i] == 9; i--) cut.digits[i] = 0;
        if (i >= 0) {
            cut.digits[i]++;
        } else {  // 99..9 became 100..0
            cut.digits[0] = 1;
            cut.point++;
        }
    }
    while (cut.count && cut.digits[cut.count - 1] == 0) cut.count--;
    return cut;
}

// Reads candidate back as the float between the halfway points low and high?
// A halfway point itself rounds to the even mantissa.
bool ReadsBack(const Decimal& candidate, const Decimal& low, const Decimal& high, bool even) {
    const int above = CompareDecimals(candidate, low), below = CompareDecimals(candidate, high);
    return (above > 0 || (above == 0 && even)) && (below < 0 || (below == 0 && even));
}

}  // namespace

Decimal ExactDecimal(float value) {
    uint32_t mantissa = 0;
    int exponent = 0;
    if (value == 0.0f) {
        Decimal zero = {};
        zero.negative = std::signbit(value);
        return zero;
    }
    Split(value, mantissa, exponent);
    return ExactOf(mantissa, exponent, std::signbit(value));
}

Decimal ShortestDecimal(float value) {
    const Decimal exact = ExactDecimal(value);
    if (exact.count <= 1) return exact;
    uint32_t mantissa = 0;
    int exponent = 0;
    Split(value, mantissa, exponent);
    const bool negative = std::signbit(value);
    // The halfway points to the neighbours, as magnitudes; below a power of
    // two the neighbour is half as far (but not among the denormals).
    Decimal low = mantissa == 0x800000u && exponent > -149 ? ExactOf(4 * mantissa - 1, exponent - 2, false)
                                                           : ExactOf(2 * mantissa - 1, exponent - 1, false);
    Decimal high = ExactOf(2 * mantissa + 1, exponent - 1, false);
    Decimal magnitude = exact;
    magnitude.negative = 0;
    const bool even = (mantissa & 1) == 0;
    for (int places = 1; places < exact.count; places++) {
        Decimal down = Cut(magnitude, places, false), up = Cut(magnitude, places, true);
        const bool downReads = ReadsBack(down, low, high, even), upReads = ReadsBack(up, low, high, even);
        if (!downReads && !upReads) continue;
        // Both: the nearer, judged by the digits cut off against a half.
        bool takeUp = upReads;
        if (downReads && upReads) {
            const int next = magnitude.digits[places];
            takeUp = next > 5 || (next == 5 && (places + 1 < magnitude.count || (down.digits[places - 1] & 1)));
        }
        Decimal shortest = takeUp ? up : down;
        shortest.negative = negative;
        return shortest;
    }
    return exact;
}

void WriteShortestDecimal(float value, char* text, size_t size) {
    if (size == 0) return;
    char out[48];
    char* at = out;
    if (std::isnan(value)) {
        std::strcpy(out, "nan");
    } else if (std::isinf(value)) {
        std::strcpy(out, value < 0 ? "-inf" : "inf");
    } else {
        const Decimal d = ShortestDecimal(value);
        if (d.negative) *at++ = '-';
        const int power = d.point - 1;  // of the first digit
        if (d.count == 0) {
            *at++ = '0';
        } else if (power >= -6 && power < 21) {
            if (d.point <= 0) {
                *at++ = '0';
                *at++ = '.';
                for (int i = d.point; i < 0; i++) *at++ = '0';
            }
            for (int i = 0; i < d.count || i < d.point; i++) {
                if (i == d.point && i > 0) *at++ = '.';
                *at++ = char('0' + (i < d.count ? d.digits[i] : 0));
            }
        } else {
            *at++ = char('0' + d.digits[0]);
            if (d.count > 1) *at++ = '.';
            for (int i = 1; i < d.count; i++) *at++ = char('0' + d.digits[i]);
            at += std::snprintf(at, size_t(out + sizeof out - at), "e%d", power);
        }
        *at = 0;
    }
    std::snprintf(text, size, "%s", out);
}
