// The BMP decoder without any I/O: the bytes of a file in, an RgbImage or the
// reason for refusing them out. PlatformLoadBmp (bmp.cpp) reads the file and
// turns each reason into its message box.
#pragma once

#include "platform/platform.h"

#include <cstddef>

enum BmpResult {
    BMP_DECODED = 0,
    BMP_CANNOT_OPEN,       // no bytes at all (an empty file)
    BMP_UNKNOWN_FORMAT,    // not "BM", or the information header is not 12 or 40 bytes long
    BMP_OUT_OF_MEMORY,     // the decoded image would be too large, or malloc failed
    BMP_CONVERSION_ERROR,  // headers or pixels that describe no image we can convert
};

// Images whose RGB pixels would need more bytes than this are refused before
// anything is allocated.
const size_t BmpMaxImageBytes = size_t(1) << 28;

// Decode size bytes. On BMP_DECODED *image is a new malloc'd record with
// malloc'd pixels (bottom row first); otherwise *image is null.
BmpResult DecodeBmp(const unsigned char* data, size_t size, RgbImage** image);
