// The equation's own math functions at arguments whose results are known
// exactly or are C's special cases: signed zeros, infinities, not-a-number,
// the quadrants of atan2, pow's integer, zero and infinite cases, overflow
// and underflow. Every expected double is either exact (3, 1024, 0.25) or
// the double nearest a constant (pi, pi/2, ln 2, e).
#include "equation/equation_math.h"

#include <gtest/gtest.h>

#include <cmath>
#include <cstdint>
#include <cstring>
#include <limits>

namespace {

// The rows use these two both as arguments and as expected results. As an expected result, kNan
// asks only for some not-a-number: Same does not look at its sign or payload.
constexpr double kInf = std::numeric_limits<double>::infinity();
constexpr double kNan = std::numeric_limits<double>::quiet_NaN();
// A hexadecimal literal fixes every bit of the double, so the expectation does not hang on how a
// decimal is read; the decimals beside them are for the reader. kPi, kHalfPi and kQuarterPi have
// the same significand and differ only in the exponent, because halving a double in this range is
// exact.
constexpr double kPi = 0x1.921fb54442d18p+1;          // 3.141592653589793116
constexpr double kHalfPi = 0x1.921fb54442d18p+0;      // 1.570796326794896558
constexpr double kQuarterPi = 0x1.921fb54442d18p-1;   // 0.785398163397448279
// Three times kQuarterPi, and exactly so: the significand 0x1921fb54442d18 times 3 is
// 0x4b65f1fccc8748, which divides by 4 without a remainder to 0x12d97c7f3321d2.
constexpr double kThreeQuarterPi = 0x1.2d97c7f3321d2p+1;  // 2.356194490192344837

// Needed because == takes 0.0 and -0.0 as equal, while their bits are 0 and 0x8000000000000000.
// The copy by memcpy is the defined way to see a double's bits; reading it through a uint64_t
// pointer would break the aliasing rules.
uint64_t Bits(double x) {
    uint64_t bits;
    std::memcpy(&bits, &x, sizeof bits);
    return bits;
}

// The same double, zeros by their sign, any not-a-number as any other.
::testing::AssertionResult Same(double got, double expected) {
    // The expected value chooses the comparison. Against a number all 64 bits must agree, so there
    // is no tolerance: a result one ulp off fails, and so does 0.0 where -0.0 is expected.
    if (std::isnan(expected) ? std::isnan(got) : Bits(got) == Bits(expected))
        return ::testing::AssertionSuccess();
    return ::testing::AssertionFailure() << std::hexfloat << got << " instead of " << expected;
}

struct Row1 {
    double (*function)(double);
    // Goes into the failure message only. Nothing ties it to the pointer above, so a row copied
    // for another function needs both changed.
    const char* name;
    double x;
    double expected;
};

// x and y are the first and second argument in the order of the call. For atan2 that puts the
// ordinate in x: the row 0.0, -1.0, kPi means atan2(0, -1), the angle of a point on the negative
// horizontal axis.
struct Row2 {
    double (*function)(double, double);
    const char* name;
    double x;
    double y;
    double expected;
};

}  // namespace

