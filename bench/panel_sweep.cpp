// The explore panel's rolling-curve lines against independent models, over
// values the keys can reach in scene 7 (r by 0.001 to +-1, never 0; R by 0.01
// from 0.1 to 5; d by 0.01 to 5; n from 3 to 2000), drawn at random with a
// fixed seed:
// - loops: the whole drawn curve as a fine polygon, its self-crossings found
//   segment against segment; a loop of the model is a crossing whose arc back
//   to itself holds no other crossing and does not wind round the centre
//   (that is a winding). "p loops" must have p of them, "p crossing loops"
//   must not, "no cusps or loops" none; "a rosette, w windings" must wind w
//   times round the centre.
// - the star: each chord against the curve sampled 16 times as finely as the
//   panel does; the star must be there exactly when that distance passes the
//   limit (cases within 1 % of it are counted apart).
// - every line within 72 columns, also of every other scene's panel at
//   random values on its parameters' Shift grids.
// - the circle's and the parabola's distances against their closed forms.
// Prints the counts and every disagreement; the time the panel's distance takes.
#include "scene/drawing_distance.h"
#include "scene/rolling_loops.h"
#include "scene/scene_parameters.h"
#include "scene/scene_table.h"

#include <algorithm>
#include <chrono>
#include <cmath>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <random>
#include <string>
#include <utility>
#include <vector>

