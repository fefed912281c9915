// Draws the program's icon from the epicycloid scene's own curves: the curve
// generators run against a GL of this file that keeps the line strips, and the
// strips are written as an SVG (scalable icon), as ImageMagick MVG, which
// tools/make_icon.sh turns into the PNG icon, and as the page's tab icon.
//   make_icon ICON.svg ICON.mvg PIXELS TAB_ICON.svg
#include <GL/gl.h>

#include <cmath>
#include <cstdio>
#include <cstdlib>
#include <vector>

#include "curves/cycloids.h"

struct Strip {
    bool blue;
    std::vector<float> xy;
};

static std::vector<Strip> Strips;
static bool Blue = false;
static float OffsetX = 0.0f, OffsetY = 0.0f;
static float SavedX = 0.0f, SavedY = 0.0f;

// The generators only translate inside one push/pop pair, so one saved
// offset is the whole matrix stack they need.
extern "C" {
void glBegin(GLenum) { Strips.push_back({Blue, {}}); }
void glEnd() {}
void glVertex3fv(const GLfloat* v) {
    Strips.back().xy.push_back(v[0] + OffsetX);
    Strips.back().xy.push_back(v[1] + OffsetY);
}
void glColor3f(GLfloat red, GLfloat, GLfloat blue) { Blue = red == 0.0f && blue == 1.0f; }
void glPushMatrix() { SavedX = OffsetX, SavedY = OffsetY; }
void glPopMatrix() { OffsetX = SavedX, OffsetY = SavedY; }
void glTranslatef(GLfloat x, GLfloat y, GLfloat) { OffsetX += x, OffsetY += y; }
}

// The scene's curves reach about 2.64 from the centre; the margin keeps them
// clear of the rounded corners.
static const float HalfSpan = 2.9f;

static double ToPixel(float v, int size, bool flip) {
    const double unit = (flip ? -v : v) / HalfSpan;
    return (unit + 1.0) * 0.5 * size;
}

// A coordinate in steps of 1 / scale pixel (scale 1 or 10), as SVG's
// shortest decimal: with tenths 12 is "1.2", -5 "-.5", 30 "3".
static void PutSteps(FILE* f, long steps, int scale) {
    if (steps < 0) std::fputc('-', f);
    const long magnitude = std::labs(steps);
    if (magnitude >= scale || magnitude == 0) std::fprintf(f, "%ld", magnitude / scale);
    if (magnitude % scale) std::fprintf(f, ".%ld", magnitude % scale);
}

// One path a colour, each strip a subpath of relative steps between the
// rounded points, so that rounding never adds up along a curve. The icon
// rounds to tenths of a pixel; the page's tab icon, never shown larger than a
// quarter of this, to whole pixels.
static int WriteSvg(const char* path, int size, int scale) {
    FILE* f = std::fopen(path, "w");
    if (!f) return 0;
    std::fprintf(f, "<?xml version=\"1.0\" encoding=\"UTF-8\"?>\n"
                    "<svg xmlns=\"http://www.w3.org/2000/svg\" width=\"%d\" height=\"%d\" "
                    "viewBox=\"0 0 %d %d\">\n"
                    "<rect width=\"%d\" height=\"%d\" rx=\"%d\"/>\n",
                 size, size, size, size, size, size, size / 8);
    for (bool blue : {false, true}) {
        std::fprintf(f, "<path fill=\"none\" stroke=\"%s\" stroke-width=\"%g\" d=\"",
                     blue ? "#3050ff" : "#fff", size / 128.0);
        for (const Strip& s : Strips) {
            if (s.blue != blue) continue;
            long x = 0, y = 0;
            for (size_t i = 0; i < s.xy.size(); i += 2) {
                const long px = std::lround(ToPixel(s.xy[i], size, false) * scale);
                const long py = std::lround(ToPixel(s.xy[i + 1], size, true) * scale);
                const long step[2] = {i ? px - x : px, i ? py - y : py};
                if (i < 4) std::fputc(i == 0 ? 'M' : 'l', f);
                for (int k = 0; k < 2; k++) {
                    if (step[k] >= 0 && !(i < 4 && k == 0)) std::fputc(' ', f);
                    PutSteps(f, step[k], scale);
                }
                x = px, y = py;
            }
        }
        std::fprintf(f, "\"/>\n");
    }
    std::fprintf(f, "</svg>\n");
    return std::fclose(f) == 0;
}

static int WriteMvg(const char* path, int size) {
    FILE* f = std::fopen(path, "w");
    if (!f) return 0;
    std::fprintf(f, "viewbox 0 0 %d %d\nfill none\nstroke-linejoin round\n"
                    "push graphic-context\nfill #000000\nroundrectangle 0,0 %d,%d %d,%d\n"
                    "pop graphic-context\nstroke-width %.2f\n",
                 size, size, size - 1, size - 1, size / 8, size / 8, size / 128.0);
    for (const Strip& s : Strips) {
        std::fprintf(f, "stroke %s\npolyline", s.blue ? "#3050ff" : "#ffffff");
        for (size_t i = 0; i < s.xy.size(); i += 2)
            std::fprintf(f, " %.2f,%.2f", ToPixel(s.xy[i], size, false),
                         ToPixel(s.xy[i + 1], size, true));
        std::fprintf(f, "\n");
    }
    return std::fclose(f) == 0;
}

int main(int argc, char** argv) {
    if (argc != 5) {
        std::fprintf(stderr, "usage: make_icon ICON.svg ICON.mvg PIXELS TAB_ICON.svg\n");
        return 2;
    }
    // The epicycloid scene: two hypocycloids, an epicycloid, an epitrochoid.
    DrawEpicycloid(-0.1f, 0.6f, 3.0f, -100);
    DrawEpicycloid(-0.2f, 1.2f, 0.5f, 100);
    DrawEpicycloid(0.2f, 1.4f, 1.8f, 150);
    DrawEpicycloid(0.22f, 2.2f, 0.5f, -100);
    const int size = std::atoi(argv[3]);
    if (!WriteSvg(argv[1], size, 10) || !WriteMvg(argv[2], size) || !WriteSvg(argv[4], size, 1)) {
        std::perror("make_icon");
        return 1;
    }
    return 0;
}
