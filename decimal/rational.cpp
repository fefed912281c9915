// Fractions kept unreduced (the numbers of a panel's figure stay small), a
// sign beside two magnitudes; rounding compares twice the remainder with the
// divisor, and a root's rounding squares the candidate back.
#include "decimal/rational.h"

#include <cmath>
#include <cstdio>

namespace {

// Since 10^p = 5^p x 2^p, the factor of two is a plain shift and only the powers of five need
// multiplying.
BigNumber PowerOfTen(int power) {
    BigNumber big = BigSmall(1);
    BigMultiplyByPowerOfFive(big, power);
    BigShiftLeft(big, power);
    return big;
}

// Limbs are 32 bits wide, lowest first, and only the first used ones count, so each is read only
// when present; zero has none.
uint64_t Low64(const BigNumber& big) {
    return (big.used > 0 ? big.limb[0] : 0) | (big.used > 1 ? uint64_t(big.limb[1]) << 32 : 0);
}

// The upper half goes in first and is shifted up by 32 bits; multiplying by 1 and adding then puts
// the lower half in beneath it.
BigNumber Of64(uint64_t value) {
    BigNumber big = BigSmall(uint32_t(value >> 32));
    BigShiftLeft(big, 32);
    BigMultiplyAdd(big, 1, uint32_t(value));
    return big;
}

// sign x (a.numerator x b.denominator) + sign x (b.numerator x a.denominator), over the product.
Rational Sum(const Rational& a, const Rational& b, bool negateB) {
    Rational sum = {};
    sum.denominator = BigMultiply(a.denominator, b.denominator);
    BigNumber left = BigMultiply(a.numerator, b.denominator), right = BigMultiply(b.numerator, a.denominator);
    // Subtraction is addition with b's sign flipped, so the branches below deal with one case each
    // for equal and unequal signs.
    const bool rightNegative = b.negative != negateB;
    if (a.negative == rightNegative) {
        BigAdd(left, right);
        sum.numerator = left;
        sum.negative = a.negative;
    } else if (BigCompare(left, right) >= 0) {
        BigSubtract(left, right);
        sum.numerator = left;
        sum.negative = a.negative;
    } else {
        // The smaller magnitude is taken from the larger, as a magnitude cannot go below zero. For
        // 1/2 - 3/4, left is 4, right is 6 and the denominator 8: the result is 2/8 with right's
        // sign, -2/8.
        BigSubtract(right, left);
        sum.numerator = right;
        sum.negative = rightNegative;
    }
    // -1 + 1 arrives here as zero with a's minus; zero carries no sign.
    if (!sum.numerator.used) sum.negative = false;
    return sum;
}

}  // namespace

Rational RationalOf(int64_t whole) {
    Rational r = {};
    r.numerator = Of64(uint64_t(whole < 0 ? -whole : whole));
    r.denominator = BigSmall(1);
    r.negative = whole < 0;
    return r;
}

// The digits are read as one whole number, then scaled by 10^(point - count). Digits 1, 2, 5 with
// point 2 give power -1, so 125/10; with point 5 they give 125 x 100 over 1.
Rational RationalOfDecimal(const Decimal& decimal) {
    Rational r = {};
    r.numerator = BigSmall(0);
    for (int i = 0; i < decimal.count; i++) BigMultiplyAdd(r.numerator, 10, decimal.digits[i]);
    const int power = decimal.point - decimal.count;
    if (power >= 0) {
        r.numerator = BigMultiply(r.numerator, PowerOfTen(power));
        r.denominator = BigSmall(1);
    } else {
        r.denominator = PowerOfTen(-power);
    }
    r.negative = decimal.negative && decimal.count > 0;
    return r;
}

// frexp leaves a fraction in [0.5, 1), or 0, and a double has at most 53 significant bits, so
// scaling by 2^53 gives a whole number with nothing lost. 0.75 becomes 3 x 2^51 over 2^53.
Rational RationalOfDouble(double value) {
    int power = 0;
    const uint64_t mantissa = uint64_t(std::ldexp(std::frexp(std::fabs(value), &power), 53));
    Rational r = {};
    r.numerator = Of64(mantissa);
    r.denominator = BigSmall(1);
    // What is left of the exponent goes to whichever side makes the shift count non-negative.
    if (power - 53 >= 0)
        BigShiftLeft(r.numerator, power - 53);
    else
        BigShiftLeft(r.denominator, 53 - power);
    // A negative zero is not below 0.0, so it comes out without a sign.
    r.negative = value < 0.0;
    return r;
}

Rational RationalAdd(const Rational& a, const Rational& b) { return Sum(a, b, false); }
Rational RationalSubtract(const Rational& a, const Rational& b) { return Sum(a, b, true); }

Rational RationalMultiply(const Rational& a, const Rational& b) {
    Rational product = {};
    product.numerator = BigMultiply(a.numerator, b.numerator);
    product.denominator = BigMultiply(a.denominator, b.denominator);
    product.negative = product.numerator.used && a.negative != b.negative;
    return product;
}

// Only magnitudes are crossed over; b's sign goes into the flag, which keeps the denominator above
// 0.
Rational RationalDivide(const Rational& a, const Rational& b) {
    Rational quotient = {};
    quotient.numerator = BigMultiply(a.numerator, b.denominator);
    quotient.denominator = BigMultiply(a.denominator, b.numerator);
    quotient.negative = quotient.numerator.used && a.negative != b.negative;
    return quotient;
}

Rational RationalAbsolute(Rational a) {
    a.negative = false;
    return a;
}

