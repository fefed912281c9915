// The implicit form of the typed curve, F(x, y) = 0, by marching squares.
#pragma once

#include "curves/typed_curve.h"
#include "equation/equation.h"

#include <cstdint>

// The grid's size at its cap: cells across, and the rows that follow the view's 4:3.
constexpr int32_t MaxTypedCells = 800;
constexpr int32_t MaxTypedRows = MaxTypedCells * 3 / 4;

// The rows of a grid of cells across: three quarters of them, rounded.
inline int32_t TypedRows(int32_t cells) { return (3 * cells + 2) / 4; }

// cells is held to 1 ... MaxTypedCells.
void DrawImplicitCurve(const Equation& equation, const double* letters, int32_t cells);
// Each segment DrawImplicitCurve draws, without drawing it.
void VisitImplicitSegments(const Equation& equation, const double* letters, int32_t cells, TypedSegmentVisit visit,
                           void* context);
