// Generator benchmarks: every generator call the scenes make, with the
// scenes' arguments, drawn into a GL that only consumes the values, each
// beside its floor: the same libm calls on the same arguments and the same
// float stores, with no GL at all. Prints each generator's ratio to its floor.
#include "gl_sink.h"
#include "libm_capture.h"

#include "curves/bezier.h"
#include "curves/circle_ellipse.h"
#include "curves/curve_common.h"
#include "curves/cycloids.h"
#include "curves/parabola_hyperbola.h"
#include "curves/polar_curves.h"

#include <benchmark/benchmark.h>

#include <cmath>
#include <cstdio>
#include <cstdlib>
#include <map>
#include <string>
#include <vector>

// The Bezier point sets of the scenes; A2 is set A mirrored in the y axis,
// as scene 1 draws it in its second half.
static const float SetA[8][3] = {
    {0.0f, 0.0f, 0.0f}, {0.0f, 1.0f, 0.0f},  {0.5f, 2.0f, 0.0f},  {1.0f, 2.0f, 0.0f},
    {1.5f, 1.5f, 0.0f}, {2.0f, 0.0f, 0.0f}, {2.0f, -1.0f, 0.0f}, {2.0f, -2.0f, 0.0f},
};
static const float SetA2[8][3] = {
    {-0.0f, 0.0f, 0.0f}, {-0.0f, 1.0f, 0.0f},  {-0.5f, 2.0f, 0.0f},  {-1.0f, 2.0f, 0.0f},
    {-1.5f, 1.5f, 0.0f}, {-2.0f, 0.0f, 0.0f}, {-2.0f, -1.0f, 0.0f}, {-2.0f, -2.0f, 0.0f},
};
static const float SetB[4][3] = {
    {-2.3f, -2.0f, 0.0f}, {-2.3f, 4.3f, 0.0f}, {2.3f, 4.3f, 0.0f}, {2.3f, -2.0f, 0.0f},
};
static const float SetC[4][3] = {
    {-3.8f, -1.0f, 0.0f}, {-2.0f, -2.0f, 0.0f}, {-1.0f, -2.0f, 0.0f}, {-1.2f, 2.6f, 0.0f},
};
static const float SetD[5][3] = {
    {-0.5f, -2.6f, 0.0f}, {-2.5f, 2.5f, 0.0f}, {0.0f, -2.0f, 0.0f}, {1.5f, -1.5f, 0.0f}, {0.8f, 2.0f, 0.0f},
};

static const float Turns15 = static_cast<float>(DegToRad * 5400.0);
static const float Turns8 = static_cast<float>(DegToRad * 2880.0);

// name is also the key that joins a call's two measurements, so two rows must not share one. draw
// is a plain function pointer, which works because the lambdas in the table capture nothing.
struct GeneratorCall {
    const char* name;   // scene (s0 is the gallery), then the call
    int perFrame;       // how often its scene makes this exact call in one frame
    void (*draw)();
};

