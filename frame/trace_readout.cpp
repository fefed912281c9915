// Trace mode's readout, from the frame record, so that a saved picture's texts
// say what its redrawn curves show.
#include "frame/trace_readout.h"

#include "frame/equation_line.h"
#include "frame/key_actions.h"
#include "frame/overlay_rows.h"
#include "scene/trace_texts.h"

namespace {

constexpr KeyText KeysLine = ModeKeyLine(TraceMode);

char Line[96];

}  // namespace

const char* TraceReadout(const FrameRecord& record) {
    if (!record.trace.on || record.scene < 0 || record.scene >= SceneCount) return nullptr;
    DescribeTrace(record.scene, record.drawing.values, Line, sizeof Line);
    return Line[0] ? Line : nullptr;
}

void PrintTraceLines(const FrameRecord& record, OverlayPrinter print) {
    if (!record.trace.on || record.explore || record.help) return;
    const int raise = EquationLineRaise(record);
    print(0, TraceKeysRow - raise, KeysLine.text, 0);
    if (const char* line = TraceReadout(record)) print(0, TraceReadoutRow - raise, line, 0);
}
