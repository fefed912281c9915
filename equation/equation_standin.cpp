// Stand-in for the equation library and the typed curve's drawing, so that
// the scene builds before they land: it reads the form, the letters, the
// range's defaults and two of the language's errors; it evaluates nothing and
// draws a parabola. Dropped when the real ones are merged.
#include "curves/typed_curve.h"
#include "equation/equation.h"
#include "equation/equation_examples.h"

#include <GL/gl.h>

#include <cctype>
#include <cstdio>
#include <cstring>

// The values follow the order of Letters, so the 4 in the first example is k.
const EquationExample EquationExamples[] = {
    {"r = a*cos(k*t)", {1.0f, 1.0f, 1.0f, 1.0f, 4.0f, 1.0f}},
    {"r = 1 + cos(t)", {1.0f, 1.0f, 1.0f, 1.0f, 1.0f, 1.0f}},
    {"x^3 + y^3 = 3*a*x*y", {1.0f, 1.0f, 1.0f, 1.0f, 1.0f, 1.0f}},
};
// Written by hand: it has to change together with the list above.
const int EquationExampleCount = 3;

namespace {

const char* const Known[] = {"sin", "cos", "tan", "sqrt", "exp", "ln", "pi", "e", "r", "t", "x", "y"};
const char Letters[] = "abcdkm";

// Column 0 stands for an error of the whole text rather than of one place. The result is 0 so that
// a caller can return it directly.
int Fail(EquationError& error, int column, const char* message) {
    error.column = column;
    std::snprintf(error.message, sizeof error.message, "%s", message);
    return 0;
}

}  // namespace

// Everything is gathered in a local Equation and copied at the end, so a failure leaves the
// caller's equation as it was.
int CompileEquation(const char* text, Equation& equation, EquationError& error) {
    const int length = int(std::strlen(text));
    if (length > EquationMaxText) return Fail(error, 0, "too long: at most 200 characters");
    Equation read{};
    int depth = 0;
    for (int i = 0; i < length;) {
        // The cast matters: isalpha is undefined for the negative values a plain char may have.
        if (!std::isalpha(static_cast<unsigned char>(text[i]))) {
            depth += text[i] == '(' ? 1 : text[i] == ')' ? -1 : 0;
            i++;
            continue;
        }
        int end = i;
        while (end < length && std::isalpha(static_cast<unsigned char>(text[end]))) end++;
        bool known = false;
        for (const char* name : Known)
            known = known || (int(std::strlen(name)) == end - i && std::strncmp(name, text + i, size_t(end - i)) == 0);
        const char* letter = end - i == 1 ? std::strchr(Letters, text[i]) : nullptr;
        if (letter) read.letters |= 1u << (letter - Letters);
        if (!known && !letter) {
            char message[80];
            std::snprintf(message, sizeof message, "unknown name '%.*s' at %d", end - i, text + i, i + 1);
            return Fail(error, i + 1, message);
        }
        i = end;
    }
    if (depth != 0) return Fail(error, 0, "')' missing");
    const char* left = text;
    while (*left == ' ') left++;
    // The first character that is not a space decides, with a look further on for x and y. "y = x"
    // is a function; "y = x*y" is implicit because y comes again after the '='. Without an '=' the
    // search finds the leading y itself, so that is implicit too.
    read.form = *left == 'r' ? PolarForm : *left == 'x' && std::strchr(text, ',') ? ParametricForm
                : *left == 'y' && !std::strchr(std::strchr(text, '=') ? std::strchr(text, '=') : text, 'y') ? FunctionForm
                                                                                                           : ImplicitForm;
    const bool inT = read.form == PolarForm || read.form == ParametricForm;
    // One full turn for the forms in t, a fixed span for the others.
    read.from = inT ? 0.0 : -4.0;
    read.to = inT ? 2.0 * 3.14159265358979323846 : 4.0;
    read.yFrom = -3.0;
    read.yTo = 3.0;
    std::snprintf(read.text, sizeof read.text, "%s", text);
    equation = read;
    return 1;
}

double RunEquation(const EquationProgram&, double, double, const double*) { return 0.0; }

// Copies the text with each letter replaced by its value: with a = 1 and k = 4, "r = a*cos(k*t)"
// becomes "r = 1*cos(4*t)". size must be at least 1, as the terminator is always written.
void WriteEquationWithValues(const Equation& equation, const float* letters, char* text, int size) {
    int used = 0;
    const char* at = equation.text;
    while (*at && used < size - 1) {
        const char* letter = std::strchr(Letters, *at);
        // A letter counts only with no other letter beside it, which keeps the c of "cos".
        const bool alone = letter && *at && !std::isalpha(static_cast<unsigned char>(at[1])) &&
                           (at == equation.text || !std::isalpha(static_cast<unsigned char>(at[-1])));
        if (alone) {
            const float value = letters[letter - Letters];
            // Parentheses keep a minus apart from the operator before it: "1 - a" with a = -2
            // gives "1 - (-2)".
            used += std::snprintf(text + used, size_t(size - used), value < 0 ? "(%g)" : "%g", double(value));
        } else {
            text[used++] = *at;
        }
        at++;
        // snprintf returns the length it wanted, which can be past the end; this puts the
        // terminator in the last byte.
        if (used >= size) used = size - 1;
    }
    text[used] = 0;
}

void DrawTypedCurve(const Equation&, const double* letters, int32_t segments, int32_t) {
    // A parabola of arithmetic only, so that every build draws the same vertices.
    glBegin(GL_LINE_STRIP);
    // segments + 1 points, both ends included, so segments must be at least 1: x divides by it.
    for (int32_t i = 0; i <= segments; i++) {
        const double x = -2.0 + 4.0 * i / segments;
        const float point[3] = {float(x), float(letters[LetterA] * x * x / 4.0 - 1.0), 0.0f};
        glVertex3fv(point);
    }
    glEnd();
}
