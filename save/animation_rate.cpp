// Which scenes turn how far over the way, and the rate that follows.
#include "save/animation_rate.h"

#include "curves/angle.h"
#include "frame/trace.h"
#include "scene/rolling_closure.h"
#include "scene/scene_draws.h"
#include "scene/scene_parameters.h"

#include <cmath>

namespace {

// The rates from 10 to 50 whose frames last whole milliseconds: viewers
// time an animation's frames in milliseconds, so at 22 a second each frame
// would last 45 ms, not 45.45, and the loop 6.4 s, not 6.5.
const int Rates[] = {10, 20, 25, 40, 50};
const int MostWayFrames = 480;
// 30 degrees, and a millionth over it: the turns come from quotients of
// floats, within 1.2e-7 of the ratio of the decimals the panel shows (2.2 and
// 0.22 give 11 times 360 and a hair).
const double MostTurnAFrame = 30.0 * (1.0 + 1e-6);

// Scene 7's curve of r and R: its centre goes round its closing turns (or
// the most it is drawn over), its rolling circle |S / r| times as fast.
double RollingTurn(float r, float R) {
    long numerator = 0;
    const int closing = ClosingTurns(double(R) / std::fabs(double(r)), &numerator);
    const double turns = closing ? closing : MaxClosingTurns;
    const double spin = std::fabs((double(r) + R) / r);
    return 360.0 * turns * (spin > 1.0 ? spin : 1.0);
}

}  // namespace

double MechanismTurn(const FrameRecord& record) {
    const float* v = record.drawing.values;
    switch (record.scene) {
    case 0: return GallerySpiralDegrees;
    case 2:
    case 3: return 360.0;
    case 6: return 360.0 * v[CycloidArches];
    case 7: {
        double most = 0.0;
        for (int curve = 0; curve < 4; curve++) {
            const float* c = v + RollingStride * curve;
            const double turn = RollingTurn(c[RollingR], c[RollingBigR]);
            if (turn > most) most = turn;
        }
        return most;
    }
    case 8: return std::fabs(double(v[InvoluteTo]) - v[InvoluteFrom]) * (180.0 / Pi);
    case 11:
    case 12: return 360.0 * v[SpiralTurns];
    default: return 0.0;
    }
}

AnimationRate ChooseAnimationRate(double turn, double period) {
    // Only rates that make the way a whole number of frames, so that the
    // animation lasts the period: not 25 for 1.5 s.
    int rate = Rates[0];
    for (int next : Rates) {
        if (period * rate * MostTurnAFrame >= turn) break;
        if (period * next != std::floor(period * next)) continue;
        if (period * next > MostWayFrames) break;
        rate = next;
    }
    AnimationRate chosen;
    chosen.perSecond = rate;
    chosen.steps = int(std::lround(period * rate));
    chosen.hold = int(std::lround(TraceHoldSeconds * rate));
    chosen.turn = turn / chosen.steps;
    chosen.tooFast = chosen.turn > MostTurnAFrame;
    return chosen;
}
