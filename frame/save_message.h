// The outcome of the last save, shown on the bottom row for three seconds:
// saving sets it, the overlay draws it, the reset clears it.
#pragma once

// "Saved <name>" when failure is 0, else "Not saved: <the errno text>", from now on.
void SetSaveMessage(int failure, const char* name);
// "Not saved: <reason>", from now on.
void SetSaveRefusal(const char* reason);
// "Saving animation <done> of <count>", from now on.
void SetSaveProgress(int done, int count);
// The message at row 36 in glyph set 0 while it is younger than three seconds;
// nothing otherwise.
void DrawSaveMessage();
void ClearSaveMessage();
