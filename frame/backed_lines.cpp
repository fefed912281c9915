// The backed lines' two runs of quads, in the text grid of the overlay.
#include "frame/backed_lines.h"

#include "platform/screen.h"
#include "text/font.h"

#include <GL/gl.h>

#include <cstring>

namespace {

// The backing keeps a fifth of what is under it (GL_ZERO, GL_SRC_COLOR).
const float Backing = 0.2f;

// A line's lower left corner on the 800 x 600 grid, as PrintAt places it.
int LineX(const BackedLine& line) { return FontCellWidth * line.column; }
int LineY(const BackedLine& line) { return ScreenHeight - FontCellHeight * (line.row + 1); }

}  // namespace

void DrawBackedLines(const BackedLine* lines, int count) {
    if (count == 0) return;
    glDisable(GL_DEPTH_TEST);
    glEnable(GL_BLEND);
    glMatrixMode(GL_PROJECTION);
    glPushMatrix();
    glLoadIdentity();
    glOrtho(0, ScreenWidth, 0, ScreenHeight, -1, 1);
    glMatrixMode(GL_MODELVIEW);
    glPushMatrix();
    glLoadIdentity();
    // The backing covers each line's cells and the last glyph's overhang.
    glDisable(GL_TEXTURE_2D);
    glBlendFunc(GL_ZERO, GL_SRC_COLOR);
    glColor3f(Backing, Backing, Backing);
    glBegin(GL_QUADS);
    for (int i = 0; i < count; i++) {
        const int x = LineX(lines[i]), y = LineY(lines[i]);
        const int right = x + FontCellWidth * int(std::strlen(lines[i].text)) +
                          (GlyphQuadSize - FontCellWidth);
        glVertex2i(x, y);
        glVertex2i(right, y);
        glVertex2i(right, y + FontCellHeight);
        glVertex2i(x, y + FontCellHeight);
    }
    glEnd();
    glEnable(GL_TEXTURE_2D);
    glBlendFunc(GL_SRC_ALPHA, GL_ONE_MINUS_SRC_COLOR);
    glBindTexture(GL_TEXTURE_2D, GlyphFont.texture);
    glColor3f(1.0f, 1.0f, 1.0f);
    int yellow = 0;
    glBegin(GL_QUADS);
    for (int i = 0; i < count; i++) {
        if (lines[i].selected != yellow) {
            yellow = lines[i].selected;
            glColor3f(1.0f, 1.0f, yellow ? 0.0f : 1.0f);
        }
        PutGlyphQuads(LineX(lines[i]), LineY(lines[i]), lines[i].text, lines[i].set);
    }
    glEnd();
    if (yellow) glColor3f(1.0f, 1.0f, 1.0f);
    glMatrixMode(GL_PROJECTION);
    glPopMatrix();
    glMatrixMode(GL_MODELVIEW);
    glPopMatrix();
    glEnable(GL_DEPTH_TEST);
    glDisable(GL_BLEND);
}

void PrintBackedLines(const BackedLine* lines, int count, OverlayPrinter print, OverlayBacking back) {
    if (back)
        for (int i = 0; i < count; i++) back(lines[i].column, lines[i].row, int(std::strlen(lines[i].text)));
    for (int i = 0; i < count; i++) {
        if (lines[i].selected) glColor3f(1.0f, 1.0f, 0.0f);
        print(lines[i].column, lines[i].row, lines[i].text, lines[i].set);
        if (lines[i].selected) glColor3f(1.0f, 1.0f, 1.0f);
    }
}
