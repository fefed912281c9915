// Rounding: a double is mantissa x 2^exponent; scaled by a power of ten it is
// a fraction of big integers, rounded to the nearest integer, whose digits are
// then placed around the point as printf places them.
#include "decimal/big_number.h"
#include "decimal/decimal.h"

#include <cmath>
#include <cstdint>
#include <cstdio>
#include <cstring>

namespace {

// |value| / 10^place (value finite) to the nearest integer, ties to even. A
// place above 0 must leave a quotient below 2^32.
BigNumber Rounded(double value, int place) {
    int power = 0;
    const uint64_t mantissa = uint64_t(std::ldexp(std::frexp(std::fabs(value), &power), 53));
    int exponent = power - 53;
    BigNumber n = BigSmall(uint32_t(mantissa >> 32));
    BigShiftLeft(n, 32);
    BigMultiplyAdd(n, 1, uint32_t(mantissa));
    if (place <= 0) {
        BigMultiplyByPowerOfFive(n, -place);
        exponent -= place;
        if (exponent >= 0) {
            BigShiftLeft(n, exponent);
            return n;
        }
        const int cut = BigShiftRight(n, -exponent);
        if (cut == 3 || (cut == 2 && n.used && (n.limb[0] & 1u))) BigMultiplyAdd(n, 1, 1);
        return n;
    }
    BigNumber divisor = BigSmall(1);
    BigMultiplyByPowerOfFive(divisor, place);
    if (exponent >= place)
        BigShiftLeft(n, exponent - place);
    else
        BigShiftLeft(divisor, place - exponent);
    uint32_t quotient = uint32_t(BigDivide(n, divisor, 32));
    BigShiftLeft(n, 1);  // twice the remainder, against the divisor
    const int against = BigCompare(n, divisor);
    if (against > 0 || (against == 0 && (quotient & 1u))) quotient++;
    return BigSmall(quotient);
}

// The digits of big, at least least of them (zeros in front); their count.
int DigitsOf(BigNumber big, int least, char* digits) {
    char reversed[360];
    int count = 0;
    while (big.used) {
        uint32_t group = BigDivideSmall(big, 1000000000u);
        for (int i = 0; i < 9; i++, group /= 10) reversed[count++] = char('0' + group % 10);
    }
    while (count && reversed[count - 1] == '0') count--;  // the last group's leading zeros
    while (count < least) reversed[count++] = '0';
    for (int i = 0; i < count; i++) digits[i] = reversed[count - 1 - i];
    return count;
}

// "inf", "-inf", "nan" or "-nan" into out, for value not finite.
bool WroteSpecial(double value, char* out) {
    if (std::isfinite(value)) return false;
    std::snprintf(out, 8, "%s%s", std::signbit(value) ? "-" : "", std::isnan(value) ? "nan" : "inf");
    return true;
}

}  // namespace

void WriteFixedDecimal(double value, int decimals, char* text, size_t size) {
    // The buffers and the rounder's largest number hold 9 places at the most.
    decimals = decimals < 0 ? 0 : decimals > 9 ? 9 : decimals;
    char out[400];
    if (!WroteSpecial(value, out)) {
        char digits[360];
        const int count = DigitsOf(Rounded(value, -decimals), decimals + 1, digits);
        char* at = out;
        if (std::signbit(value)) *at++ = '-';
        for (int i = 0; i < count; i++) {
            if (i == count - decimals) *at++ = '.';
            *at++ = digits[i];
        }
        *at = 0;
    }
    std::snprintf(text, size, "%s", out);
}

void WriteGeneralDecimal(double value, char* text, size_t size) {
    char out[400];
    // The power of ten of the first digit after rounding to six: from the
    // binary exponent's guess, moved until the six digits fit.
    int first = 0;
    BigNumber six = {};
    if (std::isfinite(value) && value != 0.0) {
        int power = 0;
        std::frexp(value, &power);
        first = int(std::floor((power - 1) * 0.30102999566398120));
        for (;;) {
            six = Rounded(value, first - 5);
            const uint32_t q = six.used ? six.limb[0] : 0;
            if (six.used > 1 || q >= 1000000u)
                first++;
            else if (q < 100000u)
                first--;
            else
                break;
        }
    }
    if (first >= -4 && first < 6) {  // also 0, infinities and nan
        WriteFixedDecimal(value, 5 - first, out, sizeof out);
        if (std::strchr(out, '.')) {
            size_t end = std::strlen(out);
            while (out[end - 1] == '0') end--;
            if (out[end - 1] == '.') end--;
            out[end] = 0;
        }
    } else {
        char digits[8];
        int count = DigitsOf(six, 6, digits);
        while (digits[count - 1] == '0') count--;
        char* at = out;
        if (std::signbit(value)) *at++ = '-';
        *at++ = digits[0];
        if (count > 1) *at++ = '.';
        for (int i = 1; i < count; i++) *at++ = digits[i];
        std::snprintf(at, 16, "e%c%02d", first < 0 ? '-' : '+', first < 0 ? -first : first);
    }
    std::snprintf(text, size, "%s", out);
}
