// The bitmap font: texture from data/font.bmp, 256 glyph display lists,
// printing on the 800 x 600 character grid.
#pragma once

#include "platform/platform.h"

struct GlyphFontState {
    unsigned texture;
    unsigned listBase;
};

extern GlyphFontState GlyphFont;

// Probe the file with fopen, then decode it; null when missing or undecodable.
RgbImage* LoadImageFile(const char* path);
int LoadFontTexture();
void BuildGlyphLists();
void FreeGlyphLists();
void PrintAt(int column, int row, const char* text, int set);
