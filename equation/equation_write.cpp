// The accepted text with the letters' values in their places, as typed
// otherwise (spaces too).
#include "equation/equation.h"
#include "equation/equation_names.h"
#include "equation/equation_tokens.h"

#include "decimal/decimal.h"

#include <cstring>

namespace {

struct Writer {
    char* text;
    int size;
    int length;
};

void Put(Writer& w, const char* part, int length) {
    for (int i = 0; i < length; i++, w.length++)
        if (w.length + 1 < w.size) w.text[w.length] = part[i];
    if (w.size > 0) w.text[w.length + 1 < w.size ? w.length : w.size - 1] = 0;
}

// Whether a value put in for the letter between these tokens needs
// parentheses: after a number or ')' (an implied '*': 2a is 2(3), not 23),
// right after e and a sign (2e-a is 2e-(3), not 2e-3), and a negative one
// but at the start of a value, unless '^' follows (a^2 at -2 is (-2)^2, not
// -(2^2)).
bool Parenthesised(EquationTokenKind before, EquationTokenKind after, bool negative, bool afterESign) {
    if (before == TokenNumber || before == TokenClose || afterESign) return true;
    if (!negative) return false;
    const bool start = before == TokenEnd || before == TokenEquals || before == TokenOpen || before == TokenComma ||
                       before == TokenSemicolon;
    return !start || after == TokenPower;
}

}  // namespace

void WriteEquationWithValues(const Equation& equation, const float* letters, char* text, int size) {
    static EquationToken tokens[EquationMaxTokens];
    EquationError error;
    const int length = int(std::strlen(equation.text));
    const int count = TokenizeEquation(equation.text, length, tokens, error);
    Writer w = {text, size, 0};
    Put(w, "", 0);
    int copied = 0;  // characters of the text written so far
    for (int i = 0; i + 1 < count; i++) {
        const EquationToken& token = tokens[i];
        const char* name = equation.text + token.column - 1;
        const int letter = token.kind == TokenName ? FindLetter(name, token.length) : -1;
        if (letter < 0) continue;
        Put(w, equation.text + copied, token.column - 1 - copied);
        copied = token.column - 1 + token.length;
        // A value that rounds to zero is 0, not -0.
        const float value = letters[letter] == 0.0f ? 0.0f : letters[letter];
        char number[32];
        WriteShortestDecimal(value, number, sizeof number);
        const int at = token.column - 1;
        const bool afterESign = at >= 2 && (name[-1] == '-' || name[-1] == '+') && name[-2] == 'e';
        const bool parenthesised = Parenthesised(i > 0 ? tokens[i - 1].kind : TokenEnd, tokens[i + 1].kind,
                                                 number[0] == '-', afterESign);
        if (parenthesised) Put(w, "(", 1);
        Put(w, number, int(std::strlen(number)));
        if (parenthesised) Put(w, ")", 1);
    }
    Put(w, equation.text + copied, length - copied);
}
