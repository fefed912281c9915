// Overlay lines with a dark backing behind their cells, so that the curves
// running under them do not hide them: the explore panel's and the equation
// line's. The screen gets all of a list as two runs of quads, the backings and
// then the glyphs: one draw each for the driver.
#pragma once

#include "frame/overlay_printer.h"

struct BackedLine {
    int column, row, set;
    int selected;  // yellow
    const char* text;
};

// lines drawn into the frame over what is there.
void DrawBackedLines(const BackedLine* lines, int count);
// The same through print, with each line's backing first through back (null: none).
void PrintBackedLines(const BackedLine* lines, int count, OverlayPrinter print, OverlayBacking back);
