// The outcome of the last save, shown on the bottom row for three seconds
// from the first frame that draws it: saving sets it, the overlay draws it,
// the reset clears it.
#pragma once

// "Saved <name>" when failure is 0, else "Not saved: <the errno text>".
void SetSaveMessage(int failure, const char* name);
// "Not saved: <reason>".
void SetSaveRefusal(const char* reason);
// "Saving animation <done> of <count>".
void SetSaveProgress(int done, int count);
// The message at row 36 in glyph set 0 while under three seconds have passed
// since the first draw of it; nothing otherwise.
void DrawSaveMessage();
void ClearSaveMessage();
// The message until its three seconds have passed; null when there is none.
const char* ShownSaveMessage();
