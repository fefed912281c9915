// The typed curve drawn from its text into the recording GL, read back as strips.
#pragma once

#include "curves/typed_curve.h"
#include "test_curves_log.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

struct TypedLetters {
    double values[EquationLetters];
};

// Every letter at 1.
inline TypedLetters LettersAtOne() { return {{1.0, 1.0, 1.0, 1.0, 1.0, 1.0}}; }

// The strips of text drawn at segments and cells; a text that does not
// compile fails the test and draws nothing.
inline std::vector<Primitive> DrawnTyped(const std::string& text, int32_t segments, int32_t cells,
                                         const TypedLetters& letters = LettersAtOne()) {
    static Equation equation;
    EquationError error = {};
    GlLogClear();
    if (!CompileEquation(text.c_str(), equation, error)) {
        ADD_FAILURE() << text << ": " << error.message;
        return {};
    }
    DrawTypedCurve(equation, letters.values, segments, cells);
    return RecordedPrimitives();
}
