// Trace mode's readout: what the drawn frame's trace says (the traced
// parameter and the mechanism's invariant), at the bottom of the overlay.
#pragma once

#include "frame/overlay_printer.h"

// The drawn frame's readout line, or null when its trace was off or the scene
// says nothing (the gallery). It lives until the next call.
const char* TraceReadout();
// With explore mode off and the trace on: the keys and the readout on their
// rows (overlay_rows.h), between the scene and the save message; nothing while
// H is held.
void PrintTraceLines(OverlayPrinter print);