namespace {

struct Case {
    float r, R, d, n;
};

long LongLines;
double ModelFineness = 1;  // one case alone is modelled 8 times as finely

std::string Line(const Case& c) {
    float values[MaxSceneParameters] = {};
    const float* start = SceneStartValues.values[7];
    std::memcpy(values, start, sizeof values);
    values[RollingR] = c.r, values[RollingBigR] = c.R, values[RollingD] = c.d, values[RollingSegments] = c.n;
    SceneTexts texts{};
    SceneTable[7].describe(values, 0, texts);
    for (int i = 0; i < texts.meaningCount; i++)
        if (std::strlen(texts.meaning[i]) > 72) LongLines++, std::printf("LONG: %s\n", texts.meaning[i]);
    if (std::strlen(texts.equation) > 72) LongLines++, std::printf("LONG: %s\n", texts.equation);
    return texts.meaning[0];
}

float Grid(long units, double unit) {
    char text[32];
    std::snprintf(text, sizeof text, "%.3f", units * unit);
    return std::strtof(text, nullptr);
}

// The turns the curve is drawn over, by the exact ratio of the decimals.
int Turns(const Case& c, long* p) {
    const long R = std::lround(c.R * 1000.0), r = std::lround(std::fabs(c.r) * 1000.0);
    for (int q = 1; q <= 20; q++)
        if ((R * q) % r == 0) {
            *p = R * q / r;
            return q;
        }
    *p = 0;
    return 0;
}

struct P {
    double x, y;
};

double Side(P o, P a, P b) { return (a.x - o.x) * (b.y - o.y) - (a.y - o.y) * (b.x - o.x); }

// The model's loops of the curve drawn over turns (closed when it closes).
long ModelLoops(const Case& c, int turns, bool closed) {
    const double r = c.r, S = r + c.R, d = c.d, k = S / r;
    const double fastest = std::max(1.0, std::fabs(k)) * turns;
    const long m = long(std::min(600000.0 * ModelFineness, std::max(4000.0, 96.0 * ModelFineness * fastest)));
    std::vector<P> z(size_t(m + 1));
    for (long i = 0; i <= m; i++) {
        const double t = 2 * M_PI * turns * double(i) / double(m);
        z[size_t(i)] = {S * std::cos(t) - d * r * std::cos(k * t), S * std::sin(t) - d * r * std::sin(k * t)};
    }
    if (closed) z[size_t(m)] = z[0];
    // Segments binned in cells twice the longest segment wide.
    double longest = 0, x0 = 1e9, y0 = 1e9;
    for (long i = 0; i < m; i++) {
        longest = std::max(longest, std::hypot(z[i + 1].x - z[i].x, z[i + 1].y - z[i].y));
        x0 = std::min(x0, z[i].x), y0 = std::min(y0, z[i].y);
    }
    const double cell = std::max(2 * longest, 1e-9);
    std::vector<std::pair<long long, long>> bins;
    for (long i = 0; i < m; i++) {
        const long cx0 = long((std::min(z[i].x, z[i + 1].x) - x0) / cell), cx1 = long((std::max(z[i].x, z[i + 1].x) - x0) / cell);
        const long cy0 = long((std::min(z[i].y, z[i + 1].y) - y0) / cell), cy1 = long((std::max(z[i].y, z[i + 1].y) - y0) / cell);
        for (long cx = cx0; cx <= cx1; cx++)
            for (long cy = cy0; cy <= cy1; cy++) bins.push_back({cx * 1000003LL + cy, i});
    }
    std::sort(bins.begin(), bins.end());
    std::vector<std::pair<long, long>> crossings;
    for (size_t a = 0; a < bins.size();) {
        size_t b = a;
        while (b < bins.size() && bins[b].first == bins[a].first) b++;
        for (size_t u = a; u < b; u++)
            for (size_t v = u + 1; v < b; v++) {
                const long i = std::min(bins[u].second, bins[v].second), j = std::max(bins[u].second, bins[v].second);
                if (j - i < 2 || (closed && i == 0 && j == m - 1)) continue;
                if (Side(z[i], z[i + 1], z[j]) * Side(z[i], z[i + 1], z[j + 1]) < 0 &&
                    Side(z[j], z[j + 1], z[i]) * Side(z[j], z[j + 1], z[i + 1]) < 0)
                    crossings.push_back({i, j});
            }
        a = b;
    }
    std::sort(crossings.begin(), crossings.end());
    crossings.erase(std::unique(crossings.begin(), crossings.end()), crossings.end());
    // Segments that carry a crossing, counted cumulatively.
    std::vector<long> marks(size_t(m + 1), 0);
    for (const auto& x : crossings) marks[size_t(x.first) + 1]++, marks[size_t(x.second) + 1]++;
    for (long i = 1; i <= m; i++) marks[size_t(i)] += marks[size_t(i - 1)];
    auto between = [&](long i, long j) { return marks[size_t(j)] - marks[size_t(i) + 1]; };  // segments i+1 .. j-1
    // The angle about the centre swept up to each vertex: an arc that winds
    // round the centre is a winding of the curve, not a loop.
    std::vector<double> swept(size_t(m + 1), 0.0);
    for (long i = 1; i <= m; i++) {
        double step = std::atan2(z[i].y, z[i].x) - std::atan2(z[i - 1].y, z[i - 1].x);
        step -= 2 * M_PI * std::round(step / (2 * M_PI));
        swept[size_t(i)] = swept[size_t(i - 1)] + step;
    }
    auto unwound = [&](long i, long j) { return std::fabs(swept[size_t(j)] - swept[size_t(i)]) < M_PI; };
    // An arc over half the curve is the curve itself come round (an open
    // curve's overlap), not a loop.
    long loops = 0;
    for (const auto& x : crossings) {
        const long span = x.second - x.first;
        const bool inner = between(x.first, x.second) == 0 && span <= m / 2 && unwound(x.first, x.second);
        const bool outer = closed && marks[size_t(m)] - marks[size_t(x.second) + 1] + marks[size_t(x.first)] == 0 &&
                           m - span <= m / 2 && std::fabs(swept[size_t(m)] - (swept[size_t(x.second)] - swept[size_t(x.first)])) < M_PI;
        if (inner || outer) loops++;
    }
    return loops;
}

// The closed curve's turns about the centre, its angle summed over steps
// halved until each turns less than 0.3 radians (a pass close by the centre
// is followed all the way round it).
long ModelWindings(const Case& c, int turns) {
    const double r = c.r, S = r + c.R, d = c.d, k = S / r;
    auto angle = [&](double t) { return std::atan2(S * std::sin(t) - d * r * std::sin(k * t), S * std::cos(t) - d * r * std::cos(k * t)); };
    auto turned = [](double from, double to) {
        double step = to - from;
        return step - 2 * M_PI * std::round(step / (2 * M_PI));
    };
    const long m = long(std::max(4000.0, 96.0 * std::max(1.0, std::fabs(k)) * turns));
    double total = 0;
    std::vector<std::pair<double, double>> stack;
    for (long i = 0; i < m; i++) {
        stack.push_back({2 * M_PI * turns * double(i) / double(m), 2 * M_PI * turns * double(i + 1) / double(m)});
        while (!stack.empty()) {
            const auto [t0, t1] = stack.back();
            stack.pop_back();
            const double step = turned(angle(t0), angle(t1));
            if (std::fabs(step) > 0.3 && t1 - t0 > 1e-13) {
                const double mid = 0.5 * (t0 + t1);
                stack.push_back({mid, t1});
                stack.push_back({t0, mid});
            } else {
                total += step;
            }
        }
    }
    return std::labs(std::lround(total / (2 * M_PI)));
}

// The chords of the drawing against the curve sampled 16 times as densely as the panel.
double ModelStray(const Case& c, int turns) {
    const double r = c.r, S = r + c.R, d = c.d, k = S / r;
    const long n = std::max(3L, long(c.n));
    auto z = [&](double t) { return P{S * std::cos(t) - d * r * std::cos(k * t), S * std::sin(t) - d * r * std::sin(k * t)}; };
    const double h = 2 * M_PI * turns / double(n);
    const long samples = std::max(256L, long(std::ceil(h * std::max(1.0, std::fabs(k)) * 512 / (2 * M_PI))));
    double stray = 0;
    for (long i = 0; i < n; i++) {
        const P a = z(h * double(i)), b = z(h * double(i + 1));
        const double dx = b.x - a.x, dy = b.y - a.y, l2 = dx * dx + dy * dy;
        for (long j = 1; j < samples; j++) {
            const P p = z(h * (double(i) + double(j) / double(samples)));
            const double f = l2 > 0 ? std::min(1.0, std::max(0.0, ((p.x - a.x) * dx + (p.y - a.y) * dy) / l2)) : 0.0;
            stray = std::max(stray, std::hypot(p.x - a.x - f * dx, p.y - a.y - f * dy));
        }
    }
    return stray;
}

bool Has(const std::string& line, const char* words) { return line.find(words) != std::string::npos; }

}  // namespace

