// The typed curve's language: the form each left side gives with its
// default or typed range, the precedence and implied multiplication as the
// values they give (worked out by hand), and every error with its column.
#include "equation/equation.h"

#include <gtest/gtest.h>

#include <cmath>
#include <string>

namespace {

// Hands back one shared Equation, so the result of a call holds only until the next call compiles
// over it; a test must finish with one equation before it asks for another. The check is an EXPECT
// because ASSERT needs a function returning void, so after a refused text the caller goes on and
// may report further failures.
Equation& Compiled(const std::string& text) {
    static Equation equation;
    EquationError error{};
    EXPECT_EQ(CompileEquation(text.c_str(), equation, error), 1) << text << ": " << error.message;
    return equation;
}

// Six different primes, so a program that reads the wrong letter gives a wrong value. The rows
// below fix the order: a = 2, b = 3, c = 5, d = 7, k = 11, m = 13, as in "r = k*t", which at t = 2
// gives 22.
const double Letters[EquationLetters] = {2, 3, 5, 7, 11, 13};
const double Pi = 3.141592653589793;

}  // namespace

TEST(EquationLanguage, TheLeftSideDecidesTheFormAndTheRangeFollowsIt) {
    struct Row {
        const char* text;
        EquationForm form;
        // The range of x or of t, then that of y. Only the implicit form has a y range; the other
        // forms must leave both its ends 0.
        double from, to, yFrom, yTo;
        // One bit for each letter the equation reads, at that letter's index: d and m together
        // give 1u << LetterD | 1u << LetterM.
        uint32_t letters;
        // u is x, or t in the polar and parametric forms, and v is y. NAN in second marks a form
        // without a second program and is not compared.
        double u, v, first, second;  // the programs at (u, v)
    };
    // An implicit program gives left side minus right side, so its curve lies where the value is
    // 0. With c = 5, "y = x*y + c" at (2, 3) gives 3 - (2*3 + 5) = -8. Ranges may come in either
    // order, and one that is left out keeps its default.
    const Row rows[] = {
        {"y = x^2", FunctionForm, -4, 4, 0, 0, 0, 3, 0, 9, NAN},
        {"y = a*x + b, x = -1 .. 2", FunctionForm, -1, 2, 0, 0, 3, 3, 0, 9, NAN},
        {"r = 1 + t", PolarForm, 0, 2 * Pi, 0, 0, 0, 2, 0, 3, NAN},
        {"r = k*t; t = -pi .. 4*pi", PolarForm, -Pi, 4 * Pi, 0, 0, 1u << LetterK, 2, 0, 22, NAN},
        {"x = t + 1, y = t*t", ParametricForm, 0, 2 * Pi, 0, 0, 0, 3, 0, 4, 9},
        {"y = t*t, x = t + 1", ParametricForm, 0, 2 * Pi, 0, 0, 0, 3, 0, 4, 9},  // x's program first
        {"x = m, y = d, t = 0 .. 1", ParametricForm, 0, 1, 0, 0, 1u << LetterD | 1u << LetterM, 0, 0, 13, 7},
        {"x^2 + y^2 = 4", ImplicitForm, -4, 4, -3, 3, 0, 1, 2, 1, NAN},  // 1 + 4 - 4
        {"x = y^2", ImplicitForm, -4, 4, -3, 3, 0, 5, 2, 1, NAN},       // an x with y on the right
        {"y = x*y + c", ImplicitForm, -4, 4, -3, 3, 1u << LetterC, 2, 3, -8, NAN},  // a y with y on the right
        {"x = 2", ImplicitForm, -4, 4, -3, 3, 0, 5, 0, 3, NAN},
        {"x*y = 1, y = -1 .. 1, x = 0.5 .. 2", ImplicitForm, 0.5, 2, -1, 1, 0, 2, 3, 5, NAN},
        {"x*y = 1, y = -1 .. 1", ImplicitForm, -4, 4, -1, 1, 0, 2, 3, 5, NAN},
    };
    for (const Row& row : rows) {
        SCOPED_TRACE(row.text);
        const Equation& e = Compiled(row.text);
        EXPECT_EQ(e.form, row.form);
        // Exact comparison holds for the ends too: a typed 4*pi must come out as the same double
        // as 4 * Pi here.
        EXPECT_EQ(e.from, row.from);
        EXPECT_EQ(e.to, row.to);
        EXPECT_EQ(e.yFrom, row.yFrom);
        EXPECT_EQ(e.yTo, row.yTo);
        EXPECT_EQ(e.letters, row.letters);
        EXPECT_STREQ(e.text, row.text);
        EXPECT_EQ(RunEquation(e.first, row.u, row.v, Letters), row.first);
        // Only the parametric form runs two programs, x(t) and then y(t), whichever was typed
        // first. For the others the second must be empty, not left over from an equation compiled
        // earlier into the same object.
        if (row.form == ParametricForm) EXPECT_EQ(RunEquation(e.second, row.u, row.v, Letters), row.second);
        else EXPECT_EQ(e.second.count, 0);
    }
}

