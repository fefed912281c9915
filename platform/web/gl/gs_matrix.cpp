// The model-view and projection stacks. Matrices are column-major floats as
// GL keeps them; each operation multiplies the current matrix on the right,
// in float, with the products summed in GL's order (row of M times column).
#include "gs_state.h"

#include <cmath>
#include <cstring>

static const float Identity[16] = {1, 0, 0, 0, 0, 1, 0, 0, 0, 0, 1, 0, 0, 0, 0, 1};

void GsMatrixMode(GsState* state, int mode) {
    if (GsRecord(state, GS_OP_MATRIX_MODE, float(mode))) return;
    if (mode == GS_MODELVIEW || mode == GS_PROJECTION) state->matrixMode = mode;
}

float* GsCurrentMatrix(GsState* state) {
    if (state->matrixMode == GS_PROJECTION) return state->projection[state->projectionDepth - 1];
    return state->modelview[state->modelviewDepth - 1];
}

static int* CurrentDepth(GsState* state) {
    return state->matrixMode == GS_PROJECTION ? &state->projectionDepth : &state->modelviewDepth;
}

void GsLoadIdentity(GsState* state) {
    if (GsRecord(state, GS_OP_LOAD_IDENTITY)) return;
    std::memcpy(GsCurrentMatrix(state), Identity, sizeof Identity);
}

void GsPushMatrix(GsState* state) {
    if (GsRecord(state, GS_OP_PUSH)) return;
    int* depth = CurrentDepth(state);
    if (*depth == GS_STACK_DEPTH) return;  // GL_STACK_OVERFLOW
    const float* top = GsCurrentMatrix(state);
    ++*depth;
    std::memcpy(GsCurrentMatrix(state), top, sizeof Identity);
}

void GsPopMatrix(GsState* state) {
    if (GsRecord(state, GS_OP_POP)) return;
    int* depth = CurrentDepth(state);
    if (*depth == 1) return;  // GL_STACK_UNDERFLOW
    --*depth;
}

void GsProductColumn(const float* a, const float* b, int col, float* out) {
    for (int row = 0; row < 4; row++)
        out[row] = a[row] * b[col * 4] + a[4 + row] * b[col * 4 + 1] + a[8 + row] * b[col * 4 + 2] +
                   a[12 + row] * b[col * 4 + 3];
}

void GsMultMatrix(float* m, const float* by) {
    float product[16];
    for (int col = 0; col < 4; col++) GsProductColumn(m, by, col, product + col * 4);
    std::memcpy(m, product, sizeof product);
}

void GsTranslate(GsState* state, float x, float y, float z) {
    if (GsRecord(state, GS_OP_TRANSLATE, x, y, z)) return;
    // Only the last column of M x T differs from M; the other columns would
    // only add zero products, which can flip the sign of a zero or turn an
    // infinity into NaN.
    float* m = GsCurrentMatrix(state);
    for (int row = 0; row < 4; row++) m[12 + row] = m[row] * x + m[4 + row] * y + m[8 + row] * z + m[12 + row];
}

void GsRotate(GsState* state, float angle, float x, float y, float z) {
    if (GsRecord(state, GS_OP_ROTATE, angle, x, y, z)) return;
    const double radians = double(angle) * 3.14159265358979323846 / 180.0;
    const float s = float(std::sin(radians));
    const float c = float(std::cos(radians));
    float r[16];
    std::memcpy(r, Identity, sizeof r);
    // About a coordinate axis the matrix holds exact ones and zeros; the
    // general formula would round x*x*(1-c)+c away from 1.
    if (x == 0.0f && y == 0.0f) {
        if (z == 0.0f) return;
        const float sz = z > 0.0f ? s : -s;
        r[0] = c, r[1] = sz, r[4] = -sz, r[5] = c;
    } else if (y == 0.0f && z == 0.0f) {
        const float sx = x > 0.0f ? s : -s;
        r[5] = c, r[6] = sx, r[9] = -sx, r[10] = c;
    } else if (x == 0.0f && z == 0.0f) {
        const float sy = y > 0.0f ? s : -s;
        r[0] = c, r[2] = -sy, r[8] = sy, r[10] = c;
    } else {
        const float length = std::sqrt(x * x + y * y + z * z);
        x /= length, y /= length, z /= length;
        const float k = 1.0f - c;
        r[0] = x * x * k + c, r[4] = x * y * k - z * s, r[8] = x * z * k + y * s;
        r[1] = y * x * k + z * s, r[5] = y * y * k + c, r[9] = y * z * k - x * s;
        r[2] = x * z * k - y * s, r[6] = y * z * k + x * s, r[10] = z * z * k + c;
    }
    GsMultMatrix(GsCurrentMatrix(state), r);
}

void GsOrtho(GsState* state, double left, double right, double bottom, double top, double zNear,
             double zFar) {
    // GL keeps float matrices: the bounds are taken as floats and the matrix
    // of the glOrtho manual page is formed in float.
    const float l = float(left), r = float(right), b = float(bottom), t = float(top);
    const float n = float(zNear), f = float(zFar);
    if (l == r || b == t || n == f) return;  // GL_INVALID_VALUE
    float m[16] = {};
    m[0] = 2.0f / (r - l);
    m[5] = 2.0f / (t - b);
    m[10] = -2.0f / (f - n);
    m[12] = -(r + l) / (r - l);
    m[13] = -(t + b) / (t - b);
    m[14] = -(f + n) / (f - n);
    m[15] = 1.0f;
    GsMultMatrix(GsCurrentMatrix(state), m);
}

void GsPerspective(GsState* state, double fovy, double aspect, double zNear, double zFar) {
    // GLU forms the matrix in double and multiplies it in as floats.
    const double radians = fovy / 2 * 3.14159265358979323846 / 180;
    const double depth = zFar - zNear;
    const double sine = std::sin(radians);
    if (depth == 0 || sine == 0 || aspect == 0) return;
    const double cotangent = std::cos(radians) / sine;
    float m[16] = {};
    m[0] = float(cotangent / aspect);
    m[5] = float(cotangent);
    m[10] = float(-(zFar + zNear) / depth);
    m[11] = -1.0f;
    m[14] = float(-2 * zNear * zFar / depth);
    GsMultMatrix(GsCurrentMatrix(state), m);
}
