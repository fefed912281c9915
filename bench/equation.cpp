// The typed equation: parse-and-compile time of every example and of a text
// of the longest length, and the program's evaluations per second beside the
// same expressions written in C++ (with the evaluator's own functions, so
// the difference is the stepping alone). Prints the ratios after the usual
// output.
#include "equation/equation.h"
#include "equation/equation_examples.h"
#include "equation/equation_math.h"

#include <benchmark/benchmark.h>

#include <cmath>
#include <cstdio>
#include <map>
#include <string>

namespace {

Equation equation;

// 200 characters: sums of products of calls, the longest text taken.
std::string Longest() {
    std::string text = "y = a*sin(2x)*cos(3x) + b*exp(-x^2/2)";
    for (int i = 0; text.size() + 23 <= size_t(EquationMaxText); i++)
        text += " + " + std::to_string(i % 10) + "*sqrt(abs(x-" + std::to_string(i % 10) + "))";
    while (text.size() < size_t(EquationMaxText)) text += ' ';
    return text;
}

void CompileExamples(benchmark::State& state) {
    EquationError error;
    for (auto _ : state)
        for (int i = 0; i < EquationExampleCount; i++)
            benchmark::DoNotOptimize(CompileEquation(EquationExamples[i].text, equation, error));
    state.SetItemsProcessed(state.iterations() * EquationExampleCount);
}
BENCHMARK(CompileExamples);

void CompileLongest(benchmark::State& state) {
    const std::string text = Longest();
    EquationError error;
    if (text.size() != size_t(EquationMaxText) || !CompileEquation(text.c_str(), equation, error))
        state.SkipWithError("the longest text does not compile");
    for (auto _ : state) benchmark::DoNotOptimize(CompileEquation(text.c_str(), equation, error));
    state.SetItemsProcessed(state.iterations());
}
BENCHMARK(CompileLongest);

const double Letters[EquationLetters] = {0.6, 1.4, 1, 1.8, 3, 1};
const double Pi = 3.141592653589793, E = 2.718281828459045;

struct Expression {
    const char* name;
    const char* text;  // an example's first program
    double (*native)(double t, const double* l);
};

const Expression Expressions[] = {
    {"rose", "r = a*cos(k*t)", [](double t, const double* l) { return l[0] * EquationCos(l[4] * t); }},
    {"butterfly", "r = a*(e^sin(t) - 2cos(4t) + sin((2t - pi)/24)^5), t = 0 .. 12pi",
     [](double t, const double* l) {
         return l[0] * (EquationPow(E, EquationSin(t)) - 2 * EquationCos(4 * t) +
                        EquationPow(EquationSin((2 * t - Pi) / 24), 5));
     }},
    {"epitrochoid-x",
     "x = (a + b)*cos(t) - d*a*cos((a + b)*t/a), y = (a + b)*sin(t) - d*a*sin((a + b)*t/a)",
     [](double t, const double* l) {
         return (l[0] + l[1]) * EquationCos(t) - l[3] * l[0] * EquationCos((l[0] + l[1]) * t / l[0]);
     }},
    {"cassini", "((x-a)^2 + y^2)*((x+a)^2 + y^2) = b^4",
     [](double x, const double* l) {
         const double y = 0.5;
         return (EquationPow(x - l[0], 2) + EquationPow(y, 2)) * (EquationPow(x + l[0], 2) + EquationPow(y, 2)) -
                EquationPow(l[1], 4);
     }},
};

// 1000 points over [0, 2pi), as a scene's segments.
void Program(benchmark::State& state, const Expression& expression) {
    static Equation e;
    EquationError error;
    if (!CompileEquation(expression.text, e, error)) state.SkipWithError(error.message);
    for (auto _ : state)
        for (int i = 0; i < 1000; i++) benchmark::DoNotOptimize(RunEquation(e.first, i * 0.00628, 0.5, Letters));
    state.SetItemsProcessed(state.iterations() * 1000);
}

void Native(benchmark::State& state, const Expression& expression) {
    for (auto _ : state)
        for (int i = 0; i < 1000; i++) {
            // Through a volatile, so that the letters are read as the program reads them.
            const double* volatile letters = Letters;
            benchmark::DoNotOptimize(expression.native(i * 0.00628, letters));
        }
    state.SetItemsProcessed(state.iterations() * 1000);
}

// Each figure's time per iteration, by benchmark name, for the ratios.
class Ratios : public benchmark::ConsoleReporter {
public:
    std::map<std::string, double> seconds;
    void ReportRuns(const std::vector<Run>& runs) override {
        for (const Run& run : runs)
            if (run.run_type == Run::RT_Iteration || run.aggregate_name == "median")
                seconds[run.run_name.function_name] = run.GetAdjustedRealTime();
        ConsoleReporter::ReportRuns(runs);
    }
};

}  // namespace

int main(int argc, char** argv) {
    for (const Expression& expression : Expressions) {
        benchmark::RegisterBenchmark((std::string("Program/") + expression.name).c_str(),
                                     [&](benchmark::State& s) { Program(s, expression); });
        benchmark::RegisterBenchmark((std::string("Native/") + expression.name).c_str(),
                                     [&](benchmark::State& s) { Native(s, expression); });
    }
    benchmark::Initialize(&argc, argv);
    Ratios ratios;
    benchmark::RunSpecifiedBenchmarks(&ratios);
    std::printf("\nprogram / native, time per evaluation:\n");
    for (const Expression& expression : Expressions) {
        const std::string name = expression.name;
        const double program = ratios.seconds["Program/" + name], native = ratios.seconds["Native/" + name];
        if (native > 0) std::printf("  %-14s %.2f\n", expression.name, program / native);
    }
    return 0;
}
