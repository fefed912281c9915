// Exact decimals: a decimal number read into the float or double nearest it
// (to nearest, ties to even, as strtof rounds), a float's exact decimal value,
// the shortest decimal that reads back as the same float, and a double
// rounded to places or to six digits as printf writes it. All of it is
// integer arithmetic of our own, so every build gives the same digits.
#pragma once

#include <cstddef>

// The longest decimal number ReadDecimal takes, in characters: longer is refused.
constexpr size_t DecimalLength = 64;

// The exact value -0.d1 d2 ... dn x 10^point (negative) or +0.d1 ... dn x
// 10^point, with neither leading nor trailing zeros: 0 has no digits.
struct Decimal {
    unsigned char digits[128];  // 0 to 9; a float's exact value has at most 112
    int count;
    int point;
    unsigned char negative;
};

// A number written out, the one type of the texts that write numbers (the
// scenes' panels and readouts, the SVG's coordinates).
struct Number {
    char text[32];
};

// The length characters of text as a decimal number: a sign, digits with at
// most one point (a digit on at least one side), an optional exponent (e or E,
// a sign, digits), nothing else and at most DecimalLength characters; 0 for
// anything else.
int ReadDecimal(const char* text, size_t length, Decimal& decimal);
// The float nearest decimal (infinity beyond the largest float).
float DecimalFloat(const Decimal& decimal);
// The double nearest decimal, ties to even, as a correct strtod rounds
// (infinity beyond the largest double).
double DecimalDouble(const Decimal& decimal);
// -1, 0 or 1 as a is below, equal to or above b (-0 equals 0).
int CompareDecimals(const Decimal& a, const Decimal& b);

// The exact value of a finite float.
Decimal ExactDecimal(float value);
// The decimal of fewest digits that reads back as value (finite), and of those
// the nearest to it.
Decimal ShortestDecimal(float value);
// ShortestDecimal(value) into text, cut to size as snprintf does:
// positional from 1e-6 up to 1e21 ("0.1", "-5", "16777216", "0.000001"), else with an
// exponent ("1e-45", "3.4028235e38"); "inf", "-inf" and "nan" for the others.
void WriteShortestDecimal(float value, char* text, size_t size);

// value rounded to decimals places after the point (0 to 9; outside, the
// nearer of the two), to nearest, ties
// to even, written as printf's "%.*f" writes it ("0.12" for 0.125, "-0.000"
// for -0.0001, "inf", "-nan"), cut to size as snprintf does.
void WriteFixedDecimal(double value, int decimals, char* text, size_t size);
// value rounded to 6 significant digits and written as printf's "%g" writes
// it: positional from 1e-4 below 1e6 ("0.0001", "599.9", "-0"), else with an
// exponent of at least two digits ("1e+06", "4.94066e-324"); no trailing zeros.
void WriteGeneralDecimal(double value, char* text, size_t size);
