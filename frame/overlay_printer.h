// How overlay text is put somewhere: PrintAt for the screen, a collector for
// the SVG export. A text printed so lives only for the call.
#pragma once

typedef void (*OverlayPrinter)(int column, int row, const char* text, int set);
