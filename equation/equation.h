// A curve typed as an equation: the text read once into flat programs, which
// are then run for every vertex with the letters' values read at run time.
#pragma once

#include "equation/equation_program.h"

#include <cstdint>

constexpr int EquationMaxText = 200;   // characters of the accepted text
constexpr int EquationMaxDepth = 64;   // levels: each '(' (also a call's) and each '^' opens one

// Decided by the left side: y = f(x), r = f(t), x = f(t), y = g(t), or
// F(x, y) = G(x, y).
enum EquationForm : int32_t { FunctionForm, PolarForm, ParametricForm, ImplicitForm };

// The parameters a text may use, in the order the panel lists them.
enum EquationLetter : int32_t { LetterA, LetterB, LetterC, LetterD, LetterK, LetterM, EquationLetters };

// Where and what: column counts characters from 1 (0: the text as a whole).
struct EquationError {
    int32_t column;
    char message[160];
};

struct Equation {
    EquationForm form;
    // FunctionForm: f(x); PolarForm: r(t); ParametricForm: x(t) and y(t);
    // ImplicitForm: F - G of (x, y). The second is empty but for ParametricForm.
    EquationProgram first;
    EquationProgram second;
    // The range of t or x; ImplicitForm also of y (0 and 0 for the others).
    // The form's default unless typed: x -4 .. 4, t 0 .. 2*pi, y -3 .. 3.
    double from, to;
    double yFrom, yTo;
    uint32_t letters;                 // bit LetterX set: the text uses that letter
    char text[EquationMaxText + 1];   // the text as accepted
};

// text read into equation: 1, or 0 with error filled in and equation as it was.
int CompileEquation(const char* text, Equation& equation, EquationError& error);
// The program at (u, v): (x) or (t) in u for the one-variable forms, (x, y) for
// the implicit one; letters[EquationLetters] in the order of EquationLetter.
// NaN or an infinity where the value is not defined; NaN for an empty program.
double RunEquation(const EquationProgram& program, double u, double v, const double* letters);
// The accepted text with each letter's value put in for it, as the panel
// shows it: shortest decimals, parenthesised where a minus needs it
// ("x = 2*cos(t) + (-0.5)*cos(3*t)") or the text around would read it
// otherwise ("2a" at 3 is "2(3)"), cut to size as snprintf does.
void WriteEquationWithValues(const Equation& equation, const float* letters, char* text, int size);