static const GeneratorCall Calls[] = {
    {"s2/DrawCircle(1.0,-50)", 1, [] { DrawCircle(1.0f, -50); }},
    {"s0/DrawCircle(0.5,50)", 1, [] { DrawCircle(0.5f, 50); }},
    {"s3/DrawEllipse(3.0,1.0,-50)", 1, [] { DrawEllipse(3.0f, 1.0f, -50); }},
    {"s0/DrawEllipse(0.5,0.25,50)", 1, [] { DrawEllipse(0.5f, 0.25f, 50); }},
    {"s4/DrawParabola(2.0,-2.0,1.0,-50)", 1, [] { DrawParabola(2.0f, -2.0f, 1.0f, -50); }},
    {"s0/DrawParabola(-1.0,1.0,0.5,50)", 1, [] { DrawParabola(-1.0f, 1.0f, 0.5f, 50); }},
    {"s5/DrawHyperbola(1.0,1.0,-2.5,2.5,-20)", 1, [] { DrawHyperbola(1.0f, 1.0f, -2.5f, 2.5f, -20); }},
    {"s0/DrawHyperbola(0.3,0.3,-1.0,1.0,20)", 1, [] { DrawHyperbola(0.3f, 0.3f, -1.0f, 1.0f, 20); }},
    {"s6/DrawCycloid(1.0,1.0,40)", 1, [] { DrawCycloid(1.0f, 1.0f, 40); }},
    {"s6/DrawCycloid(1.0,1.6,40)", 1, [] { DrawCycloid(1.0f, 1.6f, 40); }},
    {"s6/DrawCycloid(1.0,0.4,-40)", 1, [] { DrawCycloid(1.0f, 0.4f, -40); }},
    {"s0/DrawCycloid(0.25,1.0,40)", 3, [] { DrawCycloid(0.25f, 1.0f, 40); }},
    {"s0/DrawCycloid(0.25,1.6,40)", 3, [] { DrawCycloid(0.25f, 1.6f, 40); }},
    {"s0/DrawCycloid(0.25,0.4,40)", 3, [] { DrawCycloid(0.25f, 0.4f, 40); }},
    {"s7/DrawEpicycloid(-0.1,0.6,3.0,-100)", 1, [] { DrawEpicycloid(-0.1f, 0.6f, 3.0f, -100); }},
    {"s7/DrawEpicycloid(-0.2,1.2,0.5,100)", 1, [] { DrawEpicycloid(-0.2f, 1.2f, 0.5f, 100); }},
    {"s7/DrawEpicycloid(0.2,1.4,1.8,150)", 1, [] { DrawEpicycloid(0.2f, 1.4f, 1.8f, 150); }},
    {"s7/DrawEpicycloid(0.22,2.2,0.5,-100)", 1, [] { DrawEpicycloid(0.22f, 2.2f, 0.5f, -100); }},
    {"s0/DrawEpicycloid(-0.0333333,0.2,3.0,80)", 1, [] { DrawEpicycloid(-0.0333333f, 0.2f, 3.0f, 80); }},
    {"s0/DrawEpicycloid(-0.0666666,0.4,0.5,80)", 1, [] { DrawEpicycloid(-0.0666666f, 0.4f, 0.5f, 80); }},
    {"s0/DrawEpicycloid(0.08333333,0.5,1.8,80)", 1, [] { DrawEpicycloid(0.08333333f, 0.5f, 1.8f, 80); }},
    {"s0/DrawEpicycloid(0.11666666,0.7,0.5,80)", 1, [] { DrawEpicycloid(0.11666666f, 0.7f, 0.5f, 80); }},
    {"s8/DrawInvolute(0.5,-6.0,6.0,-100)", 1, [] { DrawInvolute(0.5f, -6.0f, 6.0f, -100); }},
    {"s0/DrawInvolute(0.2,-8.9,8.9,100)", 1, [] { DrawInvolute(0.2f, -8.9f, 8.9f, 100); }},
    {"s9/DrawLemniscate(2.5,0.0,100.0,2000)", 1, [] { DrawLemniscate(2.5f, 0.0f, 100.0f, 2000); }},
    {"s0/DrawLemniscate(1.0,0.0,100.0,2000)", 1, [] { DrawLemniscate(1.0f, 0.0f, 100.0f, 2000); }},
    {"s10/DrawFolium(1.0,-100)", 1, [] { DrawFolium(1.0f, -100); }},
    {"s0/DrawFolium(0.3,100)", 1, [] { DrawFolium(0.3f, 100); }},
    {"s11,s12/DrawSpiral(0.03,0.0,15turns,1000)", 1, [] { DrawSpiral(0.03f, 0.0f, Turns15, 1000); }},
    {"s0/DrawSpiral(0.02,0.0,8turns,300)", 1, [] { DrawSpiral(0.02f, 0.0f, Turns8, 300); }},
    {"s1/DrawBezier(3,A,50)", 1, [] { DrawBezier(3, &SetA[0][0], 50); }},
    {"s1/DrawBezier(4,A,50)", 1, [] { DrawBezier(4, &SetA[0][0], 50); }},
    {"s1/DrawBezier(5,A,50)", 1, [] { DrawBezier(5, &SetA[0][0], 50); }},
    {"s1/DrawBezier(6,A,50)", 1, [] { DrawBezier(6, &SetA[0][0], 50); }},
    {"s1/DrawBezier(7,A,50)", 1, [] { DrawBezier(7, &SetA[0][0], 50); }},
    {"s1/DrawBezier(8,A,-50)", 1, [] { DrawBezier(8, &SetA[0][0], -50); }},
    {"s1/DrawBezier(3,mirrored A,50)", 1, [] { DrawBezier(3, &SetA2[0][0], 50); }},
    {"s1/DrawBezier(4,mirrored A,50)", 1, [] { DrawBezier(4, &SetA2[0][0], 50); }},
    {"s1/DrawBezier(5,mirrored A,50)", 1, [] { DrawBezier(5, &SetA2[0][0], 50); }},
    {"s1/DrawBezier(6,mirrored A,50)", 1, [] { DrawBezier(6, &SetA2[0][0], 50); }},
    {"s1/DrawBezier(7,mirrored A,50)", 1, [] { DrawBezier(7, &SetA2[0][0], 50); }},
    {"s1/DrawBezier(8,mirrored A,50)", 1, [] { DrawBezier(8, &SetA2[0][0], 50); }},
    {"s1/DrawBezier(4,B,50)", 1, [] { DrawBezier(4, &SetB[0][0], 50); }},
    {"s0/DrawBezier(4,C,50)", 1, [] { DrawBezier(4, &SetC[0][0], 50); }},
    {"s0/DrawBezier(5,D,50)", 1, [] { DrawBezier(5, &SetD[0][0], 50); }},
};

