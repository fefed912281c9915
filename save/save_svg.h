// The scene as SVG: the lines of a GL_3D_COLOR feedback buffer, in window
// coordinates, as polylines with their colour and width, and the overlay's
// captions as text at their cells, over their backings.
#pragma once

#include <cstdio>

// One caption as the overlay prints it: cell, glyph set, colour.
struct SvgText {
    int column, row, set;
    float red, green, blue;
    const char* text;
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

// Write the picture as an SVG document; 1, or 0 with errno set.
int WriteSvg(std::FILE* file, const SvgPicture& picture);
// The same with a <title> and a <desc> (each left out when null).
int WriteDescribedSvg(std::FILE* file, const SvgPicture& picture, const char* title,
                      const char* description);
