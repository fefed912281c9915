// The closing rule of the rolling curves, shared by their drawing and their texts.
#include "scene/rolling_closure.h"

#include <cmath>

static const double RatioTolerance = 1e-6;

int ClosingTurns(double ratio, long* numerator) {
    for (int q = 1; q <= MaxClosingTurns; q++) {
        const double turns = ratio * q;
        const long p = std::lround(turns);
        if (p > 0 && std::fabs(turns - double(p)) <= RatioTolerance * turns) {
            *numerator = p;
            return q;
        }
    }
    return 0;
}
