// The arguments the equation's math functions are swept over, made from
// integer arithmetic and exact operations only, so that every build sweeps
// the same doubles: uniform in +-20, of every size, and near the points
// where each function is hardest.
#pragma once

#include <vector>

struct SweptArguments {
    std::vector<double> first;
    std::vector<double> second;  // for atan2 and pow only
};

// By the C library's name of the function: sin cos tan asin acos atan sinh
// cosh tanh exp log log10 cbrt atan2 pow.
SweptArguments ArgumentsOf(const char* name);