// ---- The floor ----
//
// A generator call's floor is built from its captured libm calls: runs of
// vertices that each need the same libm calls (key "S" = one sincos, "SS" =
// two, "ct" = cos and tan, "" = none), and runs of libm calls made outside
// any vertex (the hyperbola's inverse cosines). Each vertex stores x, y, z.

struct FloorRun {
    // For a vertex run, the kinds of one vertex's libm calls in the order made; otherwise the
    // single kind of each call in the run.
    std::string key;
    bool vertex;
    uint64_t count;
    // Index into FloorPlan::arguments; repetition i of a vertex run starts at firstArgument + i *
    // key.size().
    size_t firstArgument;
};

struct FloorPlan {
    std::vector<FloorRun> runs;
    std::vector<double> arguments;
    uint64_t vertices = 0;
    uint64_t libmCalls = 0;
    std::string summary;  // e.g. "51 sincos, 4 acos"
};

// Run-length encoding: a repeat of the last run's pattern only raises its count, so 51 vertices
// with one sincos each become a single run {"S", true, 51}. The vertex flag must match too, since
// the two sorts of run store different numbers of floats.
static void AddRun(FloorPlan& plan, const std::string& key, bool vertex) {
    if (!plan.runs.empty() && plan.runs.back().key == key && plan.runs.back().vertex == vertex) {
        plan.runs.back().count++;
        return;
    }
    plan.runs.push_back({key, vertex, 1, 0});
}

// Draws the call once with the capture on, then sorts the log into runs. A record with
// verticesBefore == v was made on the way to vertex v, counting from 0. For example, two acos and
// then cos and tan before vertex 0 give a non-vertex run "a" of count 2, followed by the vertex
// key "ct".
static FloorPlan CapturePlan(const GeneratorCall& call) {
    std::vector<LibmCall> captured;
    GlSinkVertices = 0;
    LibmCapture = &captured;
    call.draw();
    // captured is local, so the pointer has to be cleared before the return; this also keeps the
    // timed loops from recording anything.
    LibmCapture = nullptr;
    FloorPlan plan;
    plan.vertices = GlSinkVertices;
    plan.libmCalls = captured.size();
    std::map<char, int> counts;
    size_t next = 0;
    // The bound is inclusive because calls made after the last vertex carry verticesBefore ==
    // plan.vertices.
    for (uint64_t v = 0; v <= plan.vertices; v++) {
        std::string key;
        while (next < captured.size() && captured[next].verticesBefore == v) {
            const LibmCall& c = captured[next++];
            counts[c.kind]++;
            // Calls that do not feed a vertex of their own pattern go in runs of their own.
            if (key.empty() && (c.kind == LIBM_ACOS || v == plan.vertices)) {
                // An acos met after another call of the same vertex does not come here; it joins
                // the key, and the pattern check further down refuses it.
                AddRun(plan, std::string(1, c.kind), false);
                plan.arguments.push_back(c.argument);
                continue;
            }
            // Key and arguments grow together, so the key's length is also the number of arguments
            // that one vertex consumes.
            key += c.kind;
            plan.arguments.push_back(c.argument);
        }
        // A vertex without libm calls still enters a run, under the empty key, so that its three
        // stores count in the floor.
        if (v < plan.vertices) AddRun(plan, key, true);
        else if (!key.empty()) {
            std::fprintf(stderr, "%s: libm calls after the last vertex\n", call.name);
            std::exit(2);
        }
    }
    // Running sum of the arguments used by earlier runs: a run of 4 acos followed by 41 "ct"
    // vertices gets offsets 0 and 4, and the next run would start at 4 + 41 * 2 = 86.
    size_t argument = 0;
    for (FloorRun& run : plan.runs) {
        run.firstArgument = argument;
        argument += run.count * (run.vertex ? run.key.size() : 1);
        // These are the patterns RunFloor has loops for. Its last branch takes any other key as a
        // pair of one cosine and one tangent, so a pattern such as "SSS" has to stop the program
        // here, before anything is timed.
        if (run.vertex && run.key != "" && run.key != "S" && run.key != "SS" && run.key != "ct" &&
            run.key != "tc") {
            std::fprintf(stderr, "%s: no floor loop for the per-vertex libm calls '%s'\n",
                         call.name, run.key.c_str());
            std::exit(2);
        }
    }
    static const char* const names[] = {"sin", "cos", "tan", "acos", "sincos"};
    static const char kinds[] = {LIBM_SIN, LIBM_COS, LIBM_TAN, LIBM_ACOS, LIBM_SINCOS};
    for (int k = 0; k < 5; k++) {
        if (!counts[kinds[k]]) continue;
        if (!plan.summary.empty()) plan.summary += ", ";
        plan.summary += std::to_string(counts[kinds[k]]) + " " + names[k];
    }
    if (plan.summary.empty()) plan.summary = "no libm";
    return plan;
}

