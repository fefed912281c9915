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
// Scene 7's texts for one curve of values c, as its curve 1, without the
// view: what the figures sweep (bench/explore_figures_dump.cpp) reads.
void DescribeRollingCurve(const float* c, SceneTexts& texts);
void DescribeTypedCurve(const float* values, int32_t selected, SceneTexts& texts);

// Forget the view the panel worked out last, as at the start of a run.
void ResetViewHint();

// The kind of a trochoid by its d: common at exactly 1 (the step grid lands
// on it), curtate below, prolate above.
const char* TrochoidKind(float d);
// The length of one arch of the trochoid x = r*(t - d*sin t), y = r*(1 - d*cos t).
double CycloidArchLength(double r, double d);
