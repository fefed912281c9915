// Expressions read by recursive descent straight into steps, constants
// folded on the way: a subtree without variables or letters becomes one
// number, computed by the same code that runs the curve.
#pragma once

#include "equation/equation.h"
#include "equation/equation_names.h"
#include "equation/equation_tokens.h"

// Every token gives a step at most, and so does every implied '*' between
// two tokens; an implicit equation adds one for the '-' of its two sides.
static_assert(EquationMaxSteps >= 2 * EquationMaxText + 1, "the steps of the longest text");

struct EquationExpression {
    int begin, end;                          // its steps in the parser's
    int firstToken, lastToken;               // its tokens, lastToken past them
    int variableColumn[EquationVariables];   // each variable's first use, 0 for none
    int letterColumn;                        // the first letter's, 0 for none
    uint32_t letters;                        // bit EquationLetter set: used
};

struct EquationParser {
    const char* text;
    const EquationToken* tokens;   // of text, ending with TokenEnd
    int at;                        // the token being read
    int depth;                     // levels open: '(' and '^'
    EquationStep steps[EquationMaxSteps];
    int count;
    EquationError* error;
};

// The expression from parser.at on (up to the first token that cannot
// continue it): 1, or 0 with the error filled in.
int ParseExpression(EquationParser& parser, EquationExpression& expression);