// volatile obliges the compiler to make every store, so the libm results behind them cannot be
// optimized away.
static volatile float FloorOut[3];

static void StoreVertex(double x, double y) {
    FloorOut[0] = static_cast<float>(x);
    FloorOut[1] = static_cast<float>(y);
    FloorOut[2] = 0.0f;
}

// Replays the plan's calls in captured order with the captured arguments. The values stored are
// not the curve's points; only the kinds and numbers of calls and stores matter.
static void RunFloor(const FloorPlan& plan) {
    for (const FloorRun& run : plan.runs) {
        const double* a = plan.arguments.data() + run.firstArgument;
        if (!run.vertex) {
            for (uint64_t i = 0; i < run.count; i++) {
                double r;
                switch (run.key[0]) {
                case LIBM_ACOS: r = std::acos(a[i]); break;
                case LIBM_COS: r = std::cos(a[i]); break;
                case LIBM_TAN: r = std::tan(a[i]); break;
                default: r = std::sin(a[i]); break;
                }
                FloorOut[0] = static_cast<float>(r);
            }
        } else if (run.key.empty()) {
            for (uint64_t i = 0; i < run.count; i++) StoreVertex(0.0, 0.0);
        } else if (run.key == "S") {
            for (uint64_t i = 0; i < run.count; i++) {
                double s, c;
                sincos(a[i], &s, &c);
                StoreVertex(c, s);
            }
        } else if (run.key == "SS") {
            for (uint64_t i = 0; i < run.count; i++) {
                double s0, c0, s1, c1;
                sincos(a[2 * i], &s0, &c0);
                sincos(a[2 * i + 1], &s1, &c1);
                StoreVertex(c0 + c1, s0 + s1);
            }
        } else {  // "ct" or "tc": a cosine and a tangent of one parameter
            // Arguments lie in the order of the calls, so the key's first letter tells which of
            // the pair is the cosine's: for "tc", vertex 2 takes its tangent from a[4] and its
            // cosine from a[5].
            const bool cosFirst = run.key[0] == LIBM_COS;
            for (uint64_t i = 0; i < run.count; i++) {
                const double c = std::cos(a[2 * i + (cosFirst ? 0 : 1)]);
                const double t = std::tan(a[2 * i + (cosFirst ? 1 : 0)]);
                StoreVertex(c, t);
            }
        }
    }
}

// ---- Reporting: the ratio table after the usual console output ----

struct Measured {
    // Zero means not measured; main leaves such rows out.
    double generatorNs = 0, floorNs = 0;
};

