// The equation's math functions beside the C library's, by the library's
// names, for the sweeps.
#pragma once

#include "equation/equation_math.h"

#include <cmath>

// One signature for every row lets a sweep call both sides with the same pair of arguments,
// whatever the function.
struct EquationFunction {
    const char* name;
    double (*ours)(double, double);  // the second argument unused by the one-argument functions
    double (*library)(double, double);
};

// The names are the strings ArgumentsOf compares, so a new row needs a recipe there too. Lambdas
// without captures convert to plain function pointers, drop the unused argument and settle which
// std overload is meant. The argument order follows SweptArguments: atan2 takes y first and x
// second, pow the base first and the exponent second. The row "log" is the natural logarithm,
// EquationLn.
const EquationFunction kEquationFunctions[] = {
    {"sin", [](double x, double) { return EquationSin(x); }, [](double x, double) { return std::sin(x); }},
    {"cos", [](double x, double) { return EquationCos(x); }, [](double x, double) { return std::cos(x); }},
    {"tan", [](double x, double) { return EquationTan(x); }, [](double x, double) { return std::tan(x); }},
    {"asin", [](double x, double) { return EquationAsin(x); }, [](double x, double) { return std::asin(x); }},
    {"acos", [](double x, double) { return EquationAcos(x); }, [](double x, double) { return std::acos(x); }},
    {"atan", [](double x, double) { return EquationAtan(x); }, [](double x, double) { return std::atan(x); }},
    {"sinh", [](double x, double) { return EquationSinh(x); }, [](double x, double) { return std::sinh(x); }},
    {"cosh", [](double x, double) { return EquationCosh(x); }, [](double x, double) { return std::cosh(x); }},
    {"tanh", [](double x, double) { return EquationTanh(x); }, [](double x, double) { return std::tanh(x); }},
    {"exp", [](double x, double) { return EquationExp(x); }, [](double x, double) { return std::exp(x); }},
    {"log", [](double x, double) { return EquationLn(x); }, [](double x, double) { return std::log(x); }},
    {"log10", [](double x, double) { return EquationLog10(x); }, [](double x, double) { return std::log10(x); }},
    {"cbrt", [](double x, double) { return EquationCbrt(x); }, [](double x, double) { return std::cbrt(x); }},
    {"atan2", EquationAtan2, [](double y, double x) { return std::atan2(y, x); }},
    {"pow", EquationPow, [](double x, double y) { return std::pow(x, y); }},
};
