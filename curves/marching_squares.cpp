// Marching squares over a grid of cells across and TypedRows(cells) rows
// spanning the equation's x and y ranges. Where bounds of F over a block of
// cells keep it on one side of 0, the block has no segment and is skipped;
// the rest, split down to blocks of 4 by 4 cells, has F evaluated once at
// every corner. Each cell whose corners differ in sign gets one segment, or two at
// a saddle, between crossings interpolated linearly on its edges; the
// segments are then followed from cell to cell into strips. A crossing is
// computed from its edge alone, so the two cells that share it give the same
// vertex, and a closed curve ends its strip on the vertex it started with.
#include "curves/marching_squares.h"

#include "curves/typed_strip.h"
#include "equation/equation_program.h"

#include <cfloat>
#include <cmath>
#include <cstdint>
#include <cstring>

namespace {

// A corner is in when its value is above 0 (0 itself is out). The values are
// kept as floats, in half the memory: the crossings are interpolated between
// them in double, a finite value beyond a float is kept as the largest one of
// its sign, and NaN marks a corner whose value is not finite.
float Values[(MaxTypedRows + 1) * (MaxTypedCells + 1)];
// The corners whose value is in Values this frame.
unsigned char Known[(MaxTypedRows + 1) * (MaxTypedCells + 1)];

// Each cell: the kind of its segments (below) in the low 5 bits, then one bit
// for each of its segments once drawn; 0 for a cell without segments.
unsigned char Cells[MaxTypedRows * MaxTypedCells];
constexpr unsigned char KindBits = 31;
constexpr unsigned char DrawnBit = 32;

// Edges of a cell: 0 bottom, 1 right, 2 top, 3 left. The kind is the case of
// the four corners in (bit 1 bottom left, 2 bottom right, 4 top right, 8 top
// left), 16 and 17 the saddles 5 and 10 whose centre is out. At a saddle the
// centre, the mean of the four corners, decides which corners join: in,
// the two in corners join and the segments cut off the out ones.
struct CellSegments {
    int count;
    int edges[2][2];
};
constexpr CellSegments Kinds[18] = {
    {0, {}},                 {1, {{3, 0}}},           {1, {{0, 1}}}, {1, {{3, 1}}}, {1, {{1, 2}}},
    {2, {{0, 1}, {2, 3}}},   {1, {{0, 2}}},           {1, {{3, 2}}}, {1, {{2, 3}}}, {1, {{0, 2}}},
    {2, {{3, 0}, {1, 2}}},   {1, {{1, 2}}},           {1, {{3, 1}}}, {1, {{0, 1}}}, {1, {{3, 0}}},
    {0, {}},                 {2, {{3, 0}, {1, 2}}},   {2, {{0, 1}, {2, 3}}},
};

struct Grid {
    int32_t columns, rows;  // cells
    double x0, xw, y0, yw;  // the ranges' starts and widths
};

double GridX(const Grid& grid, int32_t i) {
    return grid.x0 + grid.xw * (static_cast<double>(i) / grid.columns);
}
double GridY(const Grid& grid, int32_t j) { return grid.y0 + grid.yw * (static_cast<double>(j) / grid.rows); }

double ValueAt(const Grid& grid, int32_t i, int32_t j) { return Values[j * (grid.columns + 1) + i]; }

float KeptValue(double value) {
    if (!std::isfinite(value)) return NAN;
    if (value > FLT_MAX) return FLT_MAX;
    if (value < -FLT_MAX) return -FLT_MAX;
    return static_cast<float>(value);
}

unsigned char KindOf(const Grid& grid, int32_t i, int32_t j) {
    const double corners[4] = {ValueAt(grid, i, j), ValueAt(grid, i + 1, j), ValueAt(grid, i + 1, j + 1),
                               ValueAt(grid, i, j + 1)};
    unsigned char kind = 0;
    for (int k = 0; k < 4; k++) {
        if (std::isnan(corners[k])) return 0;
        if (corners[k] > 0.0) kind |= static_cast<unsigned char>(1 << k);
    }
    const bool centreIn = corners[0] + corners[1] + corners[2] + corners[3] > 0.0;
    if (kind == 5 && !centreIn) return 16;
    if (kind == 10 && !centreIn) return 17;
    return kind;
}

// Where F crosses 0 between two corners of values a and b, one in and one out.
double Crossing(double from, double to, double a, double b) { return from + (to - from) * (a / (a - b)); }

struct Point {
    double x, y;
};

Point EdgePoint(const Grid& grid, int32_t i, int32_t j, int edge) {
    if (edge == 2) j++;
    if (edge == 1) i++;
    if (edge == 0 || edge == 2)
        return {Crossing(GridX(grid, i), GridX(grid, i + 1), ValueAt(grid, i, j), ValueAt(grid, i + 1, j)),
                GridY(grid, j)};
    return {GridX(grid, i),
            Crossing(GridY(grid, j), GridY(grid, j + 1), ValueAt(grid, i, j), ValueAt(grid, i, j + 1))};
}

// The cell beyond the edge and that edge as it sees it, or false at the border.
bool Across(const Grid& grid, int32_t& i, int32_t& j, int& edge) {
    static const int di[4] = {0, 1, 0, -1}, dj[4] = {-1, 0, 1, 0};
    i += di[edge];
    j += dj[edge];
    edge = (edge + 2) % 4;
    return i >= 0 && i < grid.columns && j >= 0 && j < grid.rows;
}

// The segment of the cell not yet drawn that has the edge, or -1.
int UndrawnWith(const Grid& grid, int32_t i, int32_t j, int edge) {
    const unsigned char cell = Cells[j * grid.columns + i];
    const CellSegments& kind = Kinds[cell & KindBits];
    for (int s = 0; s < kind.count; s++)
        if (!(cell & (DrawnBit << s)) && (kind.edges[s][0] == edge || kind.edges[s][1] == edge)) return s;
    return -1;
}

int OtherEdge(const Grid& grid, int32_t i, int32_t j, int s, int edge) {
    const int* edges = Kinds[Cells[j * grid.columns + i] & KindBits].edges[s];
    return edges[0] == edge ? edges[1] : edges[0];
}

// The strip through segment s of cell (i, j): first back along it to where
// the piece starts (the border, a cell that cannot go on, or round to this
// segment again on a closed curve), then forward from there to its end.
void TraceStrip(const Grid& grid, int32_t i, int32_t j, int s) {
    int32_t ci = i, cj = j;
    int cs = s, entry = Kinds[Cells[j * grid.columns + i] & KindBits].edges[s][0];
    for (int64_t guard = 2 * static_cast<int64_t>(grid.columns) * grid.rows; guard > 0; guard--) {
        int32_t ni = ci, nj = cj;
        int edge = entry;
        if (!Across(grid, ni, nj, edge)) break;
        const int ns = UndrawnWith(grid, ni, nj, edge);
        if (ns < 0 || (ni == i && nj == j && ns == s)) break;
        ci = ni, cj = nj, cs = ns;
        entry = OtherEdge(grid, ci, cj, cs, edge);
    }
    TypedStrip strip = {0, 0, 0.0f, 0.0f};
    Point p = EdgePoint(grid, ci, cj, entry);
    AddTypedPoint(strip, p.x, p.y);
    for (;;) {
        Cells[cj * grid.columns + ci] |= static_cast<unsigned char>(DrawnBit << cs);
        int exit = OtherEdge(grid, ci, cj, cs, entry);
        p = EdgePoint(grid, ci, cj, exit);
        AddTypedPoint(strip, p.x, p.y);
        if (!Across(grid, ci, cj, exit)) break;
        cs = UndrawnWith(grid, ci, cj, exit);
        if (cs < 0) break;
        entry = exit;
    }
    EndTypedStrip(strip);
}

// Cells i0 .. i1 - 1 across and j0 .. j1 - 1 up.
struct Block {
    int32_t i0, j0, i1, j1;
};

// F at the block's corners not yet known, and the kinds of its cells.
void Evaluate(const Grid& grid, const Equation& equation, const double* letters, const Block& b) {
    for (int32_t j = b.j0; j <= b.j1; j++) {
        const double y = GridY(grid, j);
        for (int32_t i = b.i0; i <= b.i1; i++) {
            const int32_t corner = j * (grid.columns + 1) + i;
            if (Known[corner]) continue;
            Values[corner] = KeptValue(RunEquation(equation.first, GridX(grid, i), y, letters));
            Known[corner] = 1;
        }
    }
    for (int32_t j = b.j0; j < b.j1; j++)
        for (int32_t i = b.i0; i < b.i1; i++) {
            const unsigned char kind = KindOf(grid, i, j);
            Cells[j * grid.columns + i] = kind == 15 ? 0 : kind;
        }
}

// The block left without segments when F's bounds over it (its corners' x
// and y span it: GridX and GridY are monotone) keep every corner's float
// above 0 or at most 0, else halved down to 4 by 4 cells and evaluated; all
// of it evaluated when F has a step the bounds do not follow.
void Split(const Grid& grid, const Equation& equation, const double* letters, const Block& b) {
    double low, high;
    const int bounded = BoundEquation(equation.first, GridX(grid, b.i0), GridX(grid, b.i1), GridY(grid, b.j0),
                                      GridY(grid, b.j1), letters, &low, &high);
    if (bounded > 0 && (low >= FLT_MIN || high <= 0.0)) return;
    const bool across = b.i1 - b.i0 > 4, up = b.j1 - b.j0 > 4;
    if (bounded < 0 || (!across && !up)) return Evaluate(grid, equation, letters, b);
    const int32_t im = across ? (b.i0 + b.i1) / 2 : b.i1, jm = up ? (b.j0 + b.j1) / 2 : b.j1;
    Split(grid, equation, letters, {b.i0, b.j0, im, jm});
    if (across) Split(grid, equation, letters, {im, b.j0, b.i1, jm});
    if (up) Split(grid, equation, letters, {b.i0, jm, im, b.j1});
    if (across && up) Split(grid, equation, letters, {im, jm, b.i1, b.j1});
}

// The grid of cells held to 1 ... MaxTypedCells, its cells' kinds worked out.
Grid Fill(const Equation& equation, const double* letters, int32_t cells) {
    const int32_t columns = cells < 1 ? 1 : cells > MaxTypedCells ? MaxTypedCells : cells;
    const Grid grid = {columns, TypedRows(columns), equation.from, equation.to - equation.from, equation.yFrom,
                       equation.yTo - equation.yFrom};
    std::memset(Known, 0, static_cast<size_t>(grid.rows + 1) * (grid.columns + 1));
    std::memset(Cells, 0, static_cast<size_t>(grid.rows) * grid.columns);
    Split(grid, equation, letters, {0, 0, grid.columns, grid.rows});
    return grid;
}

}  // namespace

