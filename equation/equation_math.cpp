// Each function of the evaluator forwarded to the C library, for the time
// being.
#include "equation/equation_math.h"

#include <cmath>

// Passes each argument straight to its double overload in cmath, with no state and no range check,
// so nan and infinities come back as the library gives them.
double EquationSin(double x) { return std::sin(x); }
double EquationCos(double x) { return std::cos(x); }
double EquationTan(double x) { return std::tan(x); }
double EquationAsin(double x) { return std::asin(x); }
double EquationAcos(double x) { return std::acos(x); }
double EquationAtan(double x) { return std::atan(x); }
// y comes first: (1, -1) gives 3pi/4, not -pi/4.
double EquationAtan2(double y, double x) { return std::atan2(y, x); }
double EquationSinh(double x) { return std::sinh(x); }
double EquationCosh(double x) { return std::cosh(x); }
double EquationTanh(double x) { return std::tanh(x); }
double EquationExp(double x) { return std::exp(x); }
double EquationLn(double x) { return std::log(x); }
double EquationLog10(double x) { return std::log10(x); }
// Takes negative x, where pow with 1.0/3 gives nan: -8 gives -2.
double EquationCbrt(double x) { return std::cbrt(x); }
double EquationPow(double x, double y) { return std::pow(x, y); }
