// MERGE: stands in for two pieces another branch brings; delete this file when
// they are in and include "decimal/decimal.h" in explore_panel.cpp instead.
// - ExploreStoppedAtEnd, which frame/explore.h declares and explore.cpp's
//   stepping sets;
// - WriteShortestDecimal, from the decimal library.
#pragma once

#include "frame/decimal_float.h"

#include <cstddef>
#include <cstdio>

// 1 when the selected parameter's last step was stopped at an end of its range.
inline unsigned char ExploreStoppedAtEnd;

// The shortest decimal that reads back as value (%g, so large or tiny values
// take an exponent).
inline void WriteShortestDecimal(float value, char* text, size_t size) {
    for (int digits = 1; digits <= 9; digits++) {
        std::snprintf(text, size, "%.*g", digits, double(value));
        if (DecimalToFloat(text) == value) return;
    }
}