void DrawImplicitCurve(const Equation& equation, const double* letters, int32_t cells) {
    const Grid grid = Fill(equation, letters, cells);
    for (int32_t j = 0; j < grid.rows; j++) {
        const unsigned char* row = Cells + j * grid.columns;
        for (int32_t i = 0; i < grid.columns; i++) {
            // Most cells have no segment: eight of them at a time.
            uint64_t eight;
            if (i + 8 <= grid.columns && (std::memcpy(&eight, row + i, 8), eight == 0)) {
                i += 7;
                continue;
            }
            for (int s = 0; row[i] && s < Kinds[row[i] & KindBits].count; s++)
                if (!(row[i] & (DrawnBit << s))) TraceStrip(grid, i, j, s);
        }
    }
}

// A segment with an end beyond the bound is not drawn: AddTypedPoint ends the strip there.
void VisitImplicitSegments(const Equation& equation, const double* letters, int32_t cells, TypedSegmentVisit visit,
                           void* context) {
    const Grid grid = Fill(equation, letters, cells);
    for (int32_t j = 0; j < grid.rows; j++)
        for (int32_t i = 0; i < grid.columns; i++) {
            const CellSegments& kind = Kinds[Cells[j * grid.columns + i] & KindBits];
            for (int s = 0; s < kind.count; s++) {
                const Point a = EdgePoint(grid, i, j, kind.edges[s][0]), b = EdgePoint(grid, i, j, kind.edges[s][1]);
                if (WithinTypedBound(a.x, a.y) && WithinTypedBound(b.x, b.y))
                    visit({0.0, 0.0, a.x, a.y, b.x, b.y}, context);
            }
        }
}
