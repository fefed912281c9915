// What trace mode's readout says about a scene at its values, from where the
// last drawing's strips stopped (TracedStrips): the traced parameter's name
// and value, and the mechanism's invariant as numbers, on one line of at most
// 72 columns, in ASCII. The rules are in trace_texts.cpp.
#pragma once

#include "curves/curve_trace.h"

#include <cstddef>
#include <cstdint>

// Into line (at least 80 bytes) for scene drawn from values, through its
// row's readout; an empty line for a scene without one (the gallery, which
// has no single point to speak of).
void DescribeTrace(int32_t scene, const float* values, char* line, size_t size);

// Each scene's readout from where its first strip stopped, into line.
void DescribeBezierTrace(const float* values, const TracedStrip& stopped, char* line, size_t size);
void DescribeCircleTrace(const float* values, const TracedStrip& stopped, char* line, size_t size);
void DescribeEllipseTrace(const float* values, const TracedStrip& stopped, char* line, size_t size);
void DescribeParabolaTrace(const float* values, const TracedStrip& stopped, char* line, size_t size);
void DescribeHyperbolaTrace(const float* values, const TracedStrip& stopped, char* line, size_t size);
void DescribeCycloidsTrace(const float* values, const TracedStrip& stopped, char* line, size_t size);
void DescribeEpicycloidsTrace(const float* values, const TracedStrip& stopped, char* line, size_t size);
void DescribeInvoluteTrace(const float* values, const TracedStrip& stopped, char* line, size_t size);
void DescribeLemniscateTrace(const float* values, const TracedStrip& stopped, char* line, size_t size);
void DescribeFoliumTrace(const float* values, const TracedStrip& stopped, char* line, size_t size);
void DescribeSpiralTrace(const float* values, const TracedStrip& stopped, char* line, size_t size);
