// How overlay text is put somewhere: PrintAt for the screen, a collector for
// the SVG export. A text printed so lives only for the call.
#pragma once

typedef void (*OverlayPrinter)(int column, int row, const char* text, int set);
// A dark backing behind cells column to column + cells - 1 of row, given
// before the text on them (the explore panel's lines).
typedef void (*OverlayBacking)(int column, int row, int cells);
