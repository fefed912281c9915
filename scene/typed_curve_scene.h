// Scene 13, the curve the user types: the accepted equation, kept while the
// program runs (the first example until another is accepted), with its
// parameters' values, which come and go with its letters.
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

// The scene's parameter values (scene_parameters.h: the letters, then the
// segments and the cells), as explore mode shows and steps them; explore mode
// off and Backspace take the start values instead, each letter's from when
// it came into use.
float* TypedCurveValues();
const float* TypedCurveStartValues();
void RestoreTypedCurveValues();
// Bit i set: parameter i is in use (the equation's letters, and the segments
// or, for the implicit form, the cells).
uint32_t TypedCurveParametersInUse();

// A link's equation opened as a start of its own: nothing is shared with the
// curve before, each letter in use at letters[EquationLetters]. As Accept.
int OpenTypedCurve(const char* text, const float* letters, EquationError& error);
// A link's equation that could not be taken, kept until the equation line
// takes it to show: the text as the link gave it (empty when it could not be
// read as text) and what is wrong with it. The first example is drawn meanwhile.
struct TypedCurveRefusal {
    char text[EquationMaxText + 1];
    EquationError error;
};
void RefuseTypedCurve(const char* text, const EquationError& error);
// 1 with the refusal, once; 0 when there is none (an accepted equation drops it).
int TakeTypedCurveRefusal(TypedCurveRefusal& refusal);

// Back to the start of a run: the first example at its values.
void ResetTypedCurve();
