// The explore panel's lines of what the typed curve is: closed or open, its
// length and area, and where it is not defined.
#pragma once

#include "equation/equation.h"
#include "scene/scene_table.h"

// values: the scene's, as explore mode shows them. Worked out again only
// when the equation or a value it depends on changes: the panel is drawn
// every frame.
void DescribeTypedCurveFigures(const Equation& equation, const float* values, SceneTexts& texts);
