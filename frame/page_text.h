// The overlay's words as the page's text (PlatformSetPictureText): the
// captions (or the scene's short name where it has none), the explore
// panel's lines or trace mode's, and the save message, as the last frame drew
// them; not the frame-rate readout. The news is the save message when it is
// new, else the selected parameter's line when it changed within the scene (a
// step, another parameter). Gathered on the desktop too, where the platform
// drops it: a few kilobytes compared once a frame.
#pragma once

// After each frame drawn: hands the texts over when they differ from the last ones.
void ShowPageText();
// Nothing handed over yet.
void ResetPageText();
