// The typed curve as white line strips: the one-variable forms sampled at
// segments steps over their range, the implicit form by marching squares over
// a grid of cells across (the rows following the view's 4:3). A point that is
// not finite, or a jump across a pole, ends a strip.
#pragma once

#include "equation/equation.h"

#include <cstdint>

// letters[EquationLetters]: the values of a b c d k m.
void DrawTypedCurve(const Equation& equation, const double* letters, int32_t segments, int32_t cells);
