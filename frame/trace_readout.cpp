// Trace mode's readout, from the frame record, so that the SVG export's texts
// say what its redrawn curves show.
#include "frame/trace_readout.h"

#include "frame/explore.h"
#include "frame/frame_state.h"
#include "frame/key_table.h"
#include "frame/overlay_rows.h"
#include "platform/keys.h"
#include "scene/trace_texts.h"

namespace {

const char* const KeysLine = "T off  Space pause  Home start  O P step  S F speed  M save";

char Line[96];

}  // namespace

const char* TraceReadout() {
    if (!DrawnFrame.trace.on || DrawnFrame.scene < 0 || DrawnFrame.scene >= SceneCount)
        return nullptr;
    DescribeTrace(DrawnFrame.scene, DrawnFrame.drawing.values, Line, sizeof Line);
    return Line[0] ? Line : nullptr;
}

void PrintTraceLines(OverlayPrinter print) {
    if (!DrawnFrame.trace.on || Explore.on || KeyTable[V_VK_H]) return;
    print(0, TraceKeysRow, KeysLine, 0);
    if (const char* line = TraceReadout()) print(0, TraceReadoutRow, line, 0);
}
