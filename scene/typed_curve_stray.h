// How far the typed curve's drawing strays from the true curve: the explore
// panel's star for a drawing too coarse to show its curve, as every scene's
// (scene/drawing_distance.h).
#pragma once

#include "equation/equation.h"
#include "scene/scene_table.h"

// The farthest the drawn segments come from the curve, in scene units, at the
// scene's values (its letters, then the segments and the cells). The
// one-variable forms: each drawn chord against the curve sampled densely
// between its two vertices. The implicit form: at five points along each
// drawn segment, how far along the segment's normal F = G is crossed.
double TypedCurveStray(const Equation& equation, const float* values);
// The star's legend as the panel's last line when the drawing strays farther
// than CoarseDistance, worked out again only when the equation or the values
// change (the panel asks every frame); it takes the last line when all are used.
void StarTypedCurve(const Equation& equation, const float* values, SceneTexts& texts);
