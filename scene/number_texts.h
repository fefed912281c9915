// Numbers as the scenes' texts write them (the explore panel and the trace
// readout alike): none reads "-0" or "-0.000".
#pragma once

#include "decimal/decimal.h"

#include <cstddef>

// A value of the scene: the shortest decimal that reads back as its float.
Number Value(float value);
// A number worked out from the values, with that many decimals.
Number Fixed(double value, int decimals = 3);
// A line of the texts, printf's format and arguments into line, cut to size.
void Put(char* line, size_t size, const char* format, ...);
