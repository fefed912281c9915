// Text layer of every frame: frame-rate readout, scene caption, help screen.
#pragma once

#include "frame/frame_state.h"
#include "frame/overlay_printer.h"

// Room for the longest readout ("-1.235e-030") and its terminating zero.
constexpr int RateTextSize = 20;

// Write the readout of a frame rate (four significant digits, "60.",
// "1.2e+004", "inf") into text, at most size bytes with the terminating zero.
void FormatRate(float rate, char* text, int size);
// The overlay of record's frame: with readout the readout of FrameRate at row
// 0, then the caption of the recorded scene beside it, the help screen when H
// was held, the explore panel, trace mode's lines and, with readout, the save
// message. Expects texturing on and white; leaves the colour white.
void DrawOverlay(const FrameRecord& record, int readout);

// The overlay's captions, help screen, explore panel and trace lines of
// record's frame (everything but the frame-rate readout and the message)
// through print, with the colours set as for PrintAt, and the panel's
// backings through back when it is not null.
void DrawOverlayText(const FrameRecord& record, OverlayPrinter print, OverlayBacking back = nullptr);
