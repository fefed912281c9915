// The GL of the generator benchmarks: the entry points the curve generators
// call, defined to consume their values and nothing else.
#pragma once

#include <cstdint>

// Vertices handed to glVertex3fv so far; the libm capture reads it to place
// each call before its vertex.
extern uint64_t GlSinkVertices;
