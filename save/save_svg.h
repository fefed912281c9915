// The scene as SVG: the lines of a GL_3D_COLOR feedback buffer, in window
// coordinates, as polylines with their colour and width, and the overlay's
// captions as text at their cells, over their backings.
#pragma once

#include <cstdio>

// One caption as the overlay prints it: cell, glyph set, colour, and its own
// copy of the text (the grid is 72 cells wide; anything longer is cut).
struct SvgText {
    int column, row, set;
    float red, green, blue;
    char text[96];
};

// A dark backing behind cells of a row, under the texts (the explore panel's).
struct SvgBacking {
    int column, row, cells;
};

struct SvgPicture {
    const float* feedback;  // GL_3D_COLOR tokens; GL_PASS_THROUGH_TOKEN carries a line width
    int count;              // floats in feedback
    int width, height;      // the window's client size
    const SvgText* texts;
    int textCount;
    const SvgBacking* backings;
    int backingCount;
};

// A caption printed at its cell with its set and colour (red, green, blue),
// the text copied in at once: the printer's buffer may change right after.
SvgText MakeSvgText(int column, int row, int set, const float colour[3], const char* text);

// Write the picture as an SVG document; 1, or 0 with errno set.
int WriteSvg(std::FILE* file, const SvgPicture& picture);
// The same with a <title> and a <desc> (each left out when null).
int WriteDescribedSvg(std::FILE* file, const SvgPicture& picture, const char* title,
                      const char* description);
