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
    // A program of n steps never holds more than n values; they start at
    // stack[2], below which two spare places let every step name the last
    // value and the one below it without a test.
    double stack[EquationMaxSteps + 2];
    stack[0] = stack[1] = stack[2] = NAN;
    int size = 2;
    for (int i = 0; i < count; i++) {
        const EquationStep& step = steps[i];
        double& a = stack[size - 1];
        double& below = stack[size - 2];
        switch (step.op) {
        case OpNumber: stack[size++] = step.value; break;
        case OpU: stack[size++] = u; break;
        case OpV: stack[size++] = v; break;
        case OpLetter: stack[size++] = letters[step.index]; break;
        case OpNegate: a = -a; break;
        case OpAdd: below += a; size--; break;
        case OpSubtract: below -= a; size--; break;
        case OpMultiply: below *= a; size--; break;
        case OpDivide: below /= a; size--; break;
        case OpPower: below = EquationPow(below, a); size--; break;
        case OpSin: a = EquationSin(a); break;
        case OpCos: a = EquationCos(a); break;
        case OpTan: a = EquationTan(a); break;
        case OpAsin: a = EquationAsin(a); break;
        case OpAcos: a = EquationAcos(a); break;
        case OpAtan: a = EquationAtan(a); break;
        case OpAtan2: below = EquationAtan2(below, a); size--; break;
        case OpSinh: a = EquationSinh(a); break;
        case OpCosh: a = EquationCosh(a); break;
        case OpTanh: a = EquationTanh(a); break;
        case OpExp: a = EquationExp(a); break;
        case OpLn: a = EquationLn(a); break;
        case OpLog: a = EquationLog10(a); break;
        case OpSqrt: a = std::sqrt(a); break;
        case OpCbrt: a = EquationCbrt(a); break;
        case OpAbs: a = std::fabs(a); break;
        case OpSign: a = Sign(a); break;
        case OpFloor: a = std::floor(a); break;
        case OpCeil: a = std::ceil(a); break;
        case OpMin: below = Min(below, a); size--; break;
        case OpMax: below = Max(below, a); size--; break;
        case OpMod: below = Mod(below, a); size--; break;
        }
    }
    return stack[2];
}

double RunEquation(const EquationProgram& program, double u, double v, const double* letters) {
    return RunSteps(program.steps, program.count, u, v, letters);
}
