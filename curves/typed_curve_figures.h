// What the explore panel tells of a typed curve: whether its ends meet, its
// length and its area, each between bounds, and where it is not defined.
#pragma once

#include "equation/equation.h"

#include <cstdint>

enum TypedArea : int32_t {
    NoTypedArea,     // open, crossing itself, broken or a point
    SweptTypedArea,  // a polar curve's 1/2 * integral of r^2 dt
    EnclosedTypedArea,
};

struct TypedCurveFigures {
    unsigned char empty;       // no point of the range has a value
    unsigned char point;       // every point with a value is the same
    unsigned char closed;      // the ends meet within 1e-9 of the curve's size
    // The length's bounds hold: no pole or point without a value on the way
    // (the curve stays within the vertex bound) and the refinement settled.
    unsigned char hasLength;
    double lengthLow, lengthHigh;
    TypedArea area;
    double areaLow, areaHigh;  // the area's magnitude
    int32_t undefinedStretches;
    // The implicit form's pieces as drawn, and how many of them are closed.
    int32_t pieces, closedPieces;
};

// The one-variable forms; segments (held to 3 ... 20000) sets the polygons
// the self-crossing test looks at, n and 2n segments.
void TypedCurveFiguresOf(const Equation& equation, const double* letters, int32_t segments,
                         TypedCurveFigures& figures);

// The implicit form over the grid the drawing uses, cells across: its pieces
// and their length, each vertex put on F = 0 (Newton's method along the
// gradient) and each chord halved, its midpoint put on the curve too, while
// its halves gain more than 1e-7 of their length; three times the last gains
// bound what is left. No length where a point does not settle within its
// cell or the halvings run out (a node or a cusp the grid does not resolve);
// no area.
void ImplicitCurveFiguresOf(const Equation& equation, const double* letters, int32_t cells,
                            TypedCurveFigures& figures);
