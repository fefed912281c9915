// The explore panel, on rows 2 to 35 and at most 72 columns (overlay_rows.h):
//   row 2       the equation with the numbers;
//   rows 3-15   the parameters as "name = value", 13 to a column of 18 cells
//               (Bezier's 25 take two columns), the selected one yellow in
//               glyph set 1;
//   next row    the selected parameter's range, and whether its last step
//               was stopped at an end (row 16 at the most);
//   rows 28-33  up to 6 lines of what the values mean, the last on row 33;
//   row 34      kept free for trace mode's readout;
//   row 35      the keys.
// Every line has a dark backing behind its cells, so that the curves running
// under it do not hide it. The frame draws the whole panel as two runs of
// quads, the backings and then the glyphs: one draw each for the driver,
// where a print per line and a display list per glyph made one per glyph.
#include "frame/explore.h"

#include "decimal/decimal.h"
#include "frame/frame_state.h"
#include "frame/key_actions.h"
#include "frame/key_table.h"
#include "frame/overlay_rows.h"
#include "frame/trace_readout.h"
#include "platform/screen.h"
#include "scene/scene_keys.h"
#include "text/font.h"

#include <GL/gl.h>

#include <cstdio>
#include <cstring>

namespace {

const int ListColumnWidth = 18;  // more parameters than a column's rows go into the next column
constexpr KeyText KeysLine = ModeKeyLine(ExploreMode);
constexpr KeyText GalleryLine = SceneKeyText("Explore: the gallery has no parameters; choose a scene (", ")");
// The backing keeps a fifth of what is under it (GL_ZERO, GL_SRC_COLOR).
const float Backing = 0.2f;

struct PanelLine {
    int column, row, set;
    int selected;
    const char* text;
};
// The equation, the parameters, the range, the meanings, the keys and trace mode's readout.
const int MaxLines = 1 + MaxSceneParameters + 1 + int(sizeof SceneTexts{}.meaning / sizeof SceneTexts{}.meaning[0]) + 1 + 1;

// The panel's texts live until the next panel, for the SVG export's list.
SceneTexts Texts;
char Values[MaxSceneParameters][40];
char RangeText[96];
PanelLine Lines[MaxLines];
int LaidOut;  // the lines of the last panel laid out

// "r: 0.1 to 5, step 0.1", then ", never 0" for a value that steps past 0,
// and "; stopped at the upper end" after a step that was held at one.
void FormatRange(const SceneParameter& p, float value, bool stopped, char* text, size_t size) {
    char low[24], high[24], step[24];
    WriteShortestDecimal(p.low, low, sizeof low);
    WriteShortestDecimal(p.high, high, sizeof high);
    WriteShortestDecimal(p.kind == RealParameter ? p.step : p.kind == WholeParameter ? 1.0f : 10.0f,
                         step, sizeof step);
    int used = std::snprintf(text, size, "%s: %s to %s, step %s%s", p.name, low, high, step,
                             p.notZero ? ", never 0" : "");
    if (stopped && used > 0 && size_t(used) < size)
        std::snprintf(text + used, size - size_t(used), "; stopped at the %s end",
                      value >= p.high ? "upper" : "lower");
}

// The panel's lines in the order they are drawn; 0 when it is hidden.
int LayOutLines() {
    if (!Explore.on || KeyTable[KeyOf(HelpScreen)] || SceneId < 0 || SceneId >= SceneCount) return 0;
    const SceneEntry& row = SceneTable[SceneId];
    if (row.parameterCount == 0) {
        Lines[0] = PanelLine{0, PanelEquationRow, 0, 0, GalleryLine.text};
        return 1;
    }
    int count = 0;
    Texts = SceneTexts{};
    const float* values = ExploreValuesOf(SceneId);
    const int32_t selected = Explore.selected[SceneId];
    if (row.describe) {
        row.describe(values, selected, Texts);
        Lines[count++] = PanelLine{0, PanelEquationRow, 0, 0, Texts.equation};
    }
    for (int32_t i = 0; i < row.parameterCount; i++) {
        char value[24];
        FormatParameter(row.parameters[i], values[i], value, sizeof value);
        std::snprintf(Values[i], sizeof Values[i], "%s = %s", row.parameters[i].name, value);
        const int chosen = i == selected;
        Lines[count++] = PanelLine{(i / PanelListRows) * ListColumnWidth, PanelListRow + i % PanelListRows, chosen,
                                   chosen, Values[i]};
    }
    const int listed = row.parameterCount < PanelListRows ? row.parameterCount : PanelListRows;
    if (selected >= 0 && selected < row.parameterCount) {
        FormatRange(row.parameters[selected], values[selected], Explore.stoppedAtEnd != 0, RangeText,
                    sizeof RangeText);
        Lines[count++] = PanelLine{0, PanelListRow + listed, 0, 0, RangeText};
    }
    for (int i = 0; i < Texts.meaningCount; i++)
        Lines[count++] = PanelLine{0, PanelMeaningEndRow + 1 - Texts.meaningCount + i, 0, 0, Texts.meaning[i]};
    Lines[count++] = PanelLine{0, PanelKeysRow, 0, 0, KeysLine.text};
    if (const char* trace = TraceReadout()) Lines[count++] = PanelLine{0, PanelTraceRow, 0, 0, trace};
    return count;
}

int LayOutPanel() { return LaidOut = LayOutLines(); }

// A line's lower left corner on the 800 x 600 grid, as PrintAt places it.
int LineX(const PanelLine& line) { return FontCellWidth * line.column; }
int LineY(const PanelLine& line) { return ScreenHeight - FontCellHeight * (line.row + 1); }

}  // namespace

void DrawExplorePanel() {
    const int count = LayOutPanel();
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
        const int x = LineX(Lines[i]), y = LineY(Lines[i]);
        const int right = x + FontCellWidth * int(std::strlen(Lines[i].text)) +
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
        if (Lines[i].selected != yellow) {
            yellow = Lines[i].selected;
            glColor3f(1.0f, 1.0f, yellow ? 0.0f : 1.0f);
        }
        PutGlyphQuads(LineX(Lines[i]), LineY(Lines[i]), Lines[i].text, Lines[i].set);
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

void PrintExplorePanel(OverlayPrinter print, OverlayBacking back) {
    const int count = LayOutPanel();
    if (back)
        for (int i = 0; i < count; i++)
            back(Lines[i].column, Lines[i].row, int(std::strlen(Lines[i].text)));
    for (int i = 0; i < count; i++) {
        if (Lines[i].selected) glColor3f(1.0f, 1.0f, 0.0f);
        print(Lines[i].column, Lines[i].row, Lines[i].text, Lines[i].set);
        if (Lines[i].selected) glColor3f(1.0f, 1.0f, 1.0f);
    }
}

void ListExplorePanel(void (*list)(const char* text, int selected)) {
    for (int i = 0; i < LaidOut; i++) list(Lines[i].text, Lines[i].selected);
}
