// PLACEHOLDER until the font lands.
#include "text/font.h"
GlyphFontState GlyphFont;
RgbImage* LoadImageFile(const char*) { return nullptr; }
int LoadFontTexture() { return 1; }
void BuildGlyphLists() {}
void FreeGlyphLists() {}
void PrintAt(int, int, const char*, int) {}
