// The equation's math functions against the true value, where the build
// has 113-bit math to compute it (GCC's libquadmath: Linux and Windows; the
// browser build's results are checked to be the same bits as theirs by the
// hash of the sweep). Within one ulp is the promise; the worst error found
// is printed, in fractions of an ulp of the true value.
#if defined(__GNUC__) && !defined(__clang__)

#include "equation_math_arguments.h"
#include "equation_math_table.h"

#include <gtest/gtest.h>

#include <quadmath.h>

#include <cmath>
#include <cstdio>
#include <cstring>

namespace {

struct Reference {
    const char* name;
    __float128 (*value)(__float128, __float128);
};

const Reference kReferences[] = {
    {"sin", [](__float128 x, __float128) { return sinq(x); }},
    {"cos", [](__float128 x, __float128) { return cosq(x); }},
    {"tan", [](__float128 x, __float128) { return tanq(x); }},
    {"asin", [](__float128 x, __float128) { return asinq(x); }},
    {"acos", [](__float128 x, __float128) { return acosq(x); }},
    {"atan", [](__float128 x, __float128) { return atanq(x); }},
    {"sinh", [](__float128 x, __float128) { return sinhq(x); }},
    {"cosh", [](__float128 x, __float128) { return coshq(x); }},
    {"tanh", [](__float128 x, __float128) { return tanhq(x); }},
    {"exp", [](__float128 x, __float128) { return expq(x); }},
    {"log", [](__float128 x, __float128) { return logq(x); }},
    {"log10", [](__float128 x, __float128) { return log10q(x); }},
    {"cbrt", [](__float128 x, __float128) { return cbrtq(x); }},
    {"atan2", [](__float128 y, __float128 x) { return atan2q(y, x); }},
    {"pow", [](__float128 x, __float128 y) { return powq(x, y); }},
};

// |got - truth| in ulps of the truth rounded to double (2^-1074 below
// 2^-1022); 0 when both are the same infinity or both not numbers.
double UlpError(double got, __float128 truth) {
    double nearest = static_cast<double>(truth);
    if (std::isnan(nearest) || std::isnan(got)) return std::isnan(nearest) && std::isnan(got) ? 0.0 : INFINITY;
    if (std::isinf(nearest) || std::isinf(got)) return nearest == got ? 0.0 : INFINITY;
    int e = 0;
    std::frexp(nearest, &e);
    const __float128 ulp = scalbnq(1, nearest == 0 || e - 53 < -1074 ? -1074 : e - 53);
    return static_cast<double>(fabsq(static_cast<__float128>(got) - truth) / ulp);
}

}  // namespace

TEST(EquationMathAccuracy, WithinAnUlpOfTheTrueValue) {
    for (const auto& f : kEquationFunctions) {
        const Reference* reference = nullptr;
        for (const auto& r : kReferences)
            if (std::strcmp(r.name, f.name) == 0) reference = &r;
        ASSERT_NE(reference, nullptr) << f.name;
        const SweptArguments a = ArgumentsOf(f.name);
        double worst = 0;
        size_t at = 0;
        for (size_t i = 0; i < a.first.size(); ++i) {
            double second = a.second.empty() ? 0.0 : a.second[i];
            double error = UlpError(f.ours(a.first[i], second), reference->value(a.first[i], second));
            if (error > worst) {
                worst = error;
                at = i;
            }
        }
        std::printf("%-6s %zu arguments: at most %.4f ulp from the true value\n", f.name, a.first.size(), worst);
        EXPECT_LT(worst, 1.0) << f.name << " at " << std::hexfloat << a.first[at];
    }
}

#endif
