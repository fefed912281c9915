// The equation's own math functions against the C library's (glibc), call
// for call over the same 4096 arguments: those an equation mostly meets
// (+-20; [-1, 1] for asin and acos; (0, 20] for the logarithms; x in
// (0, 20] and y in +-20 for pow, and x in +-20 with y = 2 and 3), and for
// sin also beyond 2^20, where the reduction takes the bits of 2/pi. Prints
// the ratio table after the usual output.
#include "equation/equation_math.h"

#include <benchmark/benchmark.h>

#include <cmath>
#include <cstdio>
#include <map>
#include <random>
#include <string>
#include <vector>

namespace {

// Each row of the case table is turned once into a fixed set of arguments, and both functions of
// the row are then timed over that set as two benchmarks. Their names, "ours/" or "libm/" plus the
// row's name, are the only link from a finished run back to its row: the reporter splits them
// again to file the two times under one key. After the runs, main walks the table in its own order
// and prints the pairs. The arguments must be complete before anything is registered and must live
// until the runs end.
constexpr int kArguments = 4096;

struct Case {
    // Part of both benchmark names and the key of the results, so it has to be unique: a second
    // row of the same name would overwrite the first one's times.
    const char* name;
    // Both sides share the two-argument form; functions of one argument ignore the second.
    double (*ours)(double, double);
    double (*library)(double, double);
    double lo, hi;      // the first argument, uniform (or log-uniform when wide)
    double lo2, hi2;    // the second, uniform (atan2, pow)
    // Needs lo above 0, since the bounds go through a logarithm.
    bool wide;
};

const Case kCases[] = {
    {"sin", [](double x, double) { return EquationSin(x); }, [](double x, double) { return std::sin(x); }, -20, 20, 0, 0, false},
    {"sin, 2^20 to 1e300", [](double x, double) { return EquationSin(x); }, [](double x, double) { return std::sin(x); }, 0x1p20, 1e300, 0, 0, true},
    {"cos", [](double x, double) { return EquationCos(x); }, [](double x, double) { return std::cos(x); }, -20, 20, 0, 0, false},
    {"sin and cos", [](double x, double) { double s, c; EquationSinCos(x, &s, &c); return s + c; }, [](double x, double) { return std::sin(x) + std::cos(x); }, -20, 20, 0, 0, false},
    {"tan", [](double x, double) { return EquationTan(x); }, [](double x, double) { return std::tan(x); }, -20, 20, 0, 0, false},
    {"asin", [](double x, double) { return EquationAsin(x); }, [](double x, double) { return std::asin(x); }, -1, 1, 0, 0, false},
    {"acos", [](double x, double) { return EquationAcos(x); }, [](double x, double) { return std::acos(x); }, -1, 1, 0, 0, false},
    {"atan", [](double x, double) { return EquationAtan(x); }, [](double x, double) { return std::atan(x); }, -20, 20, 0, 0, false},
    {"atan2", EquationAtan2, [](double y, double x) { return std::atan2(y, x); }, -20, 20, -20, 20, false},
    {"sinh", [](double x, double) { return EquationSinh(x); }, [](double x, double) { return std::sinh(x); }, -20, 20, 0, 0, false},
    {"cosh", [](double x, double) { return EquationCosh(x); }, [](double x, double) { return std::cosh(x); }, -20, 20, 0, 0, false},
    {"tanh", [](double x, double) { return EquationTanh(x); }, [](double x, double) { return std::tanh(x); }, -20, 20, 0, 0, false},
    {"exp", [](double x, double) { return EquationExp(x); }, [](double x, double) { return std::exp(x); }, -20, 20, 0, 0, false},
    {"ln", [](double x, double) { return EquationLn(x); }, [](double x, double) { return std::log(x); }, 0, 20, 0, 0, false},
    {"log10", [](double x, double) { return EquationLog10(x); }, [](double x, double) { return std::log10(x); }, 0, 20, 0, 0, false},
    {"cbrt", [](double x, double) { return EquationCbrt(x); }, [](double x, double) { return std::cbrt(x); }, -20, 20, 0, 0, false},
    {"pow", EquationPow, [](double x, double y) { return std::pow(x, y); }, 0, 20, -20, 20, false},
    {"pow, y = 2", EquationPow, [](double x, double y) { return std::pow(x, y); }, -20, 20, 2, 2, false},
    {"pow, y = 3", EquationPow, [](double x, double y) { return std::pow(x, y); }, -20, 20, 3, 3, false},
};

struct Arguments {
    std::vector<double> first, second;
};

// The generator starts from the same seed in each call, so every run of the program times the same
// arguments. Both draws are made even where the second goes unused.
Arguments Make(const Case& c) {
    std::mt19937_64 random(7);
    std::uniform_real_distribution<double> unit(0, 1);
    Arguments a;
    for (int i = 0; i < kArguments; ++i) {
        double u = unit(random);
        // Wide ranges are spread evenly over the exponents: from 2^20 to 1e300, u = 0.5 gives
        // about 1e153, where a uniform draw would land above 1e299 nine times in ten. Otherwise
        // -20 to 20 with u = 0.25 gives -10.
        a.first.push_back(c.wide ? std::exp(std::log(c.lo) + u * (std::log(c.hi) - std::log(c.lo)))
                                 : c.lo + u * (c.hi - c.lo));
        // Equal bounds give a constant: 2 + u * 0 is exactly 2 for the squares.
        a.second.push_back(c.lo2 + unit(random) * (c.hi2 - c.lo2));
    }
    return a;
}

// Both sides pay for the same indirect call and array reads, which pulls the ratio towards 1: with
// 1 ns of it, 4 ns against 1 ns shows as 5 / 2 = 2.5.
void Run(benchmark::State& state, double (*f)(double, double), const Arguments& a) {
    for (auto _ : state)
        for (int i = 0; i < kArguments; ++i) benchmark::DoNotOptimize(f(a.first[i], a.second[i]));
    state.SetItemsProcessed(state.iterations() * kArguments);
}

// Zero stands for a side that has not been measured.
struct Measured {
    double oursNs = 0, libraryNs = 0;
};

class RatioReporter : public benchmark::ConsoleReporter {
public:
    std::map<std::string, Measured> results;
    void ReportRuns(const std::vector<Run>& runs) override {
        ConsoleReporter::ReportRuns(runs);
        for (const Run& run : runs) {
            // With repetitions, single runs are stored too, each over the last, until the median
            // replaces them.
            if (run.run_type == Run::RT_Aggregate && run.aggregate_name != "median") continue;
            std::string name = run.run_name.function_name;
            const bool ours = name.rfind("ours/", 0) == 0;
            // Cuts through the first slash: "libm/atan2" becomes "atan2".
            name = name.substr(name.find('/') + 1);
            // The adjusted time is for one iteration, a pass over all arguments: 40960 ns is 10 ns
            // a call.
            const double ns = run.GetAdjustedCPUTime() / kArguments;
            (ours ? results[name].oursNs : results[name].libraryNs) = ns;
        }
    }
};

}  // namespace

