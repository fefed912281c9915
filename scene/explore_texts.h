// What the explore panel says about each scene at its values: the equation
// with the numbers in it, and what the values mean (the rules are in
// explore_texts.cpp and the README's Explore section).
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

// The kind of a trochoid by its d: common at exactly 1 (the step grid lands
// on it), curtate below, prolate above.
const char* TrochoidKind(float d);
// The turns q (1 to 20) after which a rolling circle of ratio R / |r| = p / q
// closes, with p in *numerator; 0 when no such q exists. A ratio counts as
// p / q when |ratio * q - p| <= 1e-6 * ratio * q: the quotient of two floats
// of decimals is within 1.2e-7 of the decimals' ratio, and two ratios of
// values on the grids of r and R differ by more than 1e-5 of their size.
int ClosingTurns(double ratio, long* numerator);
// The length of one arch of the trochoid x = r*(t - d*sin t), y = r*(1 - d*cos t).
double CycloidArchLength(double r, double d);
