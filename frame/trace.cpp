// Trace mode's state, its keys and the point's motion. The motion takes the
// previous frame's rate, as the spin does, so a second of it is the same on
// a fast and a slow machine.
#include "frame/trace.h"

#include "frame/frame_clock.h"
#include "frame/key_actions.h"
#include "frame/key_table.h"
#include "platform/platform.h"

TraceState Trace;

namespace {

// A step's key with Shift is its fine step: one key, taken once.
static_assert(KeyOf(StepBack) == KeyOf(FineStepBack) && KeyOf(StepForward) == KeyOf(FineStepForward));

const float ShortestPeriod = 1.5f, LongestPeriod = 48.0f;
const double Step = 0.01, FineStep = 0.001;
// A period's steps (or the hold's) summed in doubles can end a hair short of
// the whole: this close counts as there, so a period takes its frames.
const double Slack = 1e-9;

double Clamped(double progress) { return progress < 0.0 ? 0.0 : progress > 1.0 ? 1.0 : progress; }

}  // namespace

void ResetTraceState() { Trace = TraceState{}; }

void StartTrace() {
    Trace.on = 1;
    Trace.paused = PlatformPrefersReducedMotion() ? 1 : 0;
    Trace.progress = 0.0;
    Trace.held = 0.0;
}

// Every key is taken each frame, so presses while the mode is off never act
// later. T on starts a fresh run at the chosen speed.
void TraceOnKeys() {
    const int32_t toggles = TakeAllKeyPresses(KeyOf(TraceSwitch));
    const int32_t pauses = TakeAllKeyPresses(KeyOf(PauseTrace));
    const int32_t starts = TakeAllKeyPresses(KeyOf(RestartTrace));
    const KeyPresses back = TakeKeyPresses(KeyOf(StepBack));
    const KeyPresses forward = TakeKeyPresses(KeyOf(StepForward));
    const int32_t slower = TakeAllKeyPresses(KeyOf(SlowerTrace));
    const int32_t faster = TakeAllKeyPresses(KeyOf(FasterTrace));
    if (toggles % 2 && Trace.on) {
        Trace.on = 0;
        Trace.paused = 0;
        Trace.progress = 0.0;
        Trace.held = 0.0;
    } else if (toggles % 2) {
        StartTrace();
    }
    if (!Trace.on) return;
    if (pauses % 2) Trace.paused = !Trace.paused;
    if (starts) {
        Trace.progress = 0.0;
        Trace.held = 0.0;
    }
    if (Trace.paused) {
        const double steps = (forward.plain - back.plain) * Step + (forward.shifted - back.shifted) * FineStep;
        if (steps != 0.0) {
            Trace.progress = Clamped(Trace.progress + steps);
            Trace.held = 0.0;
        }
    }
    for (int32_t i = 0; i < slower && Trace.period < LongestPeriod; i++) Trace.period *= 2.0f;
    for (int32_t i = 0; i < faster && Trace.period > ShortestPeriod; i++) Trace.period *= 0.5f;
}

void AdvanceTrace() {
    // Before the first measured frame the rate is 0: no step rather than a division by zero.
    if (!Trace.on || Trace.paused || FrameRate == 0.0f) return;
    if (Trace.progress >= 1.0) {
        Trace.held += 1.0 / FrameRate;
        if (Trace.held >= TraceHoldSeconds - Slack) {
            Trace.progress = 0.0;
            Trace.held = 0.0;
        }
        return;
    }
    Trace.progress += (1.0 / Trace.period) / FrameRate;
    if (Trace.progress >= 1.0 - Slack) Trace.progress = 1.0;
}
