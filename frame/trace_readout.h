// Trace mode's readout: what the drawn frame's trace says (the traced
// parameter and the mechanism's invariant), at the bottom of the overlay.
#pragma once

#include "frame/frame_state.h"
#include "frame/overlay_printer.h"

// The readout line of record's frame (drawn last: the strips' points are the
// last drawing's), or null when its trace was off or the scene says nothing
// (the gallery). It lives until the next call.
const char* TraceReadout(const FrameRecord& record);
// With explore mode off and the trace on in record: the keys and the readout
// on their rows (overlay_rows.h), between the scene and the save message;
// nothing when H was held.
void PrintTraceLines(const FrameRecord& record, OverlayPrinter print);
