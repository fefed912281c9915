// The typed curve as white line strips: the one-variable forms sampled at
// segments steps over their range, the implicit form by marching squares over
// a grid of cells across (the rows following the view's 4:3). A point that is
// not finite, or a jump across a pole, ends a strip.
#pragma once

#include "equation/equation.h"

#include <cstdint>

constexpr int32_t MaxTypedSegments = 20000;

// letters[EquationLetters]: the values of a b c d k m. segments is held to
// 1 ... 20000 and cells to 1 ... 800; every vertex is finite and within 1e6
// of the origin in x and y (docs/typed-curve-drawing.md).
void DrawTypedCurve(const Equation& equation, const double* letters, int32_t segments, int32_t cells);

// A one-variable form's point at parameter t (x for y = f(x)) into x and y:
// 1 where it is finite and within the vertex bound, else 0.
int TypedCurvePoint(const Equation& equation, const double* letters, double t, double& x, double& y);
// A drawn segment's ends and, for the one-variable forms, the parameters
// they are drawn at (t, or x for y = f(x); 0 for the implicit form).
struct TypedSegment {
    double ta, tb;
    double xa, ya, xb, yb;
};
using TypedSegmentVisit = void (*)(const TypedSegment& segment, void* context);
// Each segment DrawTypedCurve draws, without drawing it: what the explore
// panel measures the drawing by.
void VisitTypedSegments(const Equation& equation, const double* letters, int32_t segments, int32_t cells,
                        TypedSegmentVisit visit, void* context);
