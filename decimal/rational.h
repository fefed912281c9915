// Exact fractions of big integers, for numbers worked out from decimals: the
// sum, product and quotient of values as written, rounded to places only at
// the end, ties to even as the rest of the library rounds.
#pragma once

#include "decimal/big_number.h"
#include "decimal/decimal.h"

#include <cstdint>

// sign x numerator / denominator, the denominator above 0; not reduced.
struct Rational {
    BigNumber numerator, denominator;
    bool negative;
};

Rational RationalOf(int64_t whole);
// The exact value of a decimal.
Rational RationalOfDecimal(const Decimal& decimal);
// The exact value of a finite double.
Rational RationalOfDouble(double value);
Rational RationalAdd(const Rational& a, const Rational& b);
Rational RationalSubtract(const Rational& a, const Rational& b);
Rational RationalMultiply(const Rational& a, const Rational& b);
// a / b, b not 0.
Rational RationalDivide(const Rational& a, const Rational& b);
Rational RationalAbsolute(Rational a);
// -1, 0 or 1 as a is below, equal to or above b.
int CompareRationals(const Rational& a, const Rational& b);
int RationalSign(const Rational& a);

// |x| x 10^places rounded to the nearest integer, ties to even.
BigNumber RoundedPlaces(const Rational& x, int places);
// sqrt(x) x 10^places (x at least 0) rounded likewise.
BigNumber RoundedRootPlaces(const Rational& x, int places);
// The rounded magnitude as a rational again: rounded / 10^places, with x's sign.
Rational RationalOfPlaces(const BigNumber& rounded, int places, bool negative);
// rounded / 10^places written with that many places ("0.002", "-1.000", "25"),
// cut to size as snprintf does.
void WritePlaces(const BigNumber& rounded, int places, bool negative, char* text, size_t size);
// x in lowest terms as p / q, when both fit in 62 bits; 0 when they do not.
int RationalFraction(const Rational& x, int64_t& p, int64_t& q);
// The places after the point of x's decimal when it ends (1/8: 3), else -1.
int DecimalPlaces(const Rational& x);
