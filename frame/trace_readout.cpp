// Trace mode's readout, from the frame record, so that the SVG export's texts
// say what its redrawn curves show.
#include "frame/trace_readout.h"

#include "frame/equation_line.h"
#include "frame/explore.h"
#include "frame/frame_state.h"
#include "frame/key_actions.h"
#include "frame/key_table.h"
#include "frame/overlay_rows.h"
#include "scene/trace_texts.h"

namespace {

constexpr KeyText KeysLine = ModeKeyLine(TraceMode);

char Line[96];

}  // namespace

const char* TraceReadout() {
    if (!DrawnFrame.trace.on || DrawnFrame.scene < 0 || DrawnFrame.scene >= SceneCount)
        return nullptr;
    DescribeTrace(DrawnFrame.scene, DrawnFrame.drawing.values, Line, sizeof Line);
    return Line[0] ? Line : nullptr;
}

void PrintTraceLines(OverlayPrinter print) {
    if (!DrawnFrame.trace.on || Explore.on || KeyTable[KeyOf(HelpScreen)]) return;
    const int raise = EquationLineRaise();
    print(0, TraceKeysRow - raise, KeysLine.text, 0);
    if (const char* line = TraceReadout()) print(0, TraceReadoutRow - raise, line, 0);
}
