// What trace mode's readout says about a scene at its values, from where the
// last drawing's strips stopped (TracedStrips): the traced parameter's name
// and value, and the mechanism's invariant as numbers, on one line of at most
// 72 columns, in ASCII.
#pragma once

#include <cstddef>
#include <cstdint>

// Into line (at least 80 bytes) for scene drawn from values; an empty line
// for the gallery, which has no single point to speak of.
void DescribeTrace(int32_t scene, const float* values, char* line, size_t size);
