// Scene 13, the curve the user types: the accepted equation, kept while the
// program runs (the first example until another is accepted).
#pragma once

#include "equation/equation.h"

#include <cstdint>

constexpr int32_t TypedCurveScene = 13;

// text compiled and, when it compiles, drawn from the next frame on (the
// letters it shares with the previous equation keep their values, the others
// start at 1 or at example's values when example is not null): 1; else 0 with
// error filled in and the previous curve kept.
int AcceptTypedCurve(const char* text, const float* exampleLetters, EquationError& error);
// The equation drawn now.
const Equation& TypedCurve();
