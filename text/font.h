// The bitmap font: the texture from data/font.bmp, 256 glyph display lists,
// and printing on the 800 x 600 character grid in glyph set 0 or 1.
#pragma once

#include "platform/platform.h"

// Valid only in the GL context it was made in.
struct GlyphFontState {
    unsigned texture;   // from glGenTextures
    unsigned listBase;  // list listBase + g draws glyph code g (0..255)
};

extern GlyphFontState GlyphFont;

// The glyph-set state back at its start value (no texture, no lists).
void ResetFontState();

// Probe the file with fopen, then decode it; null when missing or undecodable.
RgbImage* LoadImageFile(const char* path);
// Upload data/font.bmp as the font texture; 1, or 0 after its message box.
int LoadFontTexture();
// The character grid on the 800 x 600 screen: a cell is 11 units wide (the
// glyph's advance) and 16 high (a row); a glyph is a textured square of 16.
constexpr int FontCellWidth = 11;
constexpr int FontCellHeight = 16;
constexpr int GlyphQuadSize = 16;

// Compile the 256 glyph lists: a glyph square, then one cell width right.
void BuildGlyphLists();
void FreeGlyphLists();
// The glyph squares of text in set 0 or 1 with the first pen at (x, y) on the
// 800 x 600 grid, as PrintAt draws them, for a caller that has opened
// glBegin(GL_QUADS) under that grid with the font texture bound: a whole
// block of text then reaches GL as one run of quads. Spaces move the pen
// and draw nothing (their cells are blank).
void PutGlyphQuads(int x, int y, const char* text, int set);
// Print text at a grid cell (row 0 at the top) in set 0 or 1.
// Leaves depth testing on, blending off and GL_MODELVIEW current.
void PrintAt(int column, int row, const char* text, int set);
