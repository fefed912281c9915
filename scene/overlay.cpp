// PLACEHOLDER until the font lands.
#include "scene/overlay.h"
char RateText[20];
void FormatRate(float, char* text, int) { text[0] = 0; }
void DrawOverlay() {}
