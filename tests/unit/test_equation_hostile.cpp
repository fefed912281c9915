// Hostile input, row by row with its outcome: refused with a message that
// says where (the equation as it was), or accepted with the values stated.
#include "equation/equation.h"
#include "equation/equation_examples.h"

#include <gtest/gtest.h>

#include <cmath>
#include <cstring>
#include <string>

namespace {

// The accepted rows below name no letter, so these values only fill the argument that RunEquation
// takes.
const double Ones[EquationLetters] = {1, 1, 1, 1, 1, 1};

// How the program's values over its range turn out.
enum Values { Refused, NowhereDefined, Everywhere1, PartlyDefined, Defined };

}  // namespace

// Each row is compiled over a copy of one good equation. A refusal must leave that copy untouched;
// an accepted row is sampled along its range and the finite values are counted.
TEST(EquationHostile, EachRowsOutcome) {
    struct Row {
        std::string text;
        Values outcome;
        // Counted from 1, and 0 where the text as a whole is at fault. The 65th parenthesis after
        // "y = " stands at 4 + 65 = 69, and 10000 letters are refused at 201, the first past the
        // limit.
        int column;           // a refusal's
        const char* message;  // a refusal's
    };
    const Row rows[] = {
        {"", Refused, 0, "empty: type an equation such as y = x^2"},
        {"     ", Refused, 0, "empty: type an equation such as y = x^2"},
        {std::string(10000, 'x'), Refused, 201, "too long: at most 200 characters"},
        {"y = " + std::string(65, '(') + "x" + std::string(65, ')'), Refused, 69, "nested too deeply: at most 64 levels"},
        {std::string(65, '('), Refused, 65, "nested too deeply: at most 64 levels"},
        {"((((", Refused, 5, "a value missing at 5"},
        {")", Refused, 1, "'(' missing for ')' at 1"},
        {"y = \xe2\x88\x9a(x)", Refused, 5, "a character outside ASCII at 5"},
        {"y = 1/0", NowhereDefined, 0, nullptr},         // infinite everywhere
        {"y = ln(-1)", NowhereDefined, 0, nullptr},
        {"y = 0^0", Everywhere1, 0, nullptr},
        {"y = (-8)^(1/3)", NowhereDefined, 0, nullptr},  // as pow: no real power of a negative
        {"y = exp(1000)", NowhereDefined, 0, nullptr},
        {"y = x^1e308", PartlyDefined, 0, nullptr},              // 0 inside (-1, 1), infinite outside
        {"1e999", Refused, 1, "a number too large at 1"},
        {"sin()", Refused, 1, "sin takes 1 value, got 0"},
        {"x = ", Refused, 5, "a value missing at 5"},
        {"y = y", Refused, 0, "both sides are the same: it holds everywhere"},
        {"r = x", Refused, 5, "x is not a variable of r = f(t): use t"},
        {"a = 3", Refused, 0, "no x or y: a letter's value is set in explore mode"},
        {"x = t", Refused, 6, "y = g(t) missing: write x = f(t), y = g(t)"},
        {"t = 0 .. 1e30", Refused, 10, "the range's ends must lie between -1000000 and 1000000"},
        {"r = t, t = 0 .. 1e6", Defined, 0, nullptr},      // the cap itself is taken
    };
    static Equation before, equation;
    EquationError error{};
    ASSERT_EQ(CompileEquation("r = 1 + cos(t)", before, error), 1);
    for (const Row& row : rows) {
        SCOPED_TRACE(row.text.substr(0, 80));
        // Copied as bytes because the memcmp below compares bytes: a plain assignment need not
        // carry over padding.
        std::memcpy(&equation, &before, sizeof equation);
        // Cleared so that the message of an earlier row cannot pass for this one's.
        error = EquationError{};
        const int accepted = CompileEquation(row.text.c_str(), equation, error);
        if (row.outcome == Refused) {
            ASSERT_EQ(accepted, 0);
            EXPECT_EQ(error.column, row.column);
            EXPECT_STREQ(error.message, row.message);
            EXPECT_EQ(std::memcmp(&equation, &before, sizeof equation), 0);  // kept as it was
            // The equation still holds the polar curve from before, so there is nothing of this
            // row to sample.
            continue;
        }
        ASSERT_EQ(accepted, 1) << error.message;
        int finite = 0, ones = 0;
        for (int k = 0; k <= 1000; k++) {
            // Both ends are sampled, 1001 points in all, so the range up to 1e6 is tried at 1e6
            // itself. The second variable is 0 because the accepted rows have only one.
            const double value = RunEquation(equation.first, equation.from + (equation.to - equation.from) * k / 1000,
                                             0, Ones);
            // Infinity and NaN both count as undefined, which puts 1/0 and ln(-1) under the same
            // outcome.
            finite += std::isfinite(value);
            ones += value == 1;
        }
        if (row.outcome == NowhereDefined) {
            EXPECT_EQ(finite, 0);
        }
        if (row.outcome == Everywhere1) {
            EXPECT_EQ(ones, 1001);
        }
        // Both bounds are needed: either alone would also accept a curve defined everywhere or
        // nowhere.
        if (row.outcome == PartlyDefined) {
            EXPECT_GT(finite, 0);
            EXPECT_LT(finite, 1001);
        }
        if (row.outcome == Defined) {
            EXPECT_EQ(finite, 1001);
        }
    }
}

