// The frame just drawn as a PNG: read from the back buffer before it is
// presented, rows turned top-down.
#pragma once

#include <cstdio>

// The RGB pixels of the width x height frame in the back buffer, top row
// first, in a new malloc block; null when there is no memory.
unsigned char* ReadFrame(int width, int height);
// Encode the top-down RGB pixels as PNG into file; 1, or 0 with errno set.
int WritePng(std::FILE* file, const unsigned char* pixels, int width, int height);
