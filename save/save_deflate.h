// The zlib stream of a PNG's rows, byte for byte as stb_image_write's own
// compressor makes it, but refused when memory runs out: stb's grows its
// buffers without looking at what realloc gave, and writes past them.
#pragma once

// The length bytes at data deflated at quality (stb's: the places a hash keeps
// are twice it, at least 10), in a new malloc block of *outLength bytes; null
// when there is no memory.
unsigned char* DeflateAsStb(const unsigned char* data, int length, int* outLength, int quality);