// Powers group from the right, so 2^3^2 is 2^9 = 512, and bind tighter than a sign before them, so
// -x^2 is -9. Implied multiplication has the rank of a written '*' and goes left to right: 1/2x is
// (1/2)*3 = 1.5, and 2^3x is 8*3 = 24.
TEST(EquationLanguage, PrecedenceNumbersAndImpliedMultiplication) {
    struct Row {
        const char* right;  // of y = ..., at x = 3
        // NAN here means that the result must be NaN, as for mod(x, 0) or the cube root of -8
        // written as a power.
        double value;
    };
    // An 'e' after a number is an exponent only when digits follow, with or without a sign: 2e-1
    // is 0.2, but 2e-x is 2*e - 3. The result of mod takes the sign of the divisor, so mod(-1, 3)
    // is 2 and mod(7, -3) is -2.
    const Row rows[] = {
        {"1 + 2*3", 7},          {"8 - 2 - 2", 4},         {"8/2/2", 2},            {"2^3^2", 512},
        {"-x^2", -9},            {"-2^2", -4},             {"2^-1", 0.5},           {"2^-x^2", 1.0 / 512},
        {"--x", 3},              {"+x", 3},                {"2*-x", -6},            {"(1 + 2)*x", 9},
        {"2x", 6},               {"2 x", 6},               {"2(x + 1)", 8},         {"(x + 1)(x - 1)", 8},
        {"3abs(x)", 9},          {"sqrt(x)sqrt(x)", 2.9999999999999996},  // sqrt(3)^2 in double
        {"(x)2", 6},             {"2 3", 6},               {"1/2x", 1.5},           {"2^3x", 24},
        {"2x^2", 18},            {"x/2(x + 1)", 6},
        {".5", 0.5},             {"5.", 5},                {"1e-3", 0.001},         {"2e1", 20},
        {"2E1", 20},             {"2e+1", 20},             {"2e-1", 0.2},           {"2e", 2 * 2.718281828459045},
        {"2e-x", 2 * 2.718281828459045 - 3},              {"pi", Pi},
        {"e", 2.718281828459045}, {"2pi", 2 * Pi},        {"0.1 + 0.2", 0.30000000000000004},
        {"min(x, 2)", 2},        {"max(x, 2)", 3},         {"mod(7, x)", 1},        {"mod(-1, x)", 2},
        {"mod(7, -x)", -2},      {"mod(x, 0)", NAN},       {"sign(-x)", -1},        {"sign(0)", 0},
        {"floor(-x/2)", -2},     {"ceil(-x/2)", -1},       {"abs(-x)", 3},          {"sqrt(x + 1)", 2},
        {"0^0", 1},              {"1/0", INFINITY},        {"(-8)^(1/3)", NAN},     {"a*x + b", 9},
    };
    for (const Row& row : rows) {
        SCOPED_TRACE(row.right);
        const Equation& e = Compiled(std::string("y = ") + row.right);
        const double value = RunEquation(e.first, 3, 0, Letters);
        // NaN is unequal even to itself, so it needs a check of its own. The other values are
        // compared exactly, which is why sqrt(x)sqrt(x) is listed as 2.9999999999999996 and not 3.
        if (std::isnan(row.value)) EXPECT_TRUE(std::isnan(value)) << value;
        else EXPECT_EQ(value, row.value);
    }
}

