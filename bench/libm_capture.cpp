// The --wrap targets for the libm functions the generators use: record the
// call while a capture is on, then go to the real function. Both the
// generators and their floors take this path, so its cost falls on both sides.
#include "libm_capture.h"

#include "gl_sink.h"

std::vector<LibmCall>* LibmCapture;

static void Note(LibmKind kind, double x) {
    if (LibmCapture) LibmCapture->push_back({kind, x, GlSinkVertices});
}

extern "C" {
double __real_sin(double);
double __real_cos(double);
double __real_tan(double);
double __real_acos(double);
void __real_sincos(double, double*, double*);

double __wrap_sin(double x) {
    Note(LIBM_SIN, x);
    return __real_sin(x);
}
double __wrap_cos(double x) {
    Note(LIBM_COS, x);
    return __real_cos(x);
}
double __wrap_tan(double x) {
    Note(LIBM_TAN, x);
    return __real_tan(x);
}
double __wrap_acos(double x) {
    Note(LIBM_ACOS, x);
    return __real_acos(x);
}
void __wrap_sincos(double x, double* s, double* c) {
    Note(LIBM_SINCOS, x);
    __real_sincos(x, s, c);
}
}  // extern "C"
