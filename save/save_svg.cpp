// Our own SVG writer over the feedback buffer, the single vector path of every
// build: no backend has a library for it. A line strip arrives as a reset
// token, then a line token per segment that starts where the last one ended.
#include "save/save_svg.h"

#include "decimal/decimal.h"
#include "platform/screen.h"
#include "text/font.h"

#include <GL/gl.h>

#include <cerrno>
#include <cstdio>
#include <cstring>

namespace {

const int VertexFloats = 7;  // x, y, z, red, green, blue, alpha

// The overlay's character grid, scaled to the picture's size.
const double GridWidth = ScreenWidth, GridHeight = ScreenHeight;
const double CellWidth = FontCellWidth, CellHeight = FontCellHeight;
// The glyph's baseline sits three units above its cell's lower edge.
const double BaselineInCell = CellHeight - 3.0;

// A number as "%g" writes it, by our own rounding: the same digits on every build.
Number G(double value) {
    Number number;
    WriteGeneralDecimal(value, number.text, sizeof number.text);
    return number;
}

int Channel(float value) {
    if (!(value > 0.0f)) return 0;
    if (value >= 1.0f) return 255;
    return int(value * 255.0f + 0.5f);
}

struct Polyline {
    bool open;
    float lastX, lastY;
    int red, green, blue;
};

void ClosePolyline(std::FILE* file, Polyline& line) {
    if (line.open) std::fputs("\"/>\n", file);
    line.open = false;
}

void Point(std::FILE* file, float x, float y, int height) {
    std::fprintf(file, "%s,%s", G(double(x)).text, G(double(height) - double(y)).text);
}

// One segment; v0 and v1 point at whole vertices. The line takes the colour of
// its second vertex, as flat shading draws it.
void Segment(std::FILE* file, Polyline& line, bool reset, const float* v0, const float* v1,
             float width, int height) {
    int red = Channel(v1[3]), green = Channel(v1[4]), blue = Channel(v1[5]);
    bool continues = !reset && line.open && v0[0] == line.lastX && v0[1] == line.lastY &&
                     red == line.red && green == line.green && blue == line.blue;
    if (continues) {
        std::fputc(' ', file);
    } else {
        ClosePolyline(file, line);
        std::fprintf(file,
                     "<polyline fill=\"none\" stroke=\"rgb(%d,%d,%d)\" stroke-width=\"%s\" "
                     "stroke-linecap=\"round\" stroke-linejoin=\"round\" points=\"",
                     red, green, blue, G(double(width)).text);
        Point(file, v0[0], v0[1], height);
        std::fputc(' ', file);
        line = Polyline{true, 0.0f, 0.0f, red, green, blue};
    }
    Point(file, v1[0], v1[1], height);
    line.lastX = v1[0];
    line.lastY = v1[1];
}

void Escaped(std::FILE* file, const char* text) {
    for (; *text; text++) {
        if (*text == '&')
            std::fputs("&amp;", file);
        else if (*text == '<')
            std::fputs("&lt;", file);
        else if (*text == '>')
            std::fputs("&gt;", file);
        else
            std::fputc(*text, file);
    }
}

void Text(std::FILE* file, const SvgText& text, int width, int height) {
    double sx = width / GridWidth, sy = height / GridHeight;
    std::fprintf(file,
                 "<text x=\"%s\" y=\"%s\" font-family=\"monospace\" font-size=\"%s\" "
                 "textLength=\"%s\" lengthAdjust=\"spacing\" xml:space=\"preserve\" "
                 "fill=\"rgb(%d,%d,%d)\">",
                 G(CellWidth * text.column * sx).text, G((CellHeight * text.row + BaselineInCell) * sy).text,
                 G(CellHeight * sy).text, G(CellWidth * double(std::strlen(text.text)) * sx).text,
                 Channel(text.red), Channel(text.green), Channel(text.blue));
    Escaped(file, text.text);
    std::fputs("</text>\n", file);
}

// Black at 0.8 opacity over the picture's black: what the frame's backing,
// a fifth of what is under it, shows.
void Backing(std::FILE* file, const SvgBacking& backing, int width, int height) {
    double sx = width / GridWidth, sy = height / GridHeight;
    std::fprintf(file,
                 "<rect x=\"%s\" y=\"%s\" width=\"%s\" height=\"%s\" fill=\"rgb(0,0,0)\" "
                 "fill-opacity=\"0.8\"/>\n",
                 G(CellWidth * backing.column * sx).text, G(CellHeight * backing.row * sy).text,
                 G((CellWidth * backing.cells + (GlyphQuadSize - CellWidth)) * sx).text, G(CellHeight * sy).text);
}

}  // namespace