TEST(EquationLanguage, TheFunctionsAtPointsOfKnownValue) {
    struct Row {
        const char* right;  // of y = ..., at x = 1
        // The allowed error grows with this value: 4e-16 where 0 is expected, 1.6e-15 where 3 is.
        double value;
    };
    // atan2 takes y before x: atan2(x, -x) at x = 1 is the angle of the point (-1, 1), 3*pi/4.
    // Swapped arguments would give -pi/4.
    const Row rows[] = {
        {"sin(0)", 0},      {"cos(0)", 1},       {"tan(pi/4)", 1},    {"asin(x)", Pi / 2},
        {"acos(-x)", Pi},   {"atan(x)", Pi / 4}, {"atan2(x, -x)", 3 * Pi / 4}, {"atan2(-x, 0)", -Pi / 2},
        {"sinh(0)", 0},     {"cosh(0)", 1},      {"tanh(0)", 0},      {"exp(x)", 2.718281828459045},
        {"ln(e)", 1},       {"ln(x)", 0},        {"log(1000)", 3},    {"cbrt(-27)", -3},
        {"sin(pi/6)", 0.5}, {"cos(pi/3)", 0.5},  {"e^x", 2.718281828459045},
    };
    for (const Row& row : rows) {
        SCOPED_TRACE(row.right);
        const Equation& e = Compiled(std::string("y = ") + row.right);
        // The functions are within an ulp of the true value.
        EXPECT_NEAR(RunEquation(e.first, 1, 0, Letters), row.value, 4e-16 * (1 + std::fabs(row.value)));
    }
}

// The count is the length of the compiled program: a number, x and the product make 3. Folding
// must not regroup the source, since another grouping can round differently.
TEST(EquationLanguage, ConstantsAreFoldedInSourceOrderOnly) {
    // 2*3*x: (2*3)*x, one number and x. x*2*3: (x*2)*3, nothing to fold.
    EXPECT_EQ(Compiled("y = 2*3*x").first.count, 3);
    EXPECT_EQ(Compiled("y = x*2*3").first.count, 5);
    // A call whose values are constants folds to one number, which leaves that number, x and the
    // sum.
    EXPECT_EQ(Compiled("y = sin(pi/2) + x").first.count, 3);
    // A letter is read at run time, never folded.
    const Equation& e = Compiled("y = a*2");
    EXPECT_EQ(e.first.count, 3);
    // Letters is const, so this test has an array of its own and changes a between two runs of one
    // program: 1*2 = 2, then -4.5*2 = -9, with no compile between them.
    double letters[EquationLetters] = {1, 1, 1, 1, 1, 1};
    EXPECT_EQ(RunEquation(e.first, 0, 0, letters), 2);
    letters[LetterA] = -4.5;
    EXPECT_EQ(RunEquation(e.first, 0, 0, letters), -9);
    // Folding gives what running gives: 0.1*3 rounds the same either way.
    EXPECT_EQ(RunEquation(Compiled("y = 0.1*3").first, 0, 0, letters),
              RunEquation(Compiled("y = x*3").first, 0.1, 0, letters));
}