int main(int argc, char** argv) {
    benchmark::Initialize(&argc, argv);
    if (benchmark::ReportUnrecognizedArguments(argc, argv)) return 1;
    std::vector<Arguments> arguments;
    // Filled completely first, because the benchmarks keep references to the elements and a
    // growing vector would move them.
    for (const Case& c : kCases) arguments.push_back(Make(c));
    // Ours and the library's side by side, function after function, so that drift affects both.
    for (size_t k = 0; k < arguments.size(); ++k) {
        const Case& c = kCases[k];
        const Arguments& a = arguments[k];
        benchmark::RegisterBenchmark((std::string("ours/") + c.name).c_str(),
                                     [&c, &a](benchmark::State& state) { Run(state, c.ours, a); })
            ->MinTime(0.2);
        benchmark::RegisterBenchmark((std::string("libm/") + c.name).c_str(),
                                     [&c, &a](benchmark::State& state) { Run(state, c.library, a); })
            ->MinTime(0.2);
    }
    RatioReporter reporter;
    benchmark::RunSpecifiedBenchmarks(&reporter);
    benchmark::Shutdown();

    std::printf("\n| function | ours ns | glibc ns | ratio |\n|---|---:|---:|---:|\n");
    for (const Case& c : kCases) {
        auto found = reporter.results.find(c.name);
        // A benchmark filter can leave a row without results or without the library's time, the
        // divisor below.
        if (found == reporter.results.end() || found->second.libraryNs == 0) continue;
        std::printf("| %s | %.1f | %.1f | %.1f |\n", c.name, found->second.oursNs, found->second.libraryNs,
                    found->second.oursNs / found->second.libraryNs);
    }
    return 0;
}
