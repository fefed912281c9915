// The equation line: in the typed curve's scene Enter opens it, and while it
// is open it takes the whole keyboard: typed characters (V_WM_CHAR) and the
// editing keys of its rows (key_rows.h) edit one line of text, Enter hands the
// text to the scene, Esc closes it. Closed at start.
#pragma once

#include "equation/equation.h"
#include "frame/frame_state.h"
#include "frame/overlay_printer.h"

#include <cstdint>

constexpr int LineColumns = 72;         // the overlay's width: a longer text scrolls
constexpr int LineHistoryCount = 16;    // this run's accepted equations that Up walks back through
constexpr int LinePendingCount = 256;   // key-downs and characters between two frames

// A key-down (key > 0, with the modifiers held at it) or a character (key 0)
// the window procedure handed over, for the next frame to take in order.
struct LineInput {
    int32_t key;
    uint32_t character;
    unsigned char shift, control, repeat;
};

// The mode's state for the whole run, plain data: a value-initialised one is
// the start of a run (closed, empty, no history).
struct EquationLineState {
    unsigned char open;
    unsigned char escapeHeld;  // Esc went to the line: its key-downs are ignored until its key-up
    unsigned char shift, control;  // held, as the line saw them while open
    char text[EquationMaxText + 1];
    int32_t length, caret;  // caret: 0 (before the first character) to length
    int32_t scroll;         // the first character shown
    // Up/Down: how far back (-1: the text being typed, kept in draft), and the
    // example shown unedited (-1: none), whose letters go with its text.
    int32_t walk = -1;
    int32_t example = -1;
    char draft[EquationMaxText + 1];
    // The refusal or error shown on the keys' row; markColumn counts text
    // characters from 1 (0: no mark).
    char message[160];
    int32_t markColumn;
    char accepted[LineHistoryCount][EquationMaxText + 1];  // the newest last
    int32_t acceptedCount;
    LineInput pending[LinePendingCount];
    int32_t pendingCount;
};
extern EquationLineState EquationLine;

// Back to the start of a run.
void ResetEquationLineState();

// From the window procedure. A key-down: 1 when the line takes it (while it
// is open every key but F1, and the repeats of an Esc that went to the line
// until its key-up), so that no one else sees it; 0 to go on as usual.
int EquationLineTakesKeyDown(uintptr_t key, bool repeat);
void EquationLineKeyUp(uintptr_t key);
// A V_WM_CHAR: kept for the next frame while the line is open.
void EquationLineCharacter(uintptr_t character);

// Once per frame before every other reader: opens the line on Enter in the
// typed curve's scene, or with it open takes what came since the last frame
// in order. 1 while the line is open (the other readers then take nothing);
// the press counts are cleared when it opens and when it closes.
int EquationLineOnKeys(int32_t scene);
// The overlay rows the explore panel and the trace lines of record's frame
// move up by: 2 while the line was open, else 0 (overlay_rows.h).
int EquationLineRaise(const FrameRecord& record);
// While open in record's frame: the keys (or the message) on row 34, the text
// with its caret on row 35, the error's mark on row 36, each on a dark backing
// as the explore panel's lines, into the frame or through print.
void DrawEquationLine(const FrameRecord& record);
void PrintEquationLine(const FrameRecord& record, OverlayPrinter print, OverlayBacking back);
