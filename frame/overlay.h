// Text layer of every frame: frame-rate readout, scene caption, help screen.
#pragma once

#include "frame/overlay_printer.h"

// Room for the longest readout ("-1.235e-030") and its terminating zero.
constexpr int RateTextSize = 20;

// Write the readout of a frame rate (four significant digits, "60.",
// "1.2e+004", "inf") into text, at most size bytes with the terminating zero.
void FormatRate(float rate, char* text, int size);
// Readout at row 0, the caption of SceneId beside it, the help screen while
// H is held. Expects texturing on and white; leaves the colour white.
void DrawOverlay();

// The overlay's captions, help screen, explore panel and trace lines
// (everything but the frame-rate readout) through print, with the colours set
// as for PrintAt, and the panel's backings through back when it is not null.
void DrawOverlayText(OverlayPrinter print, OverlayBacking back = nullptr);
