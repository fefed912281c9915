// Every vertex of the typed curve for a list of equations at their start
// values (1000 segments, 200 cells), each coordinate as the bits of its
// float, through the recording GL of the unit tests, and the explore panel's
// figures of it, their bounds as the bits of their doubles; the message of a
// text that does not compile. Two builds whose dumps are equal draw and
// measure every typed curve alike, bit for bit.
#include "gl_recorder.h"

#include "curves/typed_curve.h"
#include "curves/typed_curve_figures.h"
#include "equation/equation.h"
#include "equation/equation_examples.h"

#include <cstdint>
#include <cstdio>
#include <cstring>

namespace {

struct DumpedEquation {
    const char* text;
    double letters[EquationLetters];  // a b c d k m
};

#define ONES 1, 1, 1, 1, 1, 1

// The typed forms of the built-in families, curves of the kinds the examples
// are, and the edge cases: poles, jumps, undefined stretches, hostile values.
const DumpedEquation Equations[] = {
    {"x = a*cos(t), y = a*sin(t)", {ONES}},
    {"x = a*cos(t), y = b*sin(t)", {3, 1, 1, 1, 1, 1}},
    {"y = a*x^2", {ONES}},
    {"x = a/cos(t), y = b*tan(t), t = -1.2 .. 1.2", {ONES}},
    {"x = a*(t - d*sin(t)), y = a*(1 - d*cos(t))", {1, 1, 1, 1.6, 1, 1}},
    {"x = (a + b)*cos(t) - c*a*cos((a + b)*t/a), y = (a + b)*sin(t) - c*a*sin((a + b)*t/a)", {0.2, 1.4, 1.8, 1, 1, 1}},
    {"x = (a + b)*cos(t) - c*a*cos((a + b)*t/a), y = (a + b)*sin(t) - c*a*sin((a + b)*t/a)", {-0.2, 1.2, 0.5, 1, 1, 1}},
    {"x = a*(cos(t) + t*sin(t)), y = a*(sin(t) + t*cos(t)), t = -6 .. 6", {0.5, 1, 1, 1, 1, 1}},
    {"r = a*t, t = 0 .. 30*pi", {0.03, 1, 1, 1, 1, 1}},
    {"x = 3*a*t/(1 + t^3), y = 3*a*t^2/(1 + t^3), t = -0.7 .. 1", {ONES}},
    {"x^3 + y^3 = 3*a*x*y", {ONES}},
    {"(x^2 + y^2)^2 = 2*a^2*(x^2 - y^2)", {1.5, 1, 1, 1, 1, 1}},
    {"r = a*cos(k*t)", {2, 1, 1, 1, 3, 1}},
    {"r = b + a*cos(t)", {2, 1, 1, 1, 1, 1}},
    {"r = a*(1 + cos(t))", {ONES}},
    {"r = a*sqrt(cos(2t))", {2, 1, 1, 1, 1, 1}},
    {"x = a*sin(3t), y = b*sin(2t)", {2, 2, 1, 1, 1, 1}},
    {"r = exp(sin(t)) - 2*cos(4t) + sin((2t - pi)/24)^5, t = 0 .. 12*pi", {ONES}},
    {"x = a*cos(t)^3, y = a*sin(t)^3", {2, 1, 1, 1, 1, 1}},
    {"x = a*(2*cos(t) + cos(2t)), y = a*(2*sin(t) - sin(2t))", {0.8, 1, 1, 1, 1, 1}},
    {"x = 16*a*sin(t)^3, y = a*(13*cos(t) - 5*cos(2t) - 2*cos(3t) - cos(4t))", {0.15, 1, 1, 1, 1, 1}},
    {"r = a*sqrt(t), t = 0 .. 8*pi", {0.5, 1, 1, 1, 1, 1}},
    {"((x - a)^2 + y^2)*((x + a)^2 + y^2) = b^4", {1, 1.1, 1, 1, 1, 1}},
    {"x^2 + y^2 = 4", {ONES}},
    {"x^2/a^2 + y^2/b^2 = 1", {3, 1.5, 1, 1, 1, 1}},
    {"x = y^2 - 2", {ONES}},
    {"x*y = 1", {ONES}},
    {"sin(x) = cos(y)", {ONES}},
    {"y = sin(x)", {ONES}},
    {"y = 1/x", {ONES}},
    {"y = tan(x)", {ONES}},
    {"r = 1/cos(t)", {ONES}},
    {"y = sqrt(1 - x^2)", {ONES}},
    {"y = floor(x)", {ONES}},
    {"y = exp(x)*atan2(x, 1) - sinh(x/2) + cosh(x/3) - tanh(x)", {ONES}},
    {"y = ln(abs(x)) + log(x^2 + 1) + cbrt(x) - asin(x/4) + acos(x/5)", {ONES}},
    {"y = min(x, 1) + max(x, -1) + mod(x, 1.5) + sign(x) + ceil(x/2)", {ONES}},
    {"y = x^x", {ONES}},
    {"y = 2^-x + x^0.5 + e^x", {ONES}},
    {"y = exp(1000)", {ONES}},
    {"y = x^1e308", {ONES}},
    {"y = 1/0", {ONES}},
    {"y = ln(-1)", {ONES}},
    {"y = 0^0", {ONES}},
    {"y = (-8)^(1/3)", {ONES}},
    {"y = 1e300*x", {ONES}},
    {"r = exp(200*t)", {ONES}},
    {"exp(1000*x) = y", {ONES}},
    {"y = sinn(x)", {ONES}},
    {"y = (x + 1", {ONES}},
};

uint64_t DoubleBits(double value) {
    uint64_t bits;
    std::memcpy(&bits, &value, sizeof bits);
    return bits;
}

uint32_t Bits(double value) {
    const float f = static_cast<float>(value);
    uint32_t bits;
    std::memcpy(&bits, &f, sizeof bits);
    return bits;
}

// One equation's lines, numbered.
void Dump(int number, const char* text, const double* letters) {
    static Equation equation;
    std::printf("equation %d: %s\n", number, text);
    EquationError error = {};
    if (!CompileEquation(text, equation, error)) {
        std::printf("error at %d: %s\n", static_cast<int>(error.column), error.message);
        return;
    }
    GlLogClear();
    DrawTypedCurve(equation, letters, 1000, 200);
    for (const GlCall& call : GlLog) {
        if (call.name == "glVertex3fv")
            std::printf("%08x %08x %08x\n", static_cast<unsigned>(Bits(call.args[0])),
                        static_cast<unsigned>(Bits(call.args[1])), static_cast<unsigned>(Bits(call.args[2])));
        else
            std::printf("%s\n", GlCallText(call).c_str());
    }
    TypedCurveFigures f;
    if (equation.form == ImplicitForm)
        ImplicitCurveFiguresOf(equation, letters, 200, f);
    else
        TypedCurveFiguresOf(equation, letters, 1000, f);
    std::printf("figures %d %d %d %d %d %d %d %d %016llx %016llx %016llx %016llx\n", f.empty, f.point, f.closed,
                f.hasLength, static_cast<int>(f.area), static_cast<int>(f.undefinedStretches),
                static_cast<int>(f.pieces), static_cast<int>(f.closedPieces),
                static_cast<unsigned long long>(DoubleBits(f.lengthLow)),
                static_cast<unsigned long long>(DoubleBits(f.lengthHigh)),
                static_cast<unsigned long long>(DoubleBits(f.areaLow)),
                static_cast<unsigned long long>(DoubleBits(f.areaHigh)));
}

}  // namespace

// The list above, then every example of the equation line at its values.
int main() {
    int number = 0;
    for (const DumpedEquation& dumped : Equations) Dump(number++, dumped.text, dumped.letters);
    for (int i = 0; i < EquationExampleCount; i++) {
        double letters[EquationLetters];
        for (int k = 0; k < EquationLetters; k++) letters[k] = EquationExamples[i].letters[k];
        Dump(number++, EquationExamples[i].text, letters);
    }
    std::printf("equations %d\n", number);
    return 0;
}
