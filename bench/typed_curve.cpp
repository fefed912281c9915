// The typed curve against the generators it is weighed with, drawn into the
// GL that only consumes: a parametric equation at 2000 segments against
// scene 7's epicycloid at the same count, and implicit equations at 200 and
// 800 cells against scene 7 at explore mode's caps (four curves of 2000
// segments over 20 turns), the heaviest scene there; and each typed curve
// against its floor, the evaluations of its programs alone. Prints the ratios.
#include "gl_sink.h"

#include "curves/cycloids.h"
#include "curves/typed_curve.h"
#include "curves/typed_curve_figures.h"

#include <benchmark/benchmark.h>

#include <cstdio>
#include <cstdlib>
#include <map>
#include <string>

namespace {

struct Typed {
    Equation equation;
    double letters[EquationLetters];
};

Typed* Compiled(const char* text, const double (&letters)[EquationLetters]) {
    Typed* typed = new Typed;
    EquationError error = {};
    if (!CompileEquation(text, typed->equation, error)) {
        std::fprintf(stderr, "%s: %s\n", text, error.message);
        std::exit(1);
    }
    for (int k = 0; k < EquationLetters; k++) typed->letters[k] = letters[k];
    return typed;
}

const char* const EpicycloidText =
    "x = (a + b)*cos(t) - c*a*cos((a + b)*t/a), y = (a + b)*sin(t) - c*a*sin((a + b)*t/a)";

void Epicycloid2000(benchmark::State& state) {
    for (auto _ : state) DrawEpicycloid(0.2f, 1.4f, 1.8f, 2000);
}

void TypedEpicycloid2000(benchmark::State& state) {
    static Typed* typed = Compiled(EpicycloidText, {0.2f, 1.4f, 1.8f, 1, 1, 1});
    for (auto _ : state) DrawTypedCurve(typed->equation, typed->letters, 2000, 200);
}

void TypedLissajous2000(benchmark::State& state) {
    static Typed* typed = Compiled("x = a*sin(3t), y = b*sin(2t)", {2, 2, 1, 1, 1, 1});
    for (auto _ : state) DrawTypedCurve(typed->equation, typed->letters, 2000, 200);
}

// The floor of the two above: their programs run at the same parameters,
// the values only consumed, with no drawing.
volatile double Consumed;

void Evaluations2000(const Typed& typed) {
    const Equation& e = typed.equation;
    for (int32_t i = 0; i <= 2000; i++) {
        const double t = e.from + (e.to - e.from) * (static_cast<double>(i) / 2000);
        Consumed = RunEquation(e.first, t, 0.0, typed.letters);
        Consumed = RunEquation(e.second, t, 0.0, typed.letters);
    }
}

void TypedEpicycloidFloor(benchmark::State& state) {
    static Typed* typed = Compiled(EpicycloidText, {0.2f, 1.4f, 1.8f, 1, 1, 1});
    for (auto _ : state) Evaluations2000(*typed);
}

void TypedLissajousFloor(benchmark::State& state) {
    static Typed* typed = Compiled("x = a*sin(3t), y = b*sin(2t)", {2, 2, 1, 1, 1, 1});
    for (auto _ : state) Evaluations2000(*typed);
}

// Scene 7 at the caps: its four curves over 20 turns, the first and the
// last with their circles.
void Scene7AtTheCaps(benchmark::State& state) {
    for (auto _ : state) {
        DrawEpicycloidTurns(-0.1f, 0.6f, 3.0f, 20, -2000);
        DrawEpicycloidTurns(-0.2f, 1.2f, 0.5f, 20, 2000);
        DrawEpicycloidTurns(0.2f, 1.4f, 1.8f, 20, 2000);
        DrawEpicycloidTurns(0.22f, 2.2f, 0.5f, 20, -2000);
    }
}

void TypedFolium(benchmark::State& state) {
    static Typed* typed = Compiled("x^3 + y^3 = 3*a*x*y", {1, 1, 1, 1, 1, 1});
    const int32_t cells = static_cast<int32_t>(state.range(0));
    for (auto _ : state) DrawTypedCurve(typed->equation, typed->letters, 1000, cells);
}

// The folium's floor: F at every corner of the grid, nothing else.
void TypedFoliumFloor(benchmark::State& state) {
    static Typed* typed = Compiled("x^3 + y^3 = 3*a*x*y", {1, 1, 1, 1, 1, 1});
    const Equation& e = typed->equation;
    const int32_t cells = static_cast<int32_t>(state.range(0)), rows = (3 * cells + 2) / 4;
    for (auto _ : state)
        for (int32_t j = 0; j <= rows; j++) {
            const double y = e.yFrom + (e.yTo - e.yFrom) * (static_cast<double>(j) / rows);
            for (int32_t i = 0; i <= cells; i++)
                Consumed = RunEquation(e.first, e.from + (e.to - e.from) * (static_cast<double>(i) / cells), y,
                                       typed->letters);
        }
}

void TypedCassini(benchmark::State& state) {
    static Typed* typed = Compiled("((x - a)^2 + y^2)*((x + a)^2 + y^2) = b^4", {1, 1.1, 1, 1, 1, 1});
    const int32_t cells = static_cast<int32_t>(state.range(0));
    for (auto _ : state) DrawTypedCurve(typed->equation, typed->letters, 1000, cells);
}

// The explore panel's figures, worked out once for each step of a value:
// the rose the scene starts with, the lemniscate with its ends where the
// value stops, the butterfly over 12 pi, and the folium and Cassini's oval
// at the start's and the cap's cells.
void Figures(benchmark::State& state, const char* text, const double (&letters)[EquationLetters]) {
    static std::map<std::string, Typed*> typed;
    Typed*& t = typed[text];
    if (!t) t = Compiled(text, letters);
    TypedCurveFigures figures;
    for (auto _ : state) TypedCurveFiguresOf(t->equation, t->letters, 1000, figures);
}

void FiguresRose(benchmark::State& state) { Figures(state, "r = a*cos(k*t)", {2.5, 1, 1, 1, 3, 1}); }
void FiguresLemniscate(benchmark::State& state) { Figures(state, "r = a*sqrt(cos(2t))", {2.5, 1, 1, 1, 1, 1}); }
void FiguresButterfly(benchmark::State& state) {
    Figures(state, "r = a*(e^sin(t) - 2cos(4t) + sin((2t - pi)/24)^5), t = 0 .. 12pi", {0.6, 1, 1, 1, 1, 1});
}
void FiguresEllipse(benchmark::State& state) { Figures(state, "x = 2cos(t), y = sin(t)", {1, 1, 1, 1, 1, 1}); }

void FiguresFolium(benchmark::State& state) {
    static Typed* typed = Compiled("x^3 + y^3 = 3*a*x*y", {1, 1, 1, 1, 1, 1});
    TypedCurveFigures figures;
    for (auto _ : state)
        ImplicitCurveFiguresOf(typed->equation, typed->letters, static_cast<int32_t>(state.range(0)), figures);
}

void FiguresCassini(benchmark::State& state) {
    static Typed* typed = Compiled("((x - a)^2 + y^2)*((x + a)^2 + y^2) = b^4", {1.5, 1.6, 1, 1, 1, 1});
    TypedCurveFigures figures;
    for (auto _ : state)
        ImplicitCurveFiguresOf(typed->equation, typed->letters, static_cast<int32_t>(state.range(0)), figures);
}

BENCHMARK(Epicycloid2000);
BENCHMARK(TypedEpicycloid2000);
BENCHMARK(TypedEpicycloidFloor);
BENCHMARK(TypedLissajous2000);
BENCHMARK(TypedLissajousFloor);
BENCHMARK(Scene7AtTheCaps);
BENCHMARK(TypedFolium)->Arg(200)->Arg(800);
BENCHMARK(TypedFoliumFloor)->Arg(200)->Arg(800);
BENCHMARK(TypedCassini)->Arg(200)->Arg(800);
BENCHMARK(FiguresRose)->Unit(benchmark::kMillisecond);
BENCHMARK(FiguresLemniscate)->Unit(benchmark::kMillisecond);
BENCHMARK(FiguresButterfly)->Unit(benchmark::kMillisecond);
BENCHMARK(FiguresEllipse)->Unit(benchmark::kMillisecond);
BENCHMARK(FiguresFolium)->Arg(200)->Arg(800)->Unit(benchmark::kMillisecond);
BENCHMARK(FiguresCassini)->Arg(200)->Arg(800)->Unit(benchmark::kMillisecond);

// Each run's real time per iteration, by name (the median when repeated).
class Times : public benchmark::ConsoleReporter {
  public:
    std::map<std::string, double> seconds;
    void ReportRuns(const std::vector<Run>& runs) override {
        ConsoleReporter::ReportRuns(runs);
        for (const Run& run : runs) {
            const bool median = run.aggregate_name == "median";
            if (run.run_type == Run::RT_Iteration || median)
                seconds[run.run_name.function_name + (run.run_name.args.empty() ? "" : "/" + run.run_name.args)] =
                    run.GetAdjustedRealTime();
        }
    }
};

void Ratio(const Times& times, const char* label, const std::string& over, const std::string& under) {
    const auto a = times.seconds.find(over), b = times.seconds.find(under);
    if (a == times.seconds.end() || b == times.seconds.end()) return;
    std::printf("%-58s %6.3f\n", label, b->second / a->second);
}

}  // namespace

