// One expression as a flat list of steps over a stack of doubles: run from
// first to last, no recursion. The steps are the evaluator's own business.
#pragma once

#include <cstdint>

constexpr int EquationMaxSteps = 512;

struct EquationStep {
    uint8_t op;
    int32_t index;  // a letter, a variable or a function, as op says
    double value;   // a constant
};

struct EquationProgram {
    int32_t count;
    EquationStep steps[EquationMaxSteps];
};

// Bounds of the program's value over u in [u0, u1] and v in [v0, v1]: 1 with
// every value RunEquation gives in that box within [*low, *high], both
// finite; 0 when they are not finite, or a divisor or a square root's
// argument reaches 0; -1 when the program has a step they do not follow (a
// function but sqrt and abs, a power but a whole one from 1 to 64).
int BoundEquation(const EquationProgram& program, double u0, double u1, double v0, double v1,
                  const double* letters, double* low, double* high);
