// The overlay's rows: the text grid is rows 0 (top) to 36 of 72 columns, and
// every part of the overlay takes its rows from here, so that a new mode sees
// what is taken and who gives way.
//   row 0       the frame-rate readout (columns 0-5), the captions from column 6;
//   row 1       the second caption;
//   rows 3-15   the help screen while H is held (its lines are the program's
//               own, in overlay.cpp); every mode's lines hide meanwhile;
//   rows 2-35   explore mode's panel;
//   rows 34-35  trace mode's keys and readout while explore mode is off;
//   row 36      the save message, over whatever a mode has there.
// When two want the same rows: explore mode's panel wins, and trace mode's
// readout moves onto the panel's row 34 without its keys line (the panel
// keeps that row free for it). The save message keeps row 36 in every mode.
// The equation line, when it comes, takes the bottom rows above the save
// message (its text on row 35, its keys on 34): the panel's rows from the
// meanings down and the trace lines then move up by those two rows, and the
// panel's meanings end on row 31.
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
