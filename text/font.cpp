// The font texture, the glyph lists and PrintAt. Glyph code g sits in cell
// (g mod 16, g div 16) of the image, rows counted from the top; set 0 holds
// characters 32-127 in codes 0-95, set 1 the same in codes 128-223.
#include "text/font.h"

#include "platform/screen.h"

#include <GL/gl.h>

#include <cstdint>
#include <cstdlib>
#include <cstring>

GlyphFontState GlyphFont;

void ResetFontState() { GlyphFont = GlyphFontState{}; }

static const char* const FontPath = "data/font.bmp";

static void FreeImage(RgbImage* image) {
    std::free(image->pixels);
    std::free(image);
}

int LoadFontTexture() {
    RgbImage* image = LoadImageFile(FontPath);
    // At the default unpack alignment of 4 GL reads rows padded to 4 bytes:
    // any other row length would make it read past the pixel block.
    if (image && image->width * 3 % 4 != 0) {
        FreeImage(image);
        image = nullptr;
    }
    if (!image) {
        PlatformMessageBox("Chyba načítania obrázka.", FontPath, V_MB_OK | V_MB_ICONERROR);
        return 0;
    }
    glGenTextures(1, &GlyphFont.texture);
    glBindTexture(GL_TEXTURE_2D, GlyphFont.texture);
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MIN_FILTER, GL_LINEAR);
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MAG_FILTER, GL_LINEAR);
    glTexImage2D(GL_TEXTURE_2D, 0, 3, image->width, image->height, 0, GL_RGB, GL_UNSIGNED_BYTE,
                 image->pixels);
    FreeImage(image);
    return 1;
}

// Glyph code g's square with its pen at (x, y): the four corners, each a
// texture coordinate and a vertex, counter-clockwise from the lower left.
static void GlyphSquare(unsigned g, int x, int y) {
    float left = float(g % 16) * 0.0625f;
    float top = 1.0f - float(g / 16) * 0.0625f;
    float bottom = top - 0.0625f;
    float right = left + 0.0625f;
    glTexCoord2f(left, bottom);
    glVertex2i(x, y);
    glTexCoord2f(right, bottom);
    glVertex2i(x + GlyphQuadSize, y);
    glTexCoord2f(right, top);
    glVertex2i(x + GlyphQuadSize, y + GlyphQuadSize);
    glTexCoord2f(left, top);
    glVertex2i(x, y + GlyphQuadSize);
}

void BuildGlyphLists() {
    GlyphFont.listBase = glGenLists(256);
    glBindTexture(GL_TEXTURE_2D, GlyphFont.texture);
    for (unsigned g = 0; g < 256; g++) {
        glNewList(GlyphFont.listBase + g, GL_COMPILE);
        glBegin(GL_QUADS);
        GlyphSquare(g, 0, 0);
        glEnd();
        glTranslatef(float(FontCellWidth), 0.0f, 0.0f);
        glEndList();
    }
}

void PutGlyphQuads(int x, int y, const char* text, int set) {
    if (set > 1) set = 1;
    if (set < 0) set = 0;
    for (; *text; text++) {
        // The code PrintAt's list base and signed byte name; a name outside
        // the 256 lists draws nothing and moves no pen.
        const int g = set * 128 + int(static_cast<signed char>(*text)) - 32;
        if (g < 0 || g > 255) continue;
        // A space's cell is black in data/font.bmp, and black adds nothing
        // under the glyphs' blending: its square would leave the picture as it is.
        if (g % 128 != 0) GlyphSquare(unsigned(g), x, y);
        x += FontCellWidth;
    }
}

void FreeGlyphLists() { glDeleteLists(GlyphFont.listBase, 256); }

void PrintAt(int column, int row, const char* text, int set) {
    // Wrapping 32-bit arithmetic: far-off cells land off screen, never in
    // undefined behaviour.
    // Row 0's lower edge is one row below the top of the screen.
    const uint32_t topRow = uint32_t(ScreenHeight - FontCellHeight);
    int32_t x = int32_t(uint32_t(FontCellWidth) * uint32_t(column));
    int32_t y = int32_t(topRow - uint32_t(FontCellHeight) * uint32_t(row));
    if (set > 1) set = 1;
    if (set < 0) set = 0;

    glBlendFunc(GL_SRC_ALPHA, GL_ONE_MINUS_SRC_COLOR);
    glEnable(GL_BLEND);
    glBindTexture(GL_TEXTURE_2D, GlyphFont.texture);
    glDisable(GL_DEPTH_TEST);
    glMatrixMode(GL_PROJECTION);
    glPushMatrix();
    glLoadIdentity();
    glOrtho(0, ScreenWidth, 0, ScreenHeight, -1, 1);
    glMatrixMode(GL_MODELVIEW);
    glPushMatrix();
    glLoadIdentity();
    glTranslatef(float(x), float(y), 0.0f);
    // Bytes go as signed values: a byte b calls list base + b, and names
    // outside the 256 glyph lists are skipped by GL.
    glListBase(unsigned(set) * 128u + GlyphFont.listBase - 32u);
    glCallLists(GLsizei(std::strlen(text)), GL_BYTE, text);
    glMatrixMode(GL_PROJECTION);
    glPopMatrix();
    glMatrixMode(GL_MODELVIEW);
    glPopMatrix();
    glEnable(GL_DEPTH_TEST);
    glDisable(GL_BLEND);
}
