// Bounds of a program over a box of (u, v), for the implicit drawing to skip
// the stretches where F keeps its sign. The program's steps run on intervals
// whose ends are computed in plain double. For + - * / and sqrt that alone is
// sound: each is rounded to nearest, which is monotone, and the exact
// operation takes its extremes over the box at the ends' combinations, so the
// rounded results at the ends enclose the rounded result at every point.
// Only the steps that can be bounded so are followed; any other, a divisor or
// a square root's argument that reaches zero or below, or an end that is not
// finite, gives up.
#include "equation/equation_program.h"
#include "equation/equation_steps.h"

#include <cmath>

namespace {

struct Bounds {
    double low, high;
};

bool Finite(Bounds b) { return std::fabs(b.low) <= 1e300 && std::fabs(b.high) <= 1e300; }

// Of four products or quotients of finite values: none is NaN.
Bounds Hull(double a, double b, double c, double d) {
    const double low = a < b ? a : b, lower = c < d ? c : d, high = a > b ? a : b, higher = c > d ? c : d;
    return {low < lower ? low : lower, high > higher ? high : higher};
}

// |m|^n by n - 1 products, moved outwards by 2^-44 of itself and 2^-1000:
// the products' n - 1 roundings (each within 2^-53 of its value, or 2^-1075
// in the subnormals, where |m| < 1 shrinks what came before) and the
// evaluator's pow (within an ulp) stay together below 2^-46 of the value
// plus 2^-1068 for n <= 64.
Bounds Power(double m, int n) {
    double p = std::fabs(m);
    for (int i = 1; i < n; i++) p *= std::fabs(m);
    return {p - (p * 0x1p-44 + 0x1p-1000), p + (p * 0x1p-44 + 0x1p-1000)};
}

// x^n for a whole 1 <= n <= 64: monotone on each side of 0, odd or even.
Bounds Power(Bounds x, int n) {
    Bounds low = Power(x.low, n), high = Power(x.high, n);
    if (n % 2) {
        if (x.low < 0) low = {-low.high, -low.low};
        if (x.high < 0) high = {-high.high, -high.low};
        return {low.low, high.high};
    }
    if (x.low >= 0) return {low.low, high.high};
    if (x.high <= 0) return {high.low, low.high};
    return {0.0, low.high > high.high ? low.high : high.high};
}

}  // namespace

int BoundEquation(const EquationProgram& program, double u0, double u1, double v0, double v1,
                  const double* letters, double* low, double* high) {
    Bounds stack[EquationMaxSteps + 1];
    int size = 0;
    for (int i = 0; i < program.count; i++) {
        const EquationStep& step = program.steps[i];
        Bounds& a = stack[size > 0 ? size - 1 : 0];
        Bounds& below = stack[size > 1 ? size - 2 : 0];
        switch (step.op) {
        case OpNumber: stack[size++] = {step.value, step.value}; break;
        case OpU: stack[size++] = {u0, u1}; break;
        case OpV: stack[size++] = {v0, v1}; break;
        case OpLetter: stack[size++] = {letters[step.index], letters[step.index]}; break;
        case OpNegate: a = {-a.high, -a.low}; break;
        case OpAdd: below = {below.low + a.low, below.high + a.high}, size--; break;
        case OpSubtract: below = {below.low - a.high, below.high - a.low}, size--; break;
        case OpMultiply:
            below = Hull(below.low * a.low, below.low * a.high, below.high * a.low, below.high * a.high), size--;
            break;
        case OpDivide:
            if (!(a.low > 0 || a.high < 0)) return 0;
            below = Hull(below.low / a.low, below.low / a.high, below.high / a.low, below.high / a.high), size--;
            break;
        case OpPower: {
            const double n = a.low;
            if (a.high != n || !(n >= 1 && n <= 64) || n != std::floor(n)) return -1;
            below = Power(below, static_cast<int>(n)), size--;
            break;
        }
        case OpSqrt:
            if (!(a.low > 0)) return 0;
            a = {std::sqrt(a.low), std::sqrt(a.high)};
            break;
        case OpAbs:
            a = a.low >= 0 ? a : a.high <= 0 ? Bounds{-a.high, -a.low} : Bounds{0.0, -a.low > a.high ? -a.low : a.high};
            break;
        default: return -1;
        }
        if (!Finite(stack[size - 1])) return 0;
    }
    if (size != 1) return 0;
    *low = stack[0].low;
    *high = stack[0].high;
    return 1;
}
