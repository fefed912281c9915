// The explore panel, on rows 2 to 35 and at most 72 columns (overlay_rows.h):
//   row 2       the equation with the numbers;
//   rows 3-15   the parameters as "name = value", 13 to a column of 18 cells
//               (Bezier's 25 take two columns), the selected one yellow in
//               glyph set 1;
//   next row    the selected parameter's range, and whether its last step
//               was stopped at an end (row 16 at the most);
//   rows 28-33  up to 6 lines of what the values mean, the last on row 33;
//   row 34      kept free for trace mode's readout;
//   row 35      the keys;
// the rows from the meanings down two higher while the equation line is open.
// Every line has a dark backing behind its cells (backed_lines.h).
#include "frame/explore.h"

#include "decimal/decimal.h"
#include "frame/backed_lines.h"
#include "frame/equation_line.h"
#include "frame/frame_state.h"
#include "frame/key_actions.h"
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

typedef BackedLine PanelLine;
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

// The panel of record's frame, its lines in the order they are drawn; 0 when it is hidden.
int LayOutLines(const FrameRecord& record) {
    if (!record.explore || record.help || record.scene < 0 || record.scene >= SceneCount) return 0;
    const SceneEntry& row = SceneTable[record.scene];
    if (row.parameterCount == 0) {
        Lines[0] = PanelLine{0, PanelEquationRow, 0, 0, GalleryLine.text};
        return 1;
    }
    int count = 0;
    Texts = SceneTexts{};
    // With the mode on the record draws from the mode's values and marks the selected one.
    const float* values = record.drawing.values;
    const int32_t selected = record.drawing.marked;
    if (row.describe) {
        row.describe(values, selected, Texts);
        Lines[count++] = PanelLine{0, PanelEquationRow, 0, 0, Texts.equation};
    }
    int listed = 0;  // the list's own places, with no gaps for the parameters not shown
    for (int32_t i = 0; i < row.parameterCount; i++) {
        if (!(ShownParameters(record.scene) >> i & 1)) continue;
        char value[24];
        FormatParameter(row.parameters[i], values[i], value, sizeof value);
        std::snprintf(Values[i], sizeof Values[i], "%s = %s", row.parameters[i].name, value);
        const int chosen = i == selected;
        Lines[count++] = PanelLine{(listed / PanelListRows) * ListColumnWidth, PanelListRow + listed % PanelListRows,
                                   chosen, chosen, Values[i]};
        listed++;
    }
    if (listed > PanelListRows) listed = PanelListRows;
    if (selected >= 0 && selected < row.parameterCount) {
        FormatRange(row.parameters[selected], values[selected], record.stoppedAtEnd != 0, RangeText,
                    sizeof RangeText);
        Lines[count++] = PanelLine{0, PanelListRow + listed, 0, 0, RangeText};
    }
    // The equation line, while open, takes the bottom rows: the rest moves up.
    const int raise = EquationLineRaise(record);
    for (int i = 0; i < Texts.meaningCount; i++)
        Lines[count++] =
            PanelLine{0, PanelMeaningEndRow - raise + 1 - Texts.meaningCount + i, 0, 0, Texts.meaning[i]};
    Lines[count++] = PanelLine{0, PanelKeysRow - raise, 0, 0, KeysLine.text};
    if (const char* trace = TraceReadout(record)) Lines[count++] = PanelLine{0, PanelTraceRow - raise, 0, 0, trace};
    return count;
}

int LayOutPanel(const FrameRecord& record) { return LaidOut = LayOutLines(record); }

}  // namespace

void DrawExplorePanel(const FrameRecord& record) { DrawBackedLines(Lines, LayOutPanel(record)); }

void PrintExplorePanel(const FrameRecord& record, OverlayPrinter print, OverlayBacking back) {
    PrintBackedLines(Lines, LayOutPanel(record), print, back);
}

void ListExplorePanel(void (*list)(const char* text, int selected)) {
    for (int i = 0; i < LaidOut; i++) list(Lines[i].text, Lines[i].selected);
}