TEST(EquationHostile, EveryByteAbove127IsRefusedWithOneMessage) {
    for (int byte = 128; byte < 256; byte++) {
        // Six ASCII characters come first, so the byte is at column 7. Where char is signed these
        // bytes are negative, and the compiler must still refuse them as characters outside ASCII.
        const char text[] = {'y', ' ', '=', ' ', 'x', '+', char(byte), 0};
        Equation equation{};
        EquationError error{};
        EXPECT_EQ(CompileEquation(text, equation, error), 0) << byte;
        EXPECT_EQ(error.column, 7) << byte;
        EXPECT_STREQ(error.message, "a character outside ASCII at 7") << byte;
    }
}

// Each example with each of its letters at either end of explore mode's
// range, the others at the example's values: every value over the range is
// a double the program computed (no trap, no crash), and the curve is still
// defined somewhere.
TEST(EquationHostile, EveryExampleWithEachLetterAtPlusOrMinus20) {
    for (int i = 0; i < EquationExampleCount; i++) {
        const EquationExample& example = EquationExamples[i];
        static Equation e;
        EquationError error{};
        ASSERT_EQ(CompileEquation(example.text, e, error), 1) << example.text;
        for (int letter = 0; letter < EquationLetters; letter++) {
            // Bit i of the mask stands for letter i: an equation using a and d has bits 0 and 3
            // set, a mask of 9. Moving an unused letter would only repeat the same curve.
            if (!(e.letters >> letter & 1u)) continue;
            for (double end : {-20.0, 20.0}) {
                SCOPED_TRACE(std::string(example.text) + " letter " + std::to_string(letter) + " at " +
                             std::to_string(end));
                double letters[EquationLetters];
                // Filled again for each end, so just one letter is away from the example's values
                // at a time.
                for (int k = 0; k < EquationLetters; k++) letters[k] = example.letters[k];
                letters[letter] = end;
                int finite = 0;
                for (int k = 0; k <= 400; k++) {
                    const double u = e.from + (e.to - e.from) * k / 400;
                    // While u crosses its range once, v runs from yFrom to yTo in 21 steps and
                    // starts over, so an implicit equation is sampled across its box and not along
                    // one line.
                    const double v = e.yFrom + (e.yTo - e.yFrom) * (k % 21) / 20;
                    // A parametric point needs both coordinates; for the other forms the second
                    // program is not run.
                    finite += std::isfinite(RunEquation(e.first, u, v, letters)) &&
                              (e.form != ParametricForm || std::isfinite(RunEquation(e.second, u, v, letters)));
                }
                // Over 100 of 401 samples, about a quarter. For an implicit equation this says
                // that its function has values there, not that the curve passes through the box.
                EXPECT_GT(finite, 100);
            }
        }
    }
}