int RationalSign(const Rational& a) { return !a.numerator.used ? 0 : a.negative ? -1 : 1; }

// The difference is taken over a common denominator, so unreduced forms compare equal: 1/2 and 2/4
// give 4 - 4 and thus 0.
int CompareRationals(const Rational& a, const Rational& b) { return RationalSign(RationalSubtract(a, b)); }

BigNumber RoundedPlaces(const Rational& x, int places) {
    BigNumber n = BigMultiply(x.numerator, PowerOfTen(places));
    // The division leaves its remainder in n, which the tie test below relies on.
    BigNumber quotient = BigDivideWhole(n, x.denominator);
    BigShiftLeft(n, 1);  // twice the remainder, against the divisor
    const int against = BigCompare(n, x.denominator);
    // A tie goes up only from an odd quotient: 5/2 at 0 places stays 2, 7/2 goes from 3 to 4. A
    // zero quotient has no limb to look at and counts as even, so 1/2 gives 0.
    if (against > 0 || (against == 0 && quotient.used && (quotient.limb[0] & 1u))) BigAdd(quotient, BigSmall(1));
    return quotient;
}

// With w = 4 x^2 x 10^(2 places) and s = floor(sqrt(w)), the root times
// 10^places is sqrt(w) / 2, whose nearest integer is floor((s + 1) / 2); it is
// a tie exactly when w is the square of an odd s.
BigNumber RoundedRootPlaces(const Rational& x, int places) {
    // The root halves exponents, so 10^places outside it needs 10^(2 places) inside.
    BigNumber w = BigMultiply(x.numerator, PowerOfTen(2 * places));
    BigShiftLeft(w, 2);
    BigNumber whole = BigDivideWhole(w, x.denominator);
    // w now holds the remainder. A fraction dropped here would make s x s match whole without a
    // real tie, so the tie test needs it to be zero.
    const bool exact = !w.used;
    const BigNumber s = BigSquareRoot(whole);
    const bool tie = exact && s.used && (s.limb[0] & 1u) && BigCompare(BigMultiply(s, s), whole) == 0;
    BigNumber rounded = s;
    BigAdd(rounded, BigSmall(1));
    BigShiftRightOne(rounded);
    // The halving above sends a tie up, so an odd result steps back to the even neighbour. For x =
    // 25/4 at 0 places, whole is 25, s is 5 and rounded is 3, which becomes 2: 2.5 to even.
    if (tie && rounded.used && (rounded.limb[0] & 1u)) {
        BigNumber one = BigSmall(1);
        BigSubtract(rounded, one);
    }
    return rounded;
}

Rational RationalOfPlaces(const BigNumber& rounded, int places, bool negative) {
    Rational r = {};
    r.numerator = rounded;
    r.denominator = PowerOfTen(places);
    // A value that rounded to nothing drops its minus, unlike in WritePlaces, which writes the
    // sign it is given.
    r.negative = negative && rounded.used;
    return r;
}

// Digits are gathered from the last to the first, leading zeros are stripped, and the number is
// padded to at least one digit before the point. 2 at 3 places is gathered as 2000 and written as
// 0.002.
void WritePlaces(const BigNumber& rounded, int places, bool negative, char* text, size_t size) {
    char reversed[400];
    int count = 0;
    BigNumber rest = rounded;
    while (rest.used) {
        // The remainder is the lowest nine digits. All nine are stored, zeros included, since
        // further groups may stand above them.
        uint32_t group = BigDivideSmall(rest, 1000000000u);
        for (int i = 0; i < 9; i++, group /= 10) reversed[count++] = char('0' + group % 10);
    }
    while (count && reversed[count - 1] == '0') count--;
    while (count < places + 1) reversed[count++] = '0';
    char out[420];
    char* at = out;
    if (negative) *at++ = '-';
    for (int i = count - 1; i >= 0; i--) {
        *at++ = reversed[i];
        if (i == places && places > 0) *at++ = '.';
    }
    *at = 0;
    std::snprintf(text, size, "%s", out);
}

// Both terms are divided by their greatest common divisor: 12/8 runs through 12, 8 and 4 and gives
// 3/2. Zero has its denominator as the divisor and gives 0/1. p and q are left alone when the
// result is 0.
int RationalFraction(const Rational& x, int64_t& p, int64_t& q) {
    BigNumber a = x.numerator, b = x.denominator;
    while (b.used) {  // Euclid: a becomes the greatest common divisor
        BigDivideWhole(a, b);
        const BigNumber rest = a;
        a = b;
        b = rest;
    }
    BigNumber numerator = x.numerator, denominator = x.denominator;
    if (!a.used) return 0;
    const BigNumber top = BigDivideWhole(numerator, a), bottom = BigDivideWhole(denominator, a);
    if (BigBitLength(top) > 62 || BigBitLength(bottom) > 62) return 0;
    p = int64_t(Low64(top)) * (x.negative ? -1 : 1);
    q = int64_t(Low64(bottom));
    return 1;
}

// In lowest terms a decimal ends only if the denominator has no prime factors but 2 and 5, and the
// larger exponent gives the places: 1/40 has 2^3 x 5, so 3 (0.025). Terms beyond 62 bits also give
// -1.
int DecimalPlaces(const Rational& x) {
    int64_t p = 0, q = 0;
    if (!RationalFraction(x, p, q)) return -1;
    int twos = 0, fives = 0;
    for (; q % 2 == 0; q /= 2) twos++;
    for (; q % 5 == 0; q /= 5) fives++;
    if (q != 1) return -1;
    return twos > fives ? twos : fives;
}
