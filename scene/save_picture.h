// F12 saves the frame just drawn as a PNG, Shift+F12 the scene as an SVG, into
// the user's pictures folder; the outcome shows on the bottom row for three seconds.
#pragma once

// On F12 (taken once), after the frame is drawn and before it is presented:
// save it and set the message. spinAngle is the angle the frame drew with.
void SavePictureOnKey(float spinAngle);
// "Saved <file name>" or "Not saved: <reason>" at row 36 in glyph set 0 while
// the message is younger than three seconds; nothing otherwise.
void DrawSaveMessage();
void ClearSaveMessage();
