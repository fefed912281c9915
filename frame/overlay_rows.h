// The overlay's rows: the text grid is rows 0 (top) to 36 of 72 columns, and
// every part of the overlay takes its rows from here, so that a new mode sees
// what is taken and who gives way.
//   row 0       the frame-rate readout (columns 0-5), the captions from column 6;
//   row 1       the second caption;
//   rows 3-15   the help screen while H is held (its lines are the program's
//               own, in overlay.cpp); every mode's lines hide meanwhile;
//   rows 2-35   explore mode's panel;
//   rows 34-35  trace mode's keys and readout while explore mode is off;
//   rows 34-36  the equation line while it is open: its keys (or its
//               message) on 34, its text on 35, the mark under an error's
//               column on 36;
//   row 36      the save message, over whatever a mode has there.
// When two want the same rows: explore mode's panel wins, and trace mode's
// readout moves onto the panel's row 34 without its keys line (the panel
// keeps that row free for it). The equation line wins over both: while it is
// open the panel's rows from the meanings down and the trace lines move up
// by its two rows (the meanings then end on row 31). The save message keeps
// row 36 in every mode, drawn over the line's mark.
#pragma once

constexpr int PanelEquationRow = 2;
constexpr int PanelListRow = 3;
constexpr int PanelListRows = 13;  // a column of parameters (rows 3-15); the range on the row after the list
constexpr int PanelMeaningEndRow = 33;
constexpr int PanelTraceRow = 34;  // trace mode's readout
constexpr int PanelKeysRow = 35;

constexpr int TraceKeysRow = 34;
constexpr int TraceReadoutRow = 35;

constexpr int SaveMessageRow = 36;

constexpr int LineKeysRow = 34;
constexpr int LineTextRow = 35;
constexpr int LineMarkRow = 36;
constexpr int LineRowsTaken = 2;  // what the panel's lower rows and the trace lines move up by
