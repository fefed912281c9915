// The examples the equation line offers (Up/Down after this run's own
// equations), the first of them the typed curve's start.
#pragma once

#include "equation/equation.h"

struct EquationExample {
    const char* text;
    float letters[EquationLetters];  // each letter's start value, in the order of EquationLetter
};

extern const EquationExample EquationExamples[];
extern const int EquationExampleCount;
