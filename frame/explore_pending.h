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

// The decimal with the fewest fraction digits that reads back as value,
// without an exponent: for the panel's ranges, the shortest one.
inline void WriteShortestDecimal(float value, char* text, size_t size) {
    for (int decimals = 0; decimals <= 48; decimals++) {
        std::snprintf(text, size, "%.*f", decimals, double(value));
        if (DecimalToFloat(text) == value) return;
    }
}
