// The explore panel: the equation with the numbers at row 2, the parameters as
// "name = value" lines below it (the selected one yellow, in glyph set 1), what
// the values mean and the keys at the bottom, above the save message's row.
// It keeps off the captions (rows 0 and 1) and the readout.
#include "frame/explore.h"

#include "frame/frame_state.h"
#include "frame/key_table.h"
#include "frame/trace_readout.h"
#include "platform/platform.h"

#include <GL/gl.h>

#include <cstdio>

namespace {

const int EquationRow = 2;
const int ListRow = 3;
const int ListRows = 13;     // a column of parameters; more go into the next column
const int ListColumnWidth = 18;
const int KeysRow = 35;      // the save message has row 36
const char* const KeysLine = "N next  . , or wheel step  Shift fine  C lines  Backspace start  E off";
const char* const GalleryLine = "Explore: the gallery has no parameters; choose a scene (1-9, 0, Q, W)";

// The panel's texts live until the next panel, for the SVG export's list.
SceneTexts Texts;
char Lines[MaxSceneParameters][40];

}  // namespace

void DrawExplorePanel(OverlayPrinter print) {
    if (!ExploreOn || KeyTable[V_VK_H] || SceneId < 0 || SceneId >= SceneCount) return;
    const SceneEntry& row = SceneTable[SceneId];
    if (row.parameterCount == 0) {
        print(0, EquationRow, GalleryLine, 0);
        return;
    }
    Texts = SceneTexts{};
    row.describe(ExploreValues[SceneId], ExploreSelected[SceneId], Texts);
    print(0, EquationRow, Texts.equation, 0);
    for (int32_t i = 0; i < row.parameterCount; i++) {
        char value[24];
        FormatParameter(row.parameters[i], ExploreValues[SceneId][i], value, sizeof value);
        std::snprintf(Lines[i], sizeof Lines[i], "%s = %s", row.parameters[i].name, value);
        const bool selected = i == ExploreSelected[SceneId];
        if (selected) glColor3f(1.0f, 1.0f, 0.0f);
        print((i / ListRows) * ListColumnWidth, ListRow + i % ListRows, Lines[i], selected ? 1 : 0);
        if (selected) glColor3f(1.0f, 1.0f, 1.0f);
    }
    for (int i = 0; i < Texts.meaningCount; i++)
        print(0, KeysRow - Texts.meaningCount + i, Texts.meaning[i], 0);
    print(0, KeysRow, KeysLine, 0);
    if (const char* trace = TraceReadout()) print(0, TracePanelRow, trace, 0);
}
