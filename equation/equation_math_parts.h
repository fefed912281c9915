// The steps that the equation's math functions share, each carried in
// double-double so that the one rounding at the end is the only one that
// shows in the last bit.
#pragma once

#include "equation/equation_double_double.h"

// e^z = m * 2^k with m in [0.98, 2.03], for |z.hi| below 1100.
DoubleDouble ExpReduced(DoubleDouble z, int* k);

// m * 2^k rounded to the nearest double (overflowing to infinity,
// underflowing through the subnormals to zero).
double ScaleRounded(DoubleDouble m, int k);

// ln x for a finite x > 0, subnormals included.
DoubleDouble LnExtended(double x);

// x - n * pi / 2 for the nearest integer n, with n's lowest two bits in *quadrant.
DoubleDouble ReduceHalfPi(double x, int* quadrant);