class RatioReporter : public benchmark::ConsoleReporter {
public:
    std::map<std::string, Measured> results;
    // The base class prints first, then the time is kept under the call's name. A later run of the
    // same name overwrites an earlier one, so a median reported after its repetitions is the value
    // that remains.
    void ReportRuns(const std::vector<Run>& runs) override {
        ConsoleReporter::ReportRuns(runs);
        for (const Run& run : runs) {
            // With repetitions, the median stands for the row; otherwise the one run.
            if (run.run_type == Run::RT_Aggregate && run.aggregate_name != "median") continue;
            // function_name is the name as registered, without the suffix the library adds for
            // settings such as MinTime.
            std::string name = run.run_name.function_name;
            const bool floor = name.rfind("floor/", 0) == 0;
            // Cuts at the first slash only, so "floor/s2/DrawCircle(1.0,-50)" becomes
            // "s2/DrawCircle(1.0,-50)", the name in Calls.
            name = name.substr(name.find('/') + 1);
            const double ns = run.GetAdjustedCPUTime();  // time unit is ns
            (floor ? results[name].floorNs : results[name].generatorNs) = ns;
        }
    }
};

int main(int argc, char** argv) {
    benchmark::Initialize(&argc, argv);
    if (benchmark::ReportUnrecognizedArguments(argc, argv)) return 1;

    // All plans are complete before the first benchmark is registered: the floor lambdas keep
    // references into this vector, which must not grow after that.
    std::vector<FloorPlan> plans;
    plans.reserve(sizeof Calls / sizeof Calls[0]);
    for (const GeneratorCall& call : Calls) plans.push_back(CapturePlan(call));

    // Generator and floor side by side, call after call, so drift affects both.
    for (size_t k = 0; k < plans.size(); k++) {
        const GeneratorCall& call = Calls[k];
        const FloorPlan& plan = plans[k];
        const double vertices = static_cast<double>(plan.vertices);
        // Registering only stores the lambda; it runs later, inside RunSpecifiedBenchmarks. call
        // refers to the static table and stays valid until then, while vertices ends with each
        // loop pass and is therefore copied.
        benchmark::RegisterBenchmark((std::string("gen/") + call.name).c_str(),
                                     [&call, vertices](benchmark::State& state) {
                                         for (auto _ : state) call.draw();
                                         // The library multiplies the counter by the iterations
                                         // and divides by the time, so the vertices of one draw
                                         // come out as vertices per second.
                                         state.counters["vertices/s"] = benchmark::Counter(
                                             vertices, benchmark::Counter::kIsIterationInvariantRate);
                                     })
            ->MinTime(0.2);
        benchmark::RegisterBenchmark((std::string("floor/") + call.name).c_str(),
                                     [&plan, vertices](benchmark::State& state) {
                                         for (auto _ : state) RunFloor(plan);
                                         state.counters["vertices/s"] = benchmark::Counter(
                                             vertices, benchmark::Counter::kIsIterationInvariantRate);
                                     })
            ->MinTime(0.2);
    }

    RatioReporter reporter;
    benchmark::RunSpecifiedBenchmarks(&reporter);
    benchmark::Shutdown();

    std::printf("\n| call (scene) | per frame | vertices | libm calls | generator ns | floor ns | ratio | Mvertices/s |\n");
    std::printf("|---|---:|---:|---|---:|---:|---:|---:|\n");
    for (size_t k = 0; k < plans.size(); k++) {
        auto found = reporter.results.find(Calls[k].name);
        // A --benchmark_filter can leave out one half of a pair or both; without both times there
        // is no ratio, so the row is dropped.
        if (found == reporter.results.end() || found->second.generatorNs == 0 ||
            found->second.floorNs == 0)
            continue;
        const Measured& m = found->second;
        // Vertices per nanosecond times 1e3 is millions per second: 51 vertices in 1020 ns are
        // 0.05 per ns, printed as 50.0. A ratio of 2.00 means the generator took twice its floor's
        // time.
        std::printf("| %s | %d | %llu | %s | %.0f | %.0f | %.2f | %.1f |\n", Calls[k].name,
                    Calls[k].perFrame, static_cast<unsigned long long>(plans[k].vertices),
                    plans[k].summary.c_str(), m.generatorNs, m.floorNs, m.generatorNs / m.floorNs,
                    plans[k].vertices / m.generatorNs * 1e3);
    }
    return 0;
}