TEST(EquationMath, OneArgumentFunctionsAtKnownValues) {
    // Several arguments sit just past a limit. The largest double is about e^709.78, so exp
    // overflows at 710, while sinh and cosh, being about half of e^|x|, need 711. e^-746 is about
    // 0.21 * 2^-1074, under half the least subnormal, and rounds to 0. tanh(25) differs from 1 by
    // about 4e-22, far less than half an ulp, so it is exactly 1. The cube root of 2^-1074 is
    // exact because 1074 = 3 * 358: a subnormal argument with a normal result.
    const Row1 rows[] = {
        {EquationSin, "sin", 0.0, 0.0},        {EquationSin, "sin", -0.0, -0.0},
        {EquationSin, "sin", 0x1p-1074, 0x1p-1074},
        {EquationSin, "sin", kInf, kNan},      {EquationSin, "sin", kNan, kNan},
        {EquationCos, "cos", 0.0, 1.0},        {EquationCos, "cos", -0.0, 1.0},
        {EquationCos, "cos", -kInf, kNan},
        {EquationTan, "tan", -0.0, -0.0},      {EquationTan, "tan", kInf, kNan},
        {EquationAsin, "asin", 1.0, kHalfPi},  {EquationAsin, "asin", -1.0, -kHalfPi},
        {EquationAsin, "asin", -0.0, -0.0},    {EquationAsin, "asin", 1.5, kNan},
        {EquationAcos, "acos", 1.0, 0.0},      {EquationAcos, "acos", -1.0, kPi},
        {EquationAcos, "acos", 0.0, kHalfPi},  {EquationAcos, "acos", -0.0, kHalfPi},
        {EquationAcos, "acos", -1.0000001, kNan},
        {EquationAtan, "atan", -0.0, -0.0},    {EquationAtan, "atan", 1.0, kQuarterPi},
        {EquationAtan, "atan", -1.0, -kQuarterPi},
        {EquationAtan, "atan", kInf, kHalfPi}, {EquationAtan, "atan", -kInf, -kHalfPi},
        {EquationAtan, "atan", 1e300, kHalfPi},
        {EquationSinh, "sinh", -0.0, -0.0},    {EquationSinh, "sinh", -kInf, -kInf},
        {EquationSinh, "sinh", 711.0, kInf},   {EquationSinh, "sinh", -711.0, -kInf},
        {EquationCosh, "cosh", 0.0, 1.0},      {EquationCosh, "cosh", -kInf, kInf},
        {EquationCosh, "cosh", -711.0, kInf},  {EquationCosh, "cosh", kNan, kNan},
        {EquationTanh, "tanh", -0.0, -0.0},    {EquationTanh, "tanh", kInf, 1.0},
        {EquationTanh, "tanh", -kInf, -1.0},   {EquationTanh, "tanh", 25.0, 1.0},
        {EquationExp, "exp", 0.0, 1.0},        {EquationExp, "exp", -0.0, 1.0},
        {EquationExp, "exp", 1.0, 0x1.5bf0a8b145769p+1},  // e = 2.718281828459045235...
        {EquationExp, "exp", -kInf, 0.0},      {EquationExp, "exp", kInf, kInf},
        {EquationExp, "exp", 710.0, kInf},     {EquationExp, "exp", -746.0, 0.0},
        // e^-745 = 0.566 * 2^-1074: the least subnormal.
        {EquationExp, "exp", -745.0, 0x1p-1074},
        {EquationLn, "ln", 1.0, 0.0},          {EquationLn, "ln", 0.0, -kInf},
        {EquationLn, "ln", -0.0, -kInf},       {EquationLn, "ln", -1.0, kNan},
        {EquationLn, "ln", kInf, kInf},        {EquationLn, "ln", -kInf, kNan},
        {EquationLn, "ln", 2.0, 0x1.62e42fefa39efp-1},   // ln 2 = 0.693147180559945309...
        {EquationLn, "ln", 10.0, 0x1.26bb1bbb55516p+1},  // ln 10 = 2.302585092994045684...
        {EquationLog10, "log10", 1.0, 0.0},    {EquationLog10, "log10", 10.0, 1.0},
        {EquationLog10, "log10", 1000.0, 3.0}, {EquationLog10, "log10", 1e22, 22.0},
        {EquationLog10, "log10", 0.0, -kInf},  {EquationLog10, "log10", -2.0, kNan},
        {EquationCbrt, "cbrt", 27.0, 3.0},     {EquationCbrt, "cbrt", -8.0, -2.0},
        {EquationCbrt, "cbrt", 1000.0, 10.0},  {EquationCbrt, "cbrt", 0.125, 0.5},
        {EquationCbrt, "cbrt", -0.0, -0.0},    {EquationCbrt, "cbrt", -kInf, -kInf},
        {EquationCbrt, "cbrt", 0x1p-1074, 0x1p-358},
    };
    // EXPECT rather than ASSERT, so one wrong row does not hide the rows after it.
    for (const auto& row : rows)
        EXPECT_TRUE(Same(row.function(row.x), row.expected)) << row.name << "(" << row.x << ")";
}