TEST(EquationLanguage, EveryErrorSaysWhereAndWhat) {
    // The number is 2 + 63 + 1 = 66 characters long, over the limit of 64, though its value is
    // tiny, so it is the length that is refused. The string has to outlive the rows, which keep a
    // pointer into it.
    const std::string longNumber = "y = 0." + std::string(63, '0') + "1";
    struct Row {
        const char* text;
        // Counted from 1. An error at the end of the text names the column after the last
        // character, as 10 for the nine characters of "x^2 + y^2"; 0 stands for an error of the
        // equation as a whole.
        int column;
        const char* message;
    };
    // Some rows hold two mistakes and so fix which one is told: "sin()" has no '=' either, but the
    // missing value is reported. In a range with wrong ends the column is that of the end value,
    // 17 in "y = x, x = 2 .. -2".
    const Row rows[] = {
        {"y = 2*sinn(x)", 7, "unknown name 'sinn' at 7 (did you mean sin?)"},
        {"y = (x + 1", 5, "')' missing for '(' at 5"},
        {"y = t^2", 5, "t is not a variable of y = f(x): use x"},
        {"y = sin(1, 2)", 5, "sin takes 1 value, got 2"},
        {"y = atan2(x)", 5, "atan2 takes 2 values, got 1"},
        {"sin()", 1, "sin takes 1 value, got 0"},
        {"t = 1 .. 1", 10, "the range's end must be after its start"},
        {"y = x, x = 2 .. -2", 17, "the range's end must be after its start"},
        {"y = ab", 5, "unknown name 'ab' at 5 (write a*b)"},
        {"y = a b", 7, "'*' missing at 7 (write a*b)"},
        {"y = x 2", 7, "'*' missing at 7 (write x*2)"},
        {"y = a(x + 1)", 6, "'*' missing at 6 (write a*(...))"},
        {"y = pix", 5, "unknown name 'pix' at 5 (write pi*x)"},
        {"y = x2", 5, "unknown name 'x2' at 5 (write x*2)"},
        {"y = cosx", 5, "unknown name 'cosx' at 5 (write cos(x))"},
        {"y = Sin(x)", 5, "unknown name 'Sin' at 5 (did you mean sin?)"},
        {"y = sqr(x)", 5, "unknown name 'sqr' at 5 (did you mean sqrt?)"},
        {"y = foo(x)", 5, "unknown name 'foo' at 5"},
        {"y = 2*q", 7, "unknown name 'q' at 7"},
        {"y = sin x", 9, "'(' missing after sin at 9"},
        {"y = x)", 6, "'(' missing for ')' at 6"},
        {"y = ", 5, "a value missing at 5"},
        {"y = 2*", 7, "a value missing at 7"},
        {"y = ()", 6, "a value missing at 6"},
        {"y = min(x,)", 11, "a value missing at 11"},
        {"y = min(x; 2)", 10, "';' at 10 inside parentheses (a function's values take ',')"},
        {"y = (x; 2)", 7, "';' at 7 inside parentheses (a function's values take ',')"},
        {"y = x # 2", 7, "unexpected '#' at 7"},
        {"y = x\t", 6, "a control character at 6"},
        {"y = 1e999", 5, "a number too large at 5"},
        {longNumber.c_str(), 5, "a number of more than 64 characters at 5"},
        {"y = x .", 7, "unexpected '.' at 7"},
        {"x^2 + y^2", 10, "'=' missing at 10"},
        {"y = x = 2", 7, "a second '=' at 7"},
        {"r = t, t = 0 .. 1 .. 2", 19, "a second '..' at 19"},
        {"r = x", 5, "x is not a variable of r = f(t): use t"},
        {"r = 1 + r", 9, "r is not a variable of r = f(t): use t"},
        {"x = cos(t), y = y", 17, "y is not a variable of x = f(t), y = g(t): use t"},
        {"x^2 + t = 1", 7, "t is not a variable of F(x, y) = G(x, y): use x and y"},
        {"r^2 = x", 1, "r is not a variable of F(x, y) = G(x, y): use x and y"},
        {"x = t", 6, "y = g(t) missing: write x = f(t), y = g(t)"},
        {"x = 2t, t = 0 .. 1", 7, "y = g(t) missing: write x = f(t), y = g(t)"},
        {"y = x, t = 0 .. 1", 8, "t is not a variable of y = f(x): use x"},
        {"r = t, x = 0 .. 1", 8, "x is not a variable of r = f(t): use t"},
        {"y = x, x = 0 .. 1, x = 1 .. 2", 20, "a second range of x at 20"},
        {"y = x, 2 = 0 .. 1", 8, "a range starts with its variable at 8 (such as x = -2 .. 2)"},
        {"y = x, x = 0 .. a", 17, "'a' at 17 in a range: its ends are numbers"},
        {"y = x, x = x .. 1", 12, "'x' at 12 in a range: its ends are numbers"},
        {"r = t, t = 0 .. 1e30", 17, "the range's ends must lie between -1000000 and 1000000"},
        {"r = t, t = ln(0) .. 1", 12, "the range's ends must lie between -1000000 and 1000000"},
        {"r = t, t = 0 .. 0/0", 17, "the range's ends must lie between -1000000 and 1000000"},
        {"t = 0 .. 1, r = t", 1, "the equation comes before its range"},
        {"y = x, y = 2x", 8, "only a range can follow at 8 (such as x = -2 .. 2)"},
        {"r = t, r = 2t", 8, "only a range can follow at 8 (such as t = 0 .. 4*pi)"},
        {"y = y", 0, "both sides are the same: it holds everywhere"},
        {"x + 1 = x + 1", 0, "both sides are the same: it holds everywhere"},
        {"a = 3", 0, "no x or y: a letter's value is set in explore mode"},
        {"2 = 3", 0, "no x or y: nothing to draw"},
        {"", 0, "empty: type an equation such as y = x^2"},
        {"   ", 0, "empty: type an equation such as y = x^2"},
        {"y = \xc3\xa9", 5, "a character outside ASCII at 5"},
    };
    for (const Row& row : rows) {
        SCOPED_TRACE(row.text);
        // Cleared for each row, so that a column or message from the row before cannot satisfy
        // this one.
        Equation equation{};
        EquationError error{};
        EXPECT_EQ(CompileEquation(row.text, equation, error), 0);
        EXPECT_EQ(error.column, row.column);
        EXPECT_STREQ(error.message, row.message);
    }
}

