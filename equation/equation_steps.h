// The evaluator's steps: what each op of an EquationStep does to the stack.
#pragma once

#include "equation/equation_program.h"

#include <cstdint>

enum EquationOp : uint8_t {
    OpNumber,    // push value
    OpU,         // push u; while parsing, index says which variable (EquationVariable)
    OpV,         // push v
    OpLetter,    // push letters[index]
    OpNegate,
    OpAdd,
    OpSubtract,
    OpMultiply,
    OpDivide,
    OpPower,
    // The functions, in the order of the language's list.
    OpSin,
    OpCos,
    OpTan,
    OpAsin,
    OpAcos,
    OpAtan,
    OpAtan2,
    OpSinh,
    OpCosh,
    OpTanh,
    OpExp,
    OpLn,
    OpLog,
    OpSqrt,
    OpCbrt,
    OpAbs,
    OpSign,
    OpFloor,
    OpCeil,
    OpMin,
    OpMax,
    OpMod,
};

// steps[0..count) run over a stack of their own; the value left on it (NaN
// for no steps). The folding of constants runs the same code as the curve.
double RunSteps(const EquationStep* steps, int count, double u, double v, const double* letters);