int main(int argc, char** argv) {
    benchmark::Initialize(&argc, argv);
    Times times;
    benchmark::RunSpecifiedBenchmarks(&times);
    std::printf("\nspeed as a share of the generator's (above 1: faster)\n");
    Ratio(times, "typed epicycloid, 2000 segments / scene 7's epicycloid", "TypedEpicycloid2000", "Epicycloid2000");
    Ratio(times, "typed Lissajous, 2000 segments / scene 7's epicycloid", "TypedLissajous2000", "Epicycloid2000");
    Ratio(times, "typed epicycloid / its evaluations alone", "TypedEpicycloid2000", "TypedEpicycloidFloor");
    Ratio(times, "typed Lissajous / its evaluations alone", "TypedLissajous2000", "TypedLissajousFloor");
    Ratio(times, "typed folium, 200 cells / its evaluations alone", "TypedFolium/200", "TypedFoliumFloor/200");
    Ratio(times, "typed folium, 800 cells / its evaluations alone", "TypedFolium/800", "TypedFoliumFloor/800");
    Ratio(times, "typed folium, 200 cells / scene 7 at the caps", "TypedFolium/200", "Scene7AtTheCaps");
    Ratio(times, "typed folium, 800 cells / scene 7 at the caps", "TypedFolium/800", "Scene7AtTheCaps");
    Ratio(times, "typed Cassini ovals, 200 cells / scene 7 at the caps", "TypedCassini/200", "Scene7AtTheCaps");
    Ratio(times, "typed Cassini ovals, 800 cells / scene 7 at the caps", "TypedCassini/800", "Scene7AtTheCaps");
    return 0;
}
