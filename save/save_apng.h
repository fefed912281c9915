// An animated PNG written a frame at a time into a file: only the previous
// frame is kept, so memory does not grow with the number of frames. One
// animation at a time.
#pragma once

#include <cstdio>

#include <cstdint>

struct PngText;

// The most bytes such an animation can take (every frame changed in every
// pixel, past compressing), for OpenPictureFile's bound.
uint64_t LargestApng(int width, int height, int frameCount, const PngText* texts, int textCount);

// Start an animation of frameCount frames of width x height into file, each
// shown delayNumerator / delayDenominator seconds (both at most 65535), looping
// for ever, with the text chunks after the header; 1, or 0 with errno set
// (EINVAL for sizes out of range or a frame over 2^28 bytes, ENOMEM when the
// previous frame has no room).
int BeginApng(std::FILE* file, int width, int height, int frameCount, int delayNumerator,
              int delayDenominator, const PngText* texts, int textCount);
// Write the next frame, a malloc block of top-down RGB pixels as ReadFrame
// gives it, taken over and freed: the first as the ordinary PNG image, each
// later one as the rectangle that changed; 1, or 0 with errno set (EINVAL past
// the frame count).
int AddApngFrame(unsigned char* pixels);
// After the last frame: the end chunk, and the encoder's memory freed; 1, or 0
// with errno set (EINVAL when frames are missing).
int FinishApng();
// Free the encoder's memory without finishing (a cancelled or failed save).
void DropApng();