int main(int argc, char** argv) {
    if (argc == 5) {  // one case: r R d n
        ModelFineness = 8;
        const Case c = {std::strtof(argv[1], nullptr), std::strtof(argv[2], nullptr), std::strtof(argv[3], nullptr),
                        std::strtof(argv[4], nullptr)};
        long p = 0;
        const int q = Turns(c, &p), turns = q ? q : 20;
        std::printf("%s\nmodel: %ld loops, %ld windings, %.5f from the curve\n", Line(c).c_str(),
                    ModelLoops(c, turns, q != 0), ModelWindings(c, turns), ModelStray(c, turns));
        return 0;
    }
    const long count = argc > 1 ? std::atol(argv[1]) : 2000;
    std::mt19937_64 random(35);
    auto pick = [&](long low, long high) { return std::uniform_int_distribution<long>(low, high)(random); };
    long checked = 0, loopCases = 0, loopWrong = 0, starWrong = 0, starNear = 0, starred = 0, skipped = 0;
    double slowest = 0, total = 0, loopSlowest = 0, loopTotal = 0;
    long loopTimed = 0;
    for (long i = 0; i < count; i++) {
        Case c;
        c.r = Grid(pick(1, 1000) * (pick(0, 1) ? 1 : -1), 0.001);
        c.R = Grid(pick(100, 5000) / 10 * 10, 0.001);
        c.d = Grid(pick(0, 500) * 10, 0.001);
        c.n = float(pick(3, 2000));
        // Half the cases at the start's coarse steps, where closing ratios are common.
        if (i % 2) c.r = Grid(pick(1, 100) * 10 * (pick(0, 1) ? 1 : -1), 0.001), c.R = Grid(pick(1, 50) * 100, 0.001);
        long p = 0;
        const int q = Turns(c, &p);
        const int turns = q ? q : 20;
        const std::string line = Line(c);
        checked++;
        // The star.
        float values[4] = {c.r, c.R, c.d, c.n};
        const auto begin = std::chrono::steady_clock::now();
        const double panel = RollingStray(values);
        const double seconds = std::chrono::duration<double>(std::chrono::steady_clock::now() - begin).count();
        slowest = std::max(slowest, seconds), total += seconds;
        const double model = ModelStray(c, turns);
        const bool star = line.size() > 2 && line.compare(line.size() - 2, 2, " *") == 0;
        starred += star;
        if (std::fabs(model - CoarseDistance) < 0.01 * CoarseDistance) starNear++;
        else if (star != (model > CoarseDistance)) {
            starWrong++;
            std::printf("STAR r %g R %g d %g n %g: panel %.5f model %.5f: %s\n", c.r, c.R, c.d, c.n, panel, model, line.c_str());
        }
        // The loops, where the panel names them (the point and the ellipse aside).
        const bool loopsNamed = Has(line, " loop") && !Has(line, "no cusps or loops");
        const bool none = Has(line, "no cusps or loops");
        if (!loopsNamed && !none && !Has(line, "a rosette")) continue;
        const double fastest = std::max(1.0, std::fabs((c.r + double(c.R)) / c.r)) * turns;
        if (96.0 * fastest > 600000.0) {
            skipped++;
            continue;
        }
        loopCases++;
        if (loopsNamed) {  // the loops' shape worked out afresh, as when a key changes d
            double halfSpan = 0;
            const double ratio = double(c.R) / std::fabs(double(c.r));
            const auto at = std::chrono::steady_clock::now();
            RollingLoopShape(ratio, c.r < 0, c.d + 1e-12 * double(i), turns, q ? p : long(std::floor(20 * ratio)) + 1, q != 0,
                             &halfSpan);
            const double took = std::chrono::duration<double>(std::chrono::steady_clock::now() - at).count();
            loopSlowest = std::max(loopSlowest, took), loopTotal += took, loopTimed++;
        }
        const long model_loops = ModelLoops(c, turns, q != 0);
        bool right;
        if (Has(line, "a rosette, ")) {
            const long said = std::atol(line.c_str() + line.find("a rosette, ") + 11);
            right = ModelWindings(c, turns) == said;
            if (!right) std::printf("WINDINGS model %ld: ", ModelWindings(c, turns));
        } else if (none) {
            right = model_loops == 0;
        } else {
            const size_t at = q ? line.find(": ") + 2 : line.find("; ") + 2;
            const long said = Has(line, "a rosette") ? (q ? p : -1) : std::atol(line.c_str() + at);
            right = Has(line, "crossing loop") || Has(line, "a rosette") ? model_loops != said : model_loops == said;
        }
        if (!right) {
            loopWrong++;
            std::printf("LOOPS r %g R %g d %g: model %ld: %s\n", c.r, c.R, c.d, model_loops, line.c_str());
        }
    }
    // Every scene's lines at random values on its parameters' Shift grids.
    long scenesChecked = 0;
    for (int32_t scene = 1; scene <= LastSteppedScene; scene++) {
        const SceneEntry& row = SceneTable[scene];
        for (long k = 0; k < count / 10; k++) {
            float values[MaxSceneParameters] = {};
            for (int32_t i = 0; i < row.parameterCount; i++) {
                const SceneParameter& parameter = row.parameters[i];
                const double fine = parameter.kind == RealParameter ? double(parameter.step) / 10.0 : 1.0;
                const long steps = std::lround((double(parameter.high) - parameter.low) / fine);
                char text[32];
                std::snprintf(text, sizeof text, "%.4f", double(parameter.low) + fine * double(pick(0, steps)));
                values[i] = std::strtof(text, nullptr);
                if (parameter.notZero && std::fabs(values[i]) < 0.5 * fine) values[i] = float(fine);
            }
            for (int32_t selected : {int32_t(0), int32_t(pick(0, row.parameterCount - 1))}) {
                SceneTexts texts{};
                row.describe(values, selected, texts);
                scenesChecked++;
                for (int i = 0; i < texts.meaningCount; i++)
                    if (std::strlen(texts.meaning[i]) > 72) {
                        LongLines++;
                        std::printf("LONG scene %d: %s\n", scene, texts.meaning[i]);
                    }
                if (std::strlen(texts.equation) > 72) LongLines++, std::printf("LONG scene %d: %s\n", scene, texts.equation);
            }
        }
    }
    std::printf("%ld panels of scenes 1 to 12 at random values; %ld lines over 72 columns in all\n", scenesChecked, LongLines);
    // The circle's and the parabola's distances in closed form: the sagitta
    // r*(1 - cos(pi/n)); a parabola's arc lies farthest from its chord where
    // its tangent is parallel, over the chord's middle, a*h^2/4 above it.
    long formsWrong = 0;
    for (long k = 0; k < count / 10; k++) {
        float circle[MaxSceneParameters] = {Grid(pick(100, 5000), 0.001), float(pick(3, 5000))};
        const double sagitta = double(circle[0]) * (1.0 - std::cos(M_PI / circle[1]));
        float parabola[MaxSceneParameters] = {Grid(pick(-500, 500) * 10, 0.001), Grid(pick(-500, 500) * 10, 0.001),
                                              Grid(pick(-500, 500) * 10, 0.001), float(pick(3, 5000))};
        const double a = parabola[0], x0 = std::min(parabola[1], parabola[2]), x1 = std::max(parabola[1], parabola[2]);
        const long n = long(parabola[3]);
        const double h = (x1 - x0) / double(n);
        double arc = 0;
        for (long i = 0; i < n; i++) {
            const double slope = a * (2 * (x0 + h * double(i)) + h);
            arc = std::max(arc, std::fabs(a) * h * h / 4 / std::sqrt(1 + slope * slope));
        }
        const double circleStray = CircleStray(circle), parabolaStray = ParabolaStray(parabola);
        if (std::fabs(circleStray - sagitta) > 1e-9 + 1e-6 * sagitta) {
            formsWrong++;
            std::printf("CIRCLE r %g n %g: %.9f, the sagitta %.9f\n", circle[0], circle[1], circleStray, sagitta);
        }
        if (std::fabs(parabolaStray - arc) > 1e-9 + 1e-6 * arc) {
            formsWrong++;
            std::printf("PARABOLA a %g x %g to %g n %ld: %.9f, the form %.9f\n", a, parabola[1], parabola[2], n,
                        parabolaStray, arc);
        }
    }
    std::printf("%ld circles and parabolas against their closed forms: %ld disagreements\n", 2 * (count / 10), formsWrong);
    std::printf("%ld cases: %ld starred, %ld star disagreements, %ld within 1%% of the limit\n", checked, starred,
                starWrong, starNear);
    std::printf("%ld loop cases: %ld disagreements, %ld too fine to model\n", loopCases, loopWrong, skipped);
    std::printf("panel distance: %.3f ms mean, %.3f ms slowest a curve\n", 1e3 * total / double(checked), 1e3 * slowest);
    std::printf("loops' shape: %.3f ms mean, %.3f ms slowest a curve\n", 1e3 * loopTotal / double(std::max(1L, loopTimed)),
                1e3 * loopSlowest);
    return loopWrong || starWrong || LongLines || formsWrong ? 1 : 0;
}
