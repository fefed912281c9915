// The program run as a loop over its steps: no recursion, no allocation.
#include "equation/equation.h"
#include "equation/equation_math.h"
#include "equation/equation_steps.h"

#include <cmath>

namespace {

// NaN in, NaN out: a comparison alone would pick the other value.
double Min(double a, double b) { return a != a || b != b ? a + b : a < b ? a : b; }
double Max(double a, double b) { return a != a || b != b ? a + b : a > b ? a : b; }

// The remainder with the sign of b, so that mod(t, 2*pi) is never negative:
// fmod is exact, and so is the sum but for its last rounding.
double Mod(double a, double b) {
    const double r = std::fmod(a, b);
    return r != 0 && (r < 0) != (b < 0) ? r + b : r;
}

// 1 or -1; zeros and NaN as they are.
double Sign(double a) { return a > 0 ? 1.0 : a < 0 ? -1.0 : a; }

}  // namespace

double RunSteps(const EquationStep* steps, int count, double u, double v, const double* letters) {
    // The last value is kept in top, out of memory; a push moves the one
    // before it onto the stack. A program of n steps never holds more than n
    // values; the first push moves the NaN that stands for none to stack[1].
    double stack[EquationMaxSteps + 2];
    double top = NAN;
    int size = 0;
    for (int i = 0; i < count; i++) {
        const EquationStep& step = steps[i];
        switch (step.op) {
        case OpNumber: stack[++size] = top, top = step.value; break;
        case OpU: stack[++size] = top, top = u; break;
        case OpV: stack[++size] = top, top = v; break;
        case OpLetter: stack[++size] = top, top = letters[step.index]; break;
        case OpNegate: top = -top; break;
        case OpAdd: top = stack[size--] + top; break;
        case OpSubtract: top = stack[size--] - top; break;
        case OpMultiply: top = stack[size--] * top; break;
        case OpDivide: top = stack[size--] / top; break;
        case OpPower: top = EquationPow(stack[size--], top); break;
        case OpSin: top = EquationSin(top); break;
        case OpCos: top = EquationCos(top); break;
        case OpTan: top = EquationTan(top); break;
        case OpAsin: top = EquationAsin(top); break;
        case OpAcos: top = EquationAcos(top); break;
        case OpAtan: top = EquationAtan(top); break;
        case OpAtan2: top = EquationAtan2(stack[size--], top); break;
        case OpSinh: top = EquationSinh(top); break;
        case OpCosh: top = EquationCosh(top); break;
        case OpTanh: top = EquationTanh(top); break;
        case OpExp: top = EquationExp(top); break;
        case OpLn: top = EquationLn(top); break;
        case OpLog: top = EquationLog10(top); break;
        case OpSqrt: top = std::sqrt(top); break;
        case OpCbrt: top = EquationCbrt(top); break;
        case OpAbs: top = std::fabs(top); break;
        case OpSign: top = Sign(top); break;
        case OpFloor: top = std::floor(top); break;
        case OpCeil: top = std::ceil(top); break;
        case OpMin: top = Min(stack[size--], top); break;
        case OpMax: top = Max(stack[size--], top); break;
        case OpMod: top = Mod(stack[size--], top); break;
        }
    }
    // The first value pushed: the program's one value.
    return size <= 1 ? top : stack[2];
}

double RunEquation(const EquationProgram& program, double u, double v, const double* letters) {
    return RunSteps(program.steps, program.count, u, v, letters);
}