// The sign of the first argument, a zero's too, becomes the sign of the result, and the sign of a
// zero second argument chooses between 0 and pi: (0, 0) gives 0, (0, -0) gives pi and (-0, -0)
// gives -pi. A comparison such as x < 0 cannot tell those cases apart.
TEST(EquationMath, Atan2ByQuadrantAndSignedZero) {
    // The large and small pairs reach quotients a double cannot hold: 1e300 / 1e-300 overflows and
    // must still give pi/2, while 2^-1000 / 2^50 = 2^-1050 is subnormal and comes back unchanged,
    // the arctangent of so small a number being the number itself. Two infinities count as a
    // diagonal, hence the quarter and three-quarter results.
    const Row2 rows[] = {
        {EquationAtan2, "atan2", 0.0, 0.0, 0.0},        {EquationAtan2, "atan2", -0.0, 0.0, -0.0},
        {EquationAtan2, "atan2", 0.0, -0.0, kPi},       {EquationAtan2, "atan2", -0.0, -0.0, -kPi},
        {EquationAtan2, "atan2", 0.0, -1.0, kPi},       {EquationAtan2, "atan2", -0.0, -1.0, -kPi},
        {EquationAtan2, "atan2", 0.0, 1.0, 0.0},        {EquationAtan2, "atan2", -0.0, 5.0, -0.0},
        {EquationAtan2, "atan2", 1.0, 0.0, kHalfPi},    {EquationAtan2, "atan2", -1.0, -0.0, -kHalfPi},
        {EquationAtan2, "atan2", 1.0, 1.0, kQuarterPi}, {EquationAtan2, "atan2", 1.0, -1.0, kThreeQuarterPi},
        {EquationAtan2, "atan2", -1.0, -1.0, -kThreeQuarterPi},
        {EquationAtan2, "atan2", -1.0, 1.0, -kQuarterPi},
        {EquationAtan2, "atan2", 3e300, 3e300, kQuarterPi},
        {EquationAtan2, "atan2", kInf, kInf, kQuarterPi},
        {EquationAtan2, "atan2", kInf, -kInf, kThreeQuarterPi},
        {EquationAtan2, "atan2", -kInf, kInf, -kQuarterPi},
        {EquationAtan2, "atan2", kInf, 1.0, kHalfPi},   {EquationAtan2, "atan2", 1.0, kInf, 0.0},
        {EquationAtan2, "atan2", 1.0, -kInf, kPi},      {EquationAtan2, "atan2", -1.0, -kInf, -kPi},
        {EquationAtan2, "atan2", 1e300, 1e-300, kHalfPi},
        {EquationAtan2, "atan2", 0x1p-1074, 1e300, 0.0},  // the quotient underflows
        {EquationAtan2, "atan2", 0x1p-1000, 0x1p50, 0x1p-1050},
        {EquationAtan2, "atan2", kNan, 1.0, kNan},      {EquationAtan2, "atan2", 1.0, kNan, kNan},
    };
    for (const auto& row : rows)
        EXPECT_TRUE(Same(row.function(row.x, row.y), row.expected))
            << row.name << "(" << row.x << ", " << row.y << ")";
}

