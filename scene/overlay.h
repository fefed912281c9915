// Text layer of every frame: frame-rate readout, scene caption, help screen.
#pragma once

extern char RateText[20];

// Write the readout of a frame rate (four significant digits) into text.
void FormatRate(float rate, char* text, int size);
void DrawOverlay();
