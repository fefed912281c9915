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
