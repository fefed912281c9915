// F12 saves the frame just drawn as a PNG, Shift+F12 the scene as an SVG, into
// the user's pictures folder; the outcome goes to the save message.
#pragma once

// After the frame is drawn and before it is presented: for the F12 presses
// since the last frame one PNG of it, for the Shift+F12 presses one SVG of
// DrawnFrame, each setting the message.
void SavePictureOnKey();
