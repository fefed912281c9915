// The panel's text of an equation: the letters' values put in as the
// shortest decimals, parenthesised where a minus or an implied '*' needs it,
// and read back it means what the equation with those values means.
#include "equation/equation.h"
#include "equation/equation_examples.h"

#include <gtest/gtest.h>

#include <cstring>
#include <string>

namespace {

// Compiles the text, writes it with the letters' values and returns the result. The size is what
// the writer is told, not what the buffer has, so it must be from 1 to 256: with 0 nothing is
// written, and the return would read an unset buffer.
std::string Written(const char* text, const float* letters, int size = 256) {
    static Equation equation;
    EquationError error{};
    // EXPECT, because ASSERT returns without a value and so cannot stand in a function that
    // returns a string.
    EXPECT_EQ(CompileEquation(text, equation, error), 1) << text << ": " << error.message;
    char written[256];
    WriteEquationWithValues(equation, letters, written, size);
    return written;
}

}  // namespace

TEST(EquationWrite, TheValuesInTheirPlaces) {
    struct Row {
        const char* text;
        // By position, as the rows show: index 0 is a, 1 is b, 3 is d, 4 is k and 5 is m. The e in
        // the texts is no letter and stays as typed.
        float letters[EquationLetters];
        const char* written;
    };
    // A negative value goes bare only where it opens an expression or an argument, as in -2*x or
    // min(-1, x). With a = -2, a^2 needs its parentheses, or the minus would apply to the square.
    const Row rows[] = {
        {"x = 2*cos(t) + b*cos(3*t), y = 2*sin(t) + b*sin(3*t)", {1, -0.5f, 1, 1, 1, 1},
         "x = 2*cos(t) + (-0.5)*cos(3*t), y = 2*sin(t) + (-0.5)*sin(3*t)"},
        {"y = a*x", {-2, 1, 1, 1, 1, 1}, "y = -2*x"},
        {"y = a^2", {-2, 1, 1, 1, 1, 1}, "y = (-2)^2"},
        {"y = a^2", {2, 1, 1, 1, 1, 1}, "y = 2^2"},
        {"y = x^a", {-1, 1, 1, 1, 1, 1}, "y = x^(-1)"},
        {"y = -a", {-1, 1, 1, 1, 1, 1}, "y = -(-1)"},
        {"y = 2a", {3, 1, 1, 1, 1, 1}, "y = 2(3)"},          // not 23
        {"y = 2e-d", {1, 1, 1, 3, 1, 1}, "y = 2e-(3)"},      // not 2e-3
        {"y = x + e+d", {1, 1, 1, 3, 1, 1}, "y = x + e+(3)"},
        {"y = (x)b", {1, -3, 1, 1, 1, 1}, "y = (x)(-3)"},
        {"y = min(a, x)", {-1, 1, 1, 1, 1, 1}, "y = min(-1, x)"},
        {"y = min(x,a)", {-1, 1, 1, 1, 1, 1}, "y = min(x,-1)"},
        {"r = (a)", {-1, 1, 1, 1, 1, 1}, "r = (-1)"},
        {"y  =  a*x  +  m", {0.1f, 1, 1, 1, 1, -0.0f}, "y  =  0.1*x  +  0"},  // spaces kept; -0 is 0
        {"y = k*x + d", {1, 1, 1, 0.3f, 19.99f, 1}, "y = 19.99*x + 0.3"},
        {"y = x^2", {5, 5, 5, 5, 5, 5}, "y = x^2"},
    };
    for (const Row& row : rows) {
        SCOPED_TRACE(row.text);
        EXPECT_EQ(Written(row.text, row.letters), row.written);
    }
}

// The size counts the terminating zero: 8 leaves seven characters, "y = -0.", and 1 leaves the
// empty string.
TEST(EquationWrite, CutToSizeAsSnprintfDoes) {
    const float letters[EquationLetters] = {-0.5f, 1, 1, 1, 1, 1};
    EXPECT_EQ(Written("y = a*x", letters, 8), "y = -0.");
    EXPECT_EQ(Written("y = x + a", letters, 10), "y = x + (");
    EXPECT_EQ(Written("y = x + a", letters, 1), "");
    char untouched[4] = "abc";
    static Equation equation;
    EquationError error{};
    ASSERT_EQ(CompileEquation("y = a", equation, error), 1);
    // With size 0 not even a terminator may be stored, so the buffer must keep its "abc".
    WriteEquationWithValues(equation, letters, untouched, 0);
    EXPECT_STREQ(untouched, "abc");
}

// Every example at values a float and a double hold alike, read back from
// its panel's text: the same program values, bit for bit.
TEST(EquationWrite, ReadBackItMeansTheSame) {
    // Sums of a few powers of two, so the written decimal reads back as the very double passed
    // below. 0.1f would not do: widened it is 0.10000000149..., but its text "0.1" reads as
    // another double.
    const float values[EquationLetters] = {-1.5f, 2.25f, -0.75f, 3, -2, 0.5f};
    double doubles[EquationLetters];
    for (int i = 0; i < EquationLetters; i++) doubles[i] = values[i];
    for (int i = 0; i < EquationExampleCount; i++) {
        SCOPED_TRACE(EquationExamples[i].text);
        static Equation typed, back;
        EquationError error{};
        ASSERT_EQ(CompileEquation(EquationExamples[i].text, typed, error), 1) << error.message;
        char written[512];
        WriteEquationWithValues(typed, values, written, sizeof written);
        ASSERT_EQ(CompileEquation(written, back, error), 1) << written << ": " << error.message;
        // No letter may be left. Both programs are run with the same values, so the comparison
        // below would not notice one.
        EXPECT_EQ(back.letters, 0u) << written;
        EXPECT_EQ(back.form, typed.form);
        for (int k = 0; k <= 20; k++) {
            const double u = typed.from + (typed.to - typed.from) * k / 20, v = typed.yFrom + 0.3 * k;
            for (int program = 0; program < 2; program++) {
                const EquationProgram& a = program ? typed.second : typed.first;
                const EquationProgram& b = program ? back.second : back.first;
                const double x = RunEquation(a, u, v, doubles), y = RunEquation(b, u, v, doubles);
                // Compared by bytes, so 0 and -0 differ; x != x holds only for a not-a-number, and
                // two of those count as equal.
                EXPECT_TRUE(std::memcmp(&x, &y, sizeof x) == 0 || (x != x && y != y)) << written << " at " << u;
            }
        }
    }
}
