// The implicit form's pieces and length, from the strips marching squares
// gives, each vertex moved onto the curve before it is measured.
#include "curves/marching_squares.h"
#include "curves/typed_curve_figures.h"

#include <cfloat>
#include <cmath>

namespace {

// Enough for the examples many times over at the cap's cells; a curve with
// more is still counted, but not measured.
constexpr int32_t MaxVertices = 1 << 15;
constexpr int32_t MaxPieces = 1024;
constexpr int MaxHalvings = 16;

struct Strips {
    double x[MaxVertices], y[MaxVertices];
    int32_t used;
    int32_t start[MaxPieces + 1];  // kept piece k's vertices from start[k] to start[k + 1]
    int32_t kept;
    unsigned char full;  // a piece was not kept
    // The strip being traced: its count, first and last vertex.
    int32_t count;
    double firstX, firstY, lastX, lastY;
    int32_t pieces, closed;
};
Strips Traced;

void Vertex(void*, double x, double y) {
    if (Traced.count++ == 0) Traced.firstX = x, Traced.firstY = y;
    Traced.lastX = x, Traced.lastY = y;
    if (Traced.used < MaxVertices) {
        Traced.x[Traced.used] = x;
        Traced.y[Traced.used] = y;
    }
    Traced.used++;
}

// A piece has a segment at least; a closed one ends where it began.
void End(void*) {
    const int32_t from = Traced.start[Traced.kept];
    if (Traced.count >= 2) {
        Traced.pieces++;
        Traced.closed += Traced.count >= 4 && Traced.firstX == Traced.lastX && Traced.firstY == Traced.lastY;
        if (Traced.used <= MaxVertices && Traced.kept < MaxPieces)
            Traced.start[++Traced.kept] = Traced.used;
        else
            Traced.full = 1;
    }
    if (Traced.start[Traced.kept] != Traced.used) Traced.used = from;
    Traced.count = 0;
}

struct Curve {
    const Equation& equation;
    const double* letters;
    double cell;  // a cell's width: how far a vertex may move onto the curve
};

double F(const Curve& c, double x, double y) { return RunEquation(c.equation.first, x, y, c.letters); }

// (x, y) moved along F's gradient onto F = 0, or along the range's edge
// where it lies on one (a piece ends there); false where it does not settle
// within a cell.
bool Project(const Curve& c, double& x, double& y) {
    const double h = c.cell * 1e-4;
    const Equation& e = c.equation;
    const bool onSide = x == e.from || x == e.to, onFloor = y == e.yFrom || y == e.yTo;
    if (onSide && onFloor) return true;
    const double gx = onSide ? 0.0 : F(c, x + h, y) - F(c, x - h, y);
    const double gy = onFloor ? 0.0 : F(c, x, y + h) - F(c, x, y - h);
    const double norm = std::sqrt(gx * gx + gy * gy);
    if (!(norm > 0.0) || !std::isfinite(norm)) return false;
    const double ux = gx / norm, uy = gy / norm;
    double s = 0.0;
    for (int k = 0; k < 30; k++) {
        const double f = F(c, x + s * ux, y + s * uy);
        if (f == 0.0) break;
        const double slope = (F(c, x + (s + h) * ux, y + (s + h) * uy) - F(c, x + (s - h) * ux, y + (s - h) * uy)) /
                             (2.0 * h);
        if (!(slope != 0.0) || !std::isfinite(f)) return false;
        const double step = f / slope;
        s -= step;
        if (!(std::fabs(s) <= c.cell)) return false;
        if (std::fabs(step) <= 4.0 * DBL_EPSILON * (std::fabs(x) + std::fabs(y) + c.cell)) break;
        if (k == 29) return false;
    }
    x += s * ux;
    y += s * uy;
    return true;
}

double Distance(double ax, double ay, double bx, double by) {
    const double dx = bx - ax, dy = by - ay;
    return std::sqrt(dx * dx + dy * dy);
}

struct At {
    double x, y;
};

struct Sums {
    double length, gain;
    int64_t chords;
};

// The chord from a to b, both on the curve, halved while its halves gain
// more than 1e-7 of their length (and more than rounding); false where a midpoint does not settle or
// the halvings run out (a node or a cusp the grid does not resolve).
bool Refine(const Curve& c, At a, At b, Sums& sums) {
    struct Pending {
        At a, b;
        int depth;
    };
    static Pending stack[MaxHalvings + 2];
    int top = 0;
    stack[top++] = {a, b, 0};
    while (top > 0) {
        const Pending p = stack[--top];
        At m = {0.5 * (p.a.x + p.b.x), 0.5 * (p.a.y + p.b.y)};
        if (!Project(c, m.x, m.y)) return false;
        const double chord = Distance(p.a.x, p.a.y, p.b.x, p.b.y);
        const double halves = Distance(p.a.x, p.a.y, m.x, m.y) + Distance(m.x, m.y, p.b.x, p.b.y);
        const double gain = halves - chord > 0.0 ? halves - chord : 0.0;
        sums.chords += 2;
        // Below the points' own rounding on the curve a gain is noise.
        const double noise = 16.0 * DBL_EPSILON * (std::fabs(m.x) + std::fabs(m.y) + c.cell);
        if (gain <= 1e-7 * halves + noise) {
            sums.length += halves;
            sums.gain += gain;
            continue;
        }
        if (p.depth >= MaxHalvings) return false;
        stack[top++] = {m, p.b, p.depth + 1};
        stack[top++] = {p.a, m, p.depth + 1};
    }
    return true;
}

}  // namespace

void ImplicitCurveFiguresOf(const Equation& equation, const double* letters, int32_t cells,
                            TypedCurveFigures& figures) {
    figures = {};
    Traced.used = Traced.kept = Traced.count = Traced.pieces = Traced.closed = 0;
    Traced.full = 0;
    Traced.start[0] = 0;
    TraceImplicitCurve(equation, letters, cells, {Vertex, End, nullptr});
    figures.pieces = Traced.pieces;
    figures.closedPieces = Traced.closed;
    figures.empty = static_cast<unsigned char>(Traced.pieces == 0);
    const int32_t columns = cells < 1 ? 1 : cells > MaxTypedCells ? MaxTypedCells : cells;
    const Curve curve = {equation, letters, (equation.to - equation.from) / columns};
    bool measured = !Traced.full;
    Sums sums = {};
    for (int32_t k = 0; k < Traced.kept && measured; k++) {
        const int32_t first = Traced.start[k], last = Traced.start[k + 1] - 1;
        for (int32_t v = first; v <= last && measured; v++) measured = Project(curve, Traced.x[v], Traced.y[v]);
        for (int32_t v = first; v < last && measured; v++)
            measured = Refine(curve, {Traced.x[v], Traced.y[v]}, {Traced.x[v + 1], Traced.y[v + 1]}, sums);
    }
    figures.closed = static_cast<unsigned char>(Traced.pieces > 0 && Traced.closed == Traced.pieces);
    figures.hasLength = static_cast<unsigned char>(measured && Traced.pieces > 0);
    const double rounding = 4.0 * DBL_EPSILON * double(sums.chords + 1);
    figures.lengthLow = sums.length * (1.0 - rounding);
    figures.lengthHigh = (sums.length + 3.0 * sums.gain) * (1.0 + rounding);
}
