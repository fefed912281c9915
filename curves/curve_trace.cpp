// Trace mode's state shared with the frame, and the record of where the
// strips stopped.
#include "curves/curve_trace.h"

CurveTrace CurveTracing = {0, 0.0};
TracedStrip TracedStrips[MaxTracedStrips];
int32_t TracedStripCount = 0;
