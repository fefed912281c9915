// The overlay: the readout of FrameRate, the caption of the current scene,
// the help screen and the outcome of a save, all through PrintAt. The readout is rounded half up from
// the float's exact decimal value, so it never depends on printf's rounding.
#include "frame/overlay.h"

#include "frame/frame_clock.h"
#include "frame/key_table.h"
#include "frame/render_frame.h"
#include "frame/save_message.h"
#include "text/font.h"

#include <GL/gl.h>

#include <cmath>
#include <cstdint>
#include <cstdio>
#include <cstdlib>

namespace {

// The exact value of a finite positive float as 0.d1 d2 ... dn x 10^point.
struct ExactDecimal {
    unsigned char digits[128];  // a float needs at most 113
    int count;
    int point;
};

// value = mantissa x 2^exponent, written out digit by digit.
ExactDecimal ToExactDecimal(float value) {
    int exponent = 0;
    double fraction = std::frexp(double(value), &exponent);
    uint32_t mantissa = uint32_t(std::ldexp(fraction, 24));
    exponent -= 24;

    // Little-endian decimal digits of mantissa x 2^exponent, or for a negative
    // exponent of mantissa x 5^-exponent, which is the value x 10^-exponent.
    unsigned char reversed[128];
    int count = 0;
    for (; mantissa; mantissa /= 10) reversed[count++] = static_cast<unsigned char>(mantissa % 10);
    unsigned factor = exponent >= 0 ? 2 : 5;
    for (int step = 0; step < std::abs(exponent); step++) {
        unsigned carry = 0;
        for (int i = 0; i < count; i++) {
            unsigned product = reversed[i] * factor + carry;
            reversed[i] = static_cast<unsigned char>(product % 10);
            carry = product / 10;
        }
        if (carry) reversed[count++] = static_cast<unsigned char>(carry);
    }
    ExactDecimal exact;
    exact.count = count;
    exact.point = exponent >= 0 ? count : count + exponent;
    for (int i = 0; i < count; i++) exact.digits[i] = reversed[count - 1 - i];
    return exact;
}

// The first four significant digits, rounded half up: 1000..10000.
int FourDigits(const ExactDecimal& exact) {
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
    ExactDecimal exact = ToExactDecimal(rate);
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

struct Caption {
    int32_t scene;
    int row;
    const char* text;
};

const Caption Captions[] = {
    {1, 0, "Bezier curves"},
    {2, 0, "Circle - x = r.cos (t), y = r.sin (t)"},
    {3, 0, "Ellipse - x = a.cos (t), y = b.sin (t)"},
    {4, 0, "Parabole - x = t, y = a.t.t"},
    {5, 0, "Hyperbola - x = a/cos(t), y = b.tg(t)"},
    {6, 0, "Ortocykloida - track point at trundle circle on straight line."},
    {7, 0, "Epicykloida - trundle circle on circle from outside"},
    {7, 1, "Hypocykloida - trundle circle on circle from inside"},
    {8, 0, "Evolvent of circle"},
    {9, 0, "Lemniskat of Bernoulli"},
    {10, 0, "Descartes list"},
    {11, 0, "Archimedes spiral"},
    {12, 0, "Archimedes spiral is rotating"},
};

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

void DrawOverlay() {
    FormatRate(FrameRate, RateText, sizeof RateText);
    PrintAt(0, 0, RateText, 0);
    DrawOverlayText(PrintAt);
    DrawSaveMessage();
}

void DrawOverlayText(OverlayPrinter print) {
    for (const Caption& caption : Captions)
        if (caption.scene == SceneId) print(6, caption.row, caption.text, 1);
    if (KeyTable[V_VK_H]) DrawHelp(print);
}
