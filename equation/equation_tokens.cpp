/*
 * Cuts the text into tokens in one pass from left to right, the first character of each choosing
 * its kind. Numbers are converted on the spot, while names stay as a column and a length into the
 * text. Columns count from 1 and include the spaces, so that messages point into the text as
 * typed. The list closes with a TokenEnd that the parser relies on to stop.
 */
#include "equation/equation_tokens.h"

#include "decimal/decimal.h"

#include <cmath>
#include <cstdarg>
#include <cstdio>
#include <cstring>

namespace {

bool Digit(char c) { return c >= '0' && c <= '9'; }
bool Letter(char c) { return (c >= 'a' && c <= 'z') || (c >= 'A' && c <= 'Z'); }

// The one-character tokens, in the order of their kinds from TokenPlus on.
const char Operators[] = "+-*/^(),;=";
// sizeof counts the terminator: 11 for ten operators, so the last one is TokenPlus + 9.
static_assert(TokenPlus + sizeof Operators - 2 == TokenEquals, "one kind for each operator");

// The number at text[i]: digits with at most one point (not the start of a
// "..") and an exponent only where a digit, or a sign and a digit, follows
// the e: "2e1" is 20, "2e" is 2 and then e. Its end.
int NumberEnd(const char* text, int length, int i) {
    while (i < length && Digit(text[i])) i++;
    // In "1..2" the point is left for the range; in "2." it belongs to the number.
    if (i < length && text[i] == '.' && !(i + 1 < length && text[i + 1] == '.')) {
        i++;
        while (i < length && Digit(text[i])) i++;
    }
    if (i < length && (text[i] == 'e' || text[i] == 'E')) {
        const int sign = i + 1 < length && (text[i + 1] == '+' || text[i + 1] == '-') ? 1 : 0;
        // Without a digit nothing is taken: "2e+" is 2, the name e and a plus.
        if (i + 1 + sign < length && Digit(text[i + 1 + sign])) {
            i += 1 + sign;
            while (i < length && Digit(text[i])) i++;
        }
    }
    return i;
}

}  // namespace

void SetEquationError(EquationError& error, int column, const char* format, ...) {
    error.column = column;
    std::va_list args;
    va_start(args, format);
    std::vsnprintf(error.message, sizeof error.message, format, args);
    va_end(args);
}

// tokens needs room for length + 1: one for each character at most, and the end. An empty text
// gives 1, so 0 always means an error.
int TokenizeEquation(const char* text, int length, EquationToken* tokens, EquationError& error) {
    int count = 0;
    for (int i = 0; i < length;) {
        const char c = text[i];
        const int column = i + 1;
        if (c == ' ') {
            i++;
            continue;
        }
        EquationToken& token = tokens[count++];
        token = {TokenEnd, column, 1, 0.0};
        if (Digit(c) || (c == '.' && i + 1 < length && Digit(text[i + 1]))) {
            const int end = NumberEnd(text, length, i);
            Decimal decimal;
            if (!ReadDecimal(text + i, size_t(end - i), decimal)) {
                SetEquationError(error, column, "a number of more than %d characters at %d", int(DecimalLength), column);
                return 0;
            }
            token.kind = TokenNumber;
            token.value = DecimalDouble(decimal);
            if (std::isinf(token.value)) {
                SetEquationError(error, column, "a number too large at %d", column);
                return 0;
            }
            token.length = end - i;
        } else if (Letter(c)) {
            // Digits may follow the first letter, so "atan2" is one name, and so is "x2"; "2x" is
            // a number and a name.
            token.kind = TokenName;
            while (i + token.length < length && (Letter(text[i + token.length]) || Digit(text[i + token.length])))
                token.length++;
        } else if (c == '.' && i + 1 < length && text[i + 1] == '.') {
            token.kind = TokenRange;
            token.length = 2;
        } else if (const char* op = c ? std::strchr(Operators, c) : nullptr) {
            // The place in Operators gives the kind: '^' is at 4, so TokenPlus + 4.
            token.kind = EquationTokenKind(TokenPlus + (op - Operators));
        } else {
            // Tested first and as unsigned: where char is signed, these bytes are negative and
            // would pass for control characters.
            if (static_cast<unsigned char>(c) >= 128)
                SetEquationError(error, column, "a character outside ASCII at %d", column);
            else if (c < 32 || c == 127)
                SetEquationError(error, column, "a control character at %d", column);
            else
                SetEquationError(error, column, "unexpected '%c' at %d", c, column);
            return 0;
        }
        i += token.length;
    }
    // One past the text, so "2 +" reports a value missing at 4.
    tokens[count++] = {TokenEnd, length + 1, 0, 0.0};
    return count;
}