SvgText MakeSvgText(int column, int row, int set, const float colour[3], const char* text) {
    SvgText made = {column, row, set, colour[0], colour[1], colour[2], {}};
    std::snprintf(made.text, sizeof made.text, "%s", text);
    return made;
}

int WriteSvg(std::FILE* file, const SvgPicture& picture) {
    return WriteDescribedSvg(file, picture, nullptr, nullptr);
}

int WriteDescribedSvg(std::FILE* file, const SvgPicture& picture, const char* title,
                      const char* description) {
    int w = picture.width, h = picture.height;
    std::fprintf(file,
                 "<?xml version=\"1.0\" encoding=\"UTF-8\"?>\n"
                 "<svg xmlns=\"http://www.w3.org/2000/svg\" width=\"%d\" height=\"%d\" "
                 "viewBox=\"0 0 %d %d\">\n",
                 w, h, w, h);
    if (title) {
        std::fputs("<title>", file);
        Escaped(file, title);
        std::fputs("</title>\n", file);
    }
    if (description) {
        std::fputs("<desc>", file);
        Escaped(file, description);
        std::fputs("</desc>\n", file);
    }
    std::fprintf(file, "<rect x=\"0\" y=\"0\" width=\"%d\" height=\"%d\" fill=\"rgb(0,0,0)\"/>\n", w, h);
    Polyline line = {};
    float width = 1.0f;
    const float* at = picture.feedback;
    const float* end = picture.feedback + picture.count;
    while (at < end) {
        int token = int(*at++);
        if (token == GL_LINE_TOKEN || token == GL_LINE_RESET_TOKEN) {
            if (end - at < 2 * VertexFloats) break;
            Segment(file, line, token == GL_LINE_RESET_TOKEN, at, at + VertexFloats, width, h);
            at += 2 * VertexFloats;
        } else if (token == GL_PASS_THROUGH_TOKEN) {
            if (at == end) break;
            if (*at != width) ClosePolyline(file, line);
            width = *at++;
        } else if (token == GL_POLYGON_TOKEN) {
            // No part of the picture is a polygon (the overlay comes as its
            // texts): skipped, and a cut buffer ends the lines there.
            if (at == end) break;
            const double floats = 1.0 + double(*at) * VertexFloats;
            if (!(floats >= 1.0 && floats <= double(end - at))) break;
            at += int(floats);
        } else if (token == GL_POINT_TOKEN || token == GL_BITMAP_TOKEN ||
                   token == GL_DRAW_PIXEL_TOKEN || token == GL_COPY_PIXEL_TOKEN) {
            if (end - at < VertexFloats) break;
            at += VertexFloats;
        } else {
            break;
        }
    }
    ClosePolyline(file, line);
    for (int i = 0; i < picture.backingCount; i++) Backing(file, picture.backings[i], w, h);
    for (int i = 0; i < picture.textCount; i++) Text(file, picture.texts[i], w, h);
    std::fputs("</svg>\n", file);
    if (std::ferror(file)) {
        if (!errno) errno = EIO;
        return 0;
    }
    return 1;
}
