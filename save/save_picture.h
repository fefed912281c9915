// F12 saves the frame just drawn as a PNG, Shift+F12 the scene as an SVG, into
// the user's pictures folder; the outcome goes to the save message.
#pragma once

// On F12 (taken once), after the frame is drawn and before it is presented:
// save it and set the message.
void SavePictureOnKey();
