/*
 * Finds names in the fixed tables of the language and, for a name that none of them holds,
 * composes a hint. A name comes as a pointer and a length because it lies inside the equation's
 * text with no terminator of its own. The lookups are exact and keep no state; the parser asks for
 * a hint only after they have all failed. The hint tries its readings in turn and keeps the first
 * that fits: a product, a function run into its value, a slip of case, a slip of one character.
 */
#include "equation/equation_names.h"

#include "equation/equation_steps.h"

#include <cstdio>
#include <cstring>

const EquationFunction EquationFunctions[] = {
    {"sin", OpSin, 1},     {"cos", OpCos, 1},     {"tan", OpTan, 1},     {"asin", OpAsin, 1},
    {"acos", OpAcos, 1},   {"atan", OpAtan, 1},   {"atan2", OpAtan2, 2}, {"sinh", OpSinh, 1},
    {"cosh", OpCosh, 1},   {"tanh", OpTanh, 1},   {"exp", OpExp, 1},     {"ln", OpLn, 1},
    {"log", OpLog, 1},     {"sqrt", OpSqrt, 1},   {"cbrt", OpCbrt, 1},   {"abs", OpAbs, 1},
    {"sign", OpSign, 1},   {"floor", OpFloor, 1}, {"ceil", OpCeil, 1},   {"min", OpMin, 2},
    {"max", OpMax, 2},     {"mod", OpMod, 2},
};
const int EquationFunctionCount = sizeof EquationFunctions / sizeof EquationFunctions[0];
// The position is both the index into the letters' values that RunSteps reads and the bit in
// EquationExpression's letters: 'k' is 4.
const char EquationLetterNames[] = "abcdkm";
const char EquationVariableNames[] = "xytr";

namespace {

bool Is(const char* name, int length, const char* word) {
    return int(std::strlen(word)) == length && std::memcmp(name, word, size_t(length)) == 0;
}

int FindIn(const char* letters, const char* name, int length) {
    if (length != 1) return -1;
    const char* found = std::strchr(letters, name[0]);
    // strchr also finds the terminator, so a zero character has to be ruled out.
    return found && name[0] ? int(found - letters) : -1;
}

bool Digit(char c) { return c >= '0' && c <= '9'; }

// name split into letters, variables, pi, e and runs of digits, joined by
// '*' into out ("ab" -> "a*b", "pix2" -> "pi*x*2"): 0 when it does not split.
int Split(const char* name, int length, char* out, int size) {
    int written = 0;
    out[0] = 0;
    for (int i = 0; i < length;) {
        int part = 0;
        if (Digit(name[i])) {
            while (i + part < length && Digit(name[i + part])) part++;
        } else if (i + 1 < length && name[i] == 'p' && name[i + 1] == 'i') {
            part = 2;
        } else if (std::strchr("abcdkmxyte", name[i])) {
            // 'r' is not in this list: "ar" does not split, and gets no hint at all.
            part = 1;
        } else {
            return 0;
        }
        // snprintf returns the length it wanted, so written goes on counting past a full buffer
        // and the test at the end sees the overflow.
        written += std::snprintf(out + written, size_t(size > written ? size - written : 0), "%s%.*s",
                                 written ? "*" : "", part, name + i);
        i += part;
    }
    return written < size;
}

char Lower(char c) { return c >= 'A' && c <= 'Z' ? char(c - 'A' + 'a') : c; }

// Whether a and b differ by at most one character put in, left out, changed,
// or two neighbours swapped.
bool OneSlip(const char* a, int la, const char* b, int lb) {
    if (la - lb > 1 || lb - la > 1) return false;
    int i = 0;
    while (i < la && i < lb && a[i] == b[i]) i++;
    if (la == lb) {
        if (i == la) return true;
        if (std::memcmp(a + i + 1, b + i + 1, size_t(la - i - 1)) == 0) return true;
        // Two neighbours swapped: "sni" and "sin" part at index 1, the crossed pairs agree and
        // nothing is left to compare.
        return i + 1 < la && a[i] == b[i + 1] && a[i + 1] == b[i] &&
               std::memcmp(a + i + 2, b + i + 2, size_t(la - i - 2)) == 0;
    }
    // The longer name skips its extra character and the rests must agree: "sinn" loses its last n
    // and is "sin".
    if (la > lb) return std::memcmp(a + i + 1, b + i, size_t(lb - i)) == 0;
    return std::memcmp(a + i, b + i + 1, size_t(la - i)) == 0;
}

bool SameButCase(const char* name, int length, const char* word) {
    if (int(std::strlen(word)) != length) return false;
    for (int i = 0; i < length; i++)
        if (Lower(name[i]) != word[i]) return false;
    return true;
}

}  // namespace

const EquationFunction* FindFunction(const char* name, int length) {
    for (const EquationFunction& function : EquationFunctions)
        if (Is(name, length, function.name)) return &function;
    return nullptr;
}

int FindLetter(const char* name, int length) { return FindIn(EquationLetterNames, name, length); }

int FindVariable(const char* name, int length) { return FindIn(EquationVariableNames, name, length); }

int FindConstant(const char* name, int length, double& value) {
    if (Is(name, length, "pi")) value = 3.141592653589793;
    else if (Is(name, length, "e")) value = 2.718281828459045;
    else return 0;
    return 1;
}

void UnknownNameHint(const char* name, int length, char* hint, int size) {
    hint[0] = 0;
    if (length > 16) return;
    char split[64];
    if (Split(name, length, split, sizeof split)) {
        std::snprintf(hint, size_t(size), "write %s", split);
        return;
    }
    // The longest function of one value that the name starts with, the rest its value.
    for (int cut = length - 1; cut >= 2; cut--) {
        // A function of two values is passed over for a shorter one: "atan2t" fails at "atan2",
        // then gives "atan(2*t)".
        const EquationFunction* function = FindFunction(name, cut);
        if (function && function->arity == 1 && Split(name + cut, length - cut, split, sizeof split)) {
            std::snprintf(hint, size_t(size), "write %s(%s)", function->name, split);
            return;
        }
    }
    static const char* const others[] = {"pi", "e", "x", "y", "t", "a", "b", "c", "d", "k", "m"};
    const char* words[sizeof EquationFunctions / sizeof EquationFunctions[0] + sizeof others / sizeof others[0]];
    int count = 0;
    for (const EquationFunction& function : EquationFunctions) words[count++] = function.name;
    for (const char* word : others) words[count++] = word;
    for (int i = 0; i < count; i++) {
        if (SameButCase(name, length, words[i])) {
            std::snprintf(hint, size_t(size), "did you mean %s?", words[i]);
            return;
        }
    }
    // In names this short one slip reaches too far: 'q' would get "did you mean e?". The slip of
    // case above still serves them, as 'X' for x.
    if (length < 3) return;
    for (int i = 0; i < count; i++) {
        if (OneSlip(name, length, words[i], int(std::strlen(words[i])))) {
            std::snprintf(hint, size_t(size), "did you mean %s?", words[i]);
            return;
        }
    }
}
