// Capture of the libm calls a generator makes (function, argument, and how
// many vertices came before), from which its floor loop is built. The bench
// is linked with --wrap for sin, cos, tan, acos and sincos, so the generators
// and the floor loops pass through the same wrappers.
#pragma once

#include <cstdint>
#include <vector>

enum LibmKind : char { LIBM_SIN = 's', LIBM_COS = 'c', LIBM_TAN = 't', LIBM_ACOS = 'a', LIBM_SINCOS = 'S' };

struct LibmCall {
    LibmKind kind;
    double argument;
    uint64_t verticesBefore;
};

// Record every libm call into calls while non-null.
extern std::vector<LibmCall>* LibmCapture;
