// A decimal number's float, correctly rounded (to nearest, ties to even) as
// strtof gives it, without the C library's long double parser.
#pragma once

// text: a sign, digits with at most one point, an optional exponent (e or E,
// a sign, digits), as the caller has checked; at most 64 characters.
float DecimalToFloat(const char* text);
