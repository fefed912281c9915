// The text cut into tokens: numbers read exactly, names, operators. Shared by
// the compiler and by the panel's text with the values put in.
#pragma once

#include "equation/equation.h"

enum EquationTokenKind : int32_t {
    TokenEnd,
    TokenNumber,
    TokenName,
    TokenPlus,
    TokenMinus,
    TokenTimes,
    TokenDivide,
    TokenPower,
    TokenOpen,
    TokenClose,
    TokenComma,
    TokenSemicolon,  // separates parts only, as a comma outside parentheses does
    TokenEquals,
    TokenRange,      // ".."
};

struct EquationToken {
    EquationTokenKind kind;
    int32_t column;   // of its first character, from 1
    int32_t length;   // in characters
    double value;     // a number's
};

// One token per character at most, and the end.
constexpr int EquationMaxTokens = EquationMaxText + 1;

// The length characters of text (at most EquationMaxText) into tokens, the
// last of them TokenEnd: their count, or 0 with error filled in.
int TokenizeEquation(const char* text, int length, EquationToken* tokens, EquationError& error);

// error's message from format as printf writes it, and its column.
void SetEquationError(EquationError& error, int column, const char* format, ...);
