// What the explore panel says about each scene at its values: the equation
// with the numbers in it, and what the values mean.
#pragma once

#include "scene/scene_table.h"

void DescribeBezier(const float* values, int32_t selected, SceneTexts& texts);
void DescribeCircle(const float* values, int32_t selected, SceneTexts& texts);
void DescribeEllipse(const float* values, int32_t selected, SceneTexts& texts);
void DescribeParabola(const float* values, int32_t selected, SceneTexts& texts);
void DescribeHyperbola(const float* values, int32_t selected, SceneTexts& texts);
void DescribeCycloids(const float* values, int32_t selected, SceneTexts& texts);
void DescribeEpicycloids(const float* values, int32_t selected, SceneTexts& texts);
void DescribeInvolute(const float* values, int32_t selected, SceneTexts& texts);
void DescribeLemniscate(const float* values, int32_t selected, SceneTexts& texts);
void DescribeFolium(const float* values, int32_t selected, SceneTexts& texts);
void DescribeSpiral(const float* values, int32_t selected, SceneTexts& texts);
void DescribeSpinningSpiral(const float* values, int32_t selected, SceneTexts& texts);

// The kind of a trochoid by its d: curtate below 1, common at 1 to within a
// hundredth of d's step (0.1), prolate above.
const char* TrochoidKind(float d);
// The turns q (1 to 20) after which a rolling circle of ratio R / |r| = p / q
// closes, to within 1e-4, with p in *numerator; 0 when no such q exists.
int ClosingTurns(double ratio, long* numerator);
