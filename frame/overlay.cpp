// The overlay: the readout of FrameRate, the caption of the current scene,
// the help screen and the outcome of a save, all through PrintAt. The readout is rounded half up from
// the float's exact decimal value, so it never depends on printf's rounding.
#include "frame/overlay.h"

#include "decimal/decimal.h"
#include "frame/equation_line.h"
#include "frame/explore.h"
#include "frame/frame_clock.h"
#include "frame/save_message.h"
#include "frame/trace_readout.h"
#include "scene/scene_table.h"
#include "text/font.h"

#include <GL/gl.h>

#include <cmath>
#include <cstdio>
#include <cstdlib>

namespace {

// The first four significant digits, rounded half up: 1000..10000.
int FourDigits(const Decimal& exact) {
    int digits = 0;
    for (int i = 0; i < 4; i++) digits = digits * 10 + (i < exact.count ? exact.digits[i] : 0);
    if (exact.count > 4 && exact.digits[4] >= 5) digits++;
    return digits;
}

// Exactly places digits of value, zero-padded; returns the end.
char* PutDigits(char* out, int value, int places) {
    for (int i = places - 1; i >= 0; i--, value /= 10) out[i] = char('0' + value % 10);
    return out + places;
}

char* PutNumber(char* out, int value) {
    int places = 1;
    for (int rest = value; rest >= 10; rest /= 10) places++;
    return PutDigits(out, value, places);
}

// Fraction digits without their trailing zeros.
char* PutFraction(char* out, int value, int places) {
    char* end = PutDigits(out, value, places);
    while (end > out && end[-1] == '0') end--;
    return end;
}

// The readout of a finite positive rate; out holds at least 12 bytes.
void FormatPositive(float rate, char* out) {
    const Decimal exact = ExactDecimal(rate);
    int e = exact.point - 1;
    int digits = FourDigits(exact);
    if (e >= -1 && e <= 3) {
        // digits x 10^(e-3): the fraction keeps 3 - e places even after a carry.
        int places = 3 - e;
        int scale = 1;
        for (int i = 0; i < places; i++) scale *= 10;
        out = PutNumber(out, digits / scale);
        if (places > 0) {
            *out++ = '.';
            out = PutFraction(out, digits % scale, places);
        }
    } else {
        if (digits == 10000) {
            digits = 1000;
            e++;
        }
        out = PutNumber(out, digits / 1000);
        *out++ = '.';
        out = PutFraction(out, digits % 1000, 3);
        *out++ = 'e';
        *out++ = e < 0 ? '-' : '+';
        out = PutDigits(out, std::abs(e), 3);
    }
    *out = 0;
}

struct HelpLine {
    int column;
    int row;
    int set;
    const char* text;
};

// The lines after the title, the credit and "Control keys:".
const HelpLine KeyLines[] = {
    {17, 7, 1, "R - reset camera"},
    {17, 8, 1, "H - help"},
    {17, 9, 1, "mouse, button on mouse - moving"},
    {17, 10, 1, "arrow, Page Up,Page Down - moving"},
    {17, 11, 1, "shift - slow moving"},
    {17, 13, 1, "1,2,3,4,5,6,7,8,9,0,Q,W - change drawing object"},
    {17, 14, 1, "A - drawing all objects"},
    {17, 15, 1, "+,- on numerical keyboard - change drawing object"},
};

void DrawHelp(OverlayPrinter print) {
    print(13, 3, "Program: Vendrasso", 0);
    glColor3f(0.9f, 0.9f, 1.0f);
    print(13, 4, "Programer: the Vendrasso developers - Vendrasso", 0);
    glColor3f(1.0f, 1.0f, 1.0f);
    print(14, 6, "Control keys:", 0);
    for (const HelpLine& line : KeyLines) print(line.column, line.row, line.text, line.set);
}

void DrawCaptionsAndHelp(const FrameRecord& record, OverlayPrinter print) {
    if (record.scene >= 0 && record.scene < SceneCount)
        for (int row = 0; row < 2; row++)
            if (const char* caption = SceneTable[record.scene].captions[row]) print(6, row, caption, 1);
    if (record.help) DrawHelp(print);
}

}  // namespace

void FormatRate(float rate, char* text, int size) {
    if (size <= 0) return;
    char magnitude[24];
    if (std::isnan(rate))
        std::snprintf(magnitude, sizeof magnitude, "nan");
    else if (std::isinf(rate))
        std::snprintf(magnitude, sizeof magnitude, "inf");
    else if (rate == 0.0f)
        std::snprintf(magnitude, sizeof magnitude, "0.");
    else
        FormatPositive(std::fabs(rate), magnitude);
    std::snprintf(text, size_t(size), "%s%s", rate < 0.0f ? "-" : "", magnitude);
}

void DrawOverlay(const FrameRecord& record, int readout) {
    if (readout) {
        char rate[RateTextSize];
        FormatRate(FrameRate, rate, sizeof rate);
        PrintAt(0, 0, rate, 0);
    }
    DrawCaptionsAndHelp(record, PrintAt);
    DrawExplorePanel(record);
    PrintTraceLines(record, PrintAt);
    DrawEquationLine(record);
    if (readout) DrawSaveMessage();
}

void DrawOverlayText(const FrameRecord& record, OverlayPrinter print, OverlayBacking back) {
    DrawCaptionsAndHelp(record, print);
    PrintExplorePanel(record, print, back);
    PrintTraceLines(record, print);
    PrintEquationLine(record, print, back);
}