// The order of the special cases matters: an exponent of zero gives 1 even for a not-a-number
// base, and a base of 1 gives 1 even for a not-a-number exponent, so both must be settled before
// not-a-number is passed on. A negative base, -0 and -infinity included, keeps its sign only under
// an odd whole exponent: (-0)^3 is -0, but (-0)^4 and (-0)^0.5 are 0.
TEST(EquationMath, PowAtItsCases) {
    // Doubles of 2^53 and more are all even whole numbers, so (-1)^1e300 is 1 and (-2)^1e300 is
    // +infinity, whereas the odd 309 makes (-10)^309 -infinity. 2^-1074 must come out as the least
    // subnormal: taken as 1 / 2^1074 it would be 0, since 2^1074 overflows.
    const Row2 rows[] = {
        {EquationPow, "pow", 2.0, 10.0, 1024.0},  {EquationPow, "pow", 2.0, -2.0, 0.25},
        {EquationPow, "pow", -2.0, 3.0, -8.0},    {EquationPow, "pow", -2.0, 2.0, 4.0},
        {EquationPow, "pow", 9.0, 0.5, 3.0},      {EquationPow, "pow", 10.0, 3.0, 1000.0},
        {EquationPow, "pow", 1.1, 1.0, 1.1},      {EquationPow, "pow", -0.5, -3.0, -8.0},
        {EquationPow, "pow", 2.0, -1074.0, 0x1p-1074},
        {EquationPow, "pow", 2.0, 1023.0, 0x1p1023},
        {EquationPow, "pow", 0.0, 0.0, 1.0},      {EquationPow, "pow", kNan, 0.0, 1.0},
        {EquationPow, "pow", kInf, -0.0, 1.0},    {EquationPow, "pow", 1.0, kNan, 1.0},
        {EquationPow, "pow", 1.0, kInf, 1.0},     {EquationPow, "pow", kNan, 1.0, kNan},
        {EquationPow, "pow", -8.0, 1.0 / 3, kNan},  // a negative base, not an integer: as C's pow
        {EquationPow, "pow", -kInf, 0.5, kInf},
        {EquationPow, "pow", 0.0, -1.0, kInf},    {EquationPow, "pow", -0.0, -1.0, -kInf},
        {EquationPow, "pow", -0.0, -2.0, kInf},   {EquationPow, "pow", -0.0, -0.5, kInf},
        {EquationPow, "pow", -0.0, 3.0, -0.0},    {EquationPow, "pow", 0.0, 3.0, 0.0},
        {EquationPow, "pow", -0.0, 0.5, 0.0},     {EquationPow, "pow", -0.0, 4.0, 0.0},
        {EquationPow, "pow", -1.0, kInf, 1.0},    {EquationPow, "pow", -1.0, -kInf, 1.0},
        {EquationPow, "pow", 0.5, kInf, 0.0},     {EquationPow, "pow", 2.0, kInf, kInf},
        {EquationPow, "pow", 0.5, -kInf, kInf},   {EquationPow, "pow", -2.0, -kInf, 0.0},
        {EquationPow, "pow", -kInf, 3.0, -kInf},  {EquationPow, "pow", -kInf, -3.0, -0.0},
        {EquationPow, "pow", -kInf, 2.0, kInf},   {EquationPow, "pow", -kInf, -2.0, 0.0},
        {EquationPow, "pow", kInf, -1.0, 0.0},    {EquationPow, "pow", kInf, 0.1, kInf},
        {EquationPow, "pow", -1.0, 1e300, 1.0},   {EquationPow, "pow", -1.0, 3.0, -1.0},
        {EquationPow, "pow", -2.0, 1e300, kInf},  {EquationPow, "pow", -0.5, 1e300, 0.0},
        {EquationPow, "pow", 10.0, 309.0, kInf},  {EquationPow, "pow", -10.0, 309.0, -kInf},
        {EquationPow, "pow", 10.0, -400.0, 0.0},  {EquationPow, "pow", -10.0, -401.0, -0.0},
        {EquationPow, "pow", 2.0, 1024.0, kInf},  {EquationPow, "pow", 1.5, 1e308, kInf},
        {EquationPow, "pow", 1e-300, 1e-300, 1.0},
    };
    for (const auto& row : rows)
        EXPECT_TRUE(Same(row.function(row.x, row.y), row.expected))
            << row.name << "(" << row.x << ", " << row.y << ")";
}