TEST(EquationLanguage, TheLimitsOfLengthAndDepth) {
    Equation equation{};
    EquationError error{};
    // 200 characters are taken, 201 are not.
    const std::string longest = "y = x" + std::string(EquationMaxText - 9, ' ') + "+ 1 ";
    // 5 characters, 191 spaces and 4 more make 200. Spaces count like any other character, so the
    // single space added below is enough to pass the limit.
    ASSERT_EQ(longest.size(), size_t(EquationMaxText));
    EXPECT_EQ(CompileEquation(longest.c_str(), equation, error), 1) << error.message;
    EXPECT_EQ(CompileEquation((longest + " ").c_str(), equation, error), 0);
    EXPECT_EQ(error.column, EquationMaxText + 1);
    EXPECT_STREQ(error.message, "too long: at most 200 characters");
    // 64 levels of '(' are taken, the 65th is refused where it opens.
    auto nested = [](int levels) { return "y = " + std::string(levels, '(') + "x" + std::string(levels, ')'); };
    EXPECT_EQ(CompileEquation(nested(64).c_str(), equation, error), 1) << error.message;
    EXPECT_EQ(CompileEquation(nested(65).c_str(), equation, error), 0);
    // "y = " fills 4 columns, so the 65th '(' stands at column 69. The whole text has 135
    // characters, so the length limit cannot answer first.
    EXPECT_EQ(error.column, 4 + 65);
    EXPECT_STREQ(error.message, "nested too deeply: at most 64 levels");
    // Calls and powers open levels as parentheses do.
    const std::string call = "y = " + std::string(64, '(') + "ln(x)" + std::string(64, ')');
    EXPECT_EQ(CompileEquation(call.c_str(), equation, error), 0);
    // After 64 parentheses, "ln" takes columns 69 and 70, and its own '(' at 71 would open level
    // 65.
    EXPECT_EQ(error.column, 4 + 64 + 3);
    EXPECT_STREQ(error.message, "nested too deeply: at most 64 levels");
    std::string tower = "y = x";
    for (int i = 0; i < 65; i++) tower += "^1";
    EXPECT_EQ(CompileEquation(tower.c_str(), equation, error), 0);
    // The first '^' is at column 6 and the others follow two columns apart, so the 65th is at 6 +
    // 64*2 = 134.
    EXPECT_EQ(error.column, 4 + 2 + 64 * 2);
    EXPECT_STREQ(error.message, "nested too deeply: at most 64 levels");
    // Leading signs are counted, not nested: 190 of them are one level.
    EXPECT_EQ(CompileEquation(("y = " + std::string(190, '-') + "x").c_str(), equation, error), 1);
    // An even number of minus signs cancels out, so x = 3 comes back unchanged.
    EXPECT_EQ(RunEquation(equation.first, 3, 0, Letters), 3);
}
