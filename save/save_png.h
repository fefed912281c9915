// The frame just drawn as a PNG: read from the back buffer before it is
// presented, rows turned top-down.
#pragma once

#include <cstddef>
#include <cstdio>

// The RGB pixels of the width x height frame in the back buffer, top row
// first, in a new malloc block; null when there is no memory.
unsigned char* ReadFrame(int width, int height);
// Encode the top-down RGB pixels as PNG into file; 1, or 0 with errno set.
int WritePng(std::FILE* file, const unsigned char* pixels, int width, int height);

// A tEXt chunk: a Latin-1 keyword of 1 to 79 characters, and its text.
struct PngText {
    const char* keyword;
    const char* text;
};
// The same PNG with the text chunks right after its header.
int WritePngWithText(std::FILE* file, const unsigned char* pixels, int width, int height,
                     const PngText* texts, int textCount);

// A PNG's start: the signature, the header of width x height 8-bit RGB and a
// tEXt chunk per text; 1, or 0 with errno set (EINVAL for a keyword of no or
// over 79 characters).
int WritePngHead(std::FILE* file, int width, int height, const PngText* texts, int textCount);
// One chunk: length, type, the head and body bytes as its data (either may be
// empty), and the CRC of type and data; 1, or 0 with errno set.
int WritePngChunk(std::FILE* file, const char* type, const void* head, size_t headSize,
                  const void* body, size_t bodySize);
// The width x height RGB rows at pixels, stride bytes apart, filtered and
// deflated as the PNG save does (a zlib stream, the data of an image chunk), in
// a new malloc block of *size bytes; null when there is no memory.
unsigned char* DeflateRows(const unsigned char* pixels, int stride, int width, int height,
                           size_t* size);
