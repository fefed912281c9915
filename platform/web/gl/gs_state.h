// The portable state machine of the OpenGL 1.1 subset: matrix stacks,
// immediate-mode vertices turned into a batch of WebGL-ready draws (lines,
// triangles), display lists and the enables. It knows no WebGL: the entry
// points (gl_entry.cpp) feed it and hand its batch to WebGL (webgl_draw.cpp).
//
// What it emulates and what it cannot do:
// - Primitives: GL_LINES, GL_LINE_STRIP, GL_LINE_LOOP (a strip back to its
//   first vertex, which provokes the closing segment), GL_QUADS; any other
//   mode draws nothing.
// - Vertices are transformed on the CPU in float, clip = (P x MV) x v, so the
//   batch holds clip coordinates and the arithmetic is the one tested here.
// - Lines wider than one pixel (width rounded to the nearest integer, as GL
//   does without antialiasing) become two triangles in window space, offset
//   by width/2 along the minor axis, as GL rasterises wide aliased lines; they
//   are clipped against the near plane first and drawn with w = 1.
// - Flat shading gives every vertex of a primitive the colour of GL's
//   provoking vertex (a segment's last vertex, a quad's fourth).
// - Display lists record vertex, colour, texture-coordinate, matrix and
//   begin/end calls; other calls made while a list is compiled act at once.
// - Feedback (GL_FEEDBACK, type GL_3D_COLOR only): line segments clipped in
//   clip space, mapped to window coordinates and written as GL's line and
//   reset tokens, with pass-through tokens; nothing is drawn meanwhile.
//   Polygons (the glyph squares) are not reported.
// - Errors are not reported: a call GL would reject (stack overflow or
//   underflow, glEnd without glBegin, an empty range) has no effect.
#pragma once

#include "gs_array.h"

enum {
    GS_LINES = 0x0001,
    GS_LINE_LOOP = 0x0002,
    GS_LINE_STRIP = 0x0003,
    GS_QUADS = 0x0007,
    GS_MODELVIEW = 0x1700,
    GS_PROJECTION = 0x1701,
    GS_FLAT = 0x1D00,
    GS_SMOOTH = 0x1D01,
    GS_BYTE = 0x1400,
    GS_UNSIGNED_BYTE = 0x1401,
    GS_STACK_DEPTH = 32,
    GS_RENDER = 0x1C00,
    GS_FEEDBACK = 0x1C01,
    GS_3D_COLOR = 0x0602,
    GS_PASS_THROUGH_TOKEN = 0x0700,
    GS_LINE_TOKEN = 0x0702,
    GS_LINE_RESET_TOKEN = 0x0707,
};

// One vertex as WebGL draws it: clip position, colour, texture coordinate.
struct GsVertex {
    float x, y, z, w;
    float r, g, b, a;
    float s, t;
};

// The state WebGL draws under: the enables, and the blend function and the
// WebGL texture object, which only the WebGL side gives meaning to.
struct GsDrawState {
    int texturing, depthTest, blending;
    unsigned blendSource, blendDestination;
    unsigned texture;
};

// A run of batch vertices drawn with one WebGL call, under one state. The
// whole batch is uploaded at once; its draws follow in order.
enum GsDrawKind { GS_DRAW_LINES, GS_DRAW_TRIANGLES };
struct GsDraw {
    GsDrawKind kind;
    int first;
    int count;
    GsDrawState under;
};

// A call recorded in a display list.
enum GsOpCode {
    GS_OP_BEGIN, GS_OP_END, GS_OP_VERTEX, GS_OP_COLOR, GS_OP_TEXCOORD, GS_OP_TRANSLATE,
    GS_OP_ROTATE, GS_OP_PUSH, GS_OP_POP, GS_OP_LOAD_IDENTITY, GS_OP_MATRIX_MODE,
    GS_OP_LINE_WIDTH,
};
struct GsOp {
    GsOpCode code;
    float a[4];
};
struct GsListRange {
    int first, count;
};
struct GsList {
    unsigned name;
    GsArray<GsOp> ops;
};

struct GsState {
    float modelview[GS_STACK_DEPTH][16];  // column-major, [depth - 1] is the top
    int modelviewDepth;
    float projection[GS_STACK_DEPTH][16];
    int projectionDepth;
    int matrixMode;

    float color[4];
    float texCoord[2];
    float lineWidth;
    int shadeModel;
    int viewport[4];
    GsDrawState drawState;  // GL's current one; each new draw is made under it

    int primitive;  // the mode of the open glBegin, 0 outside one
    float modelViewProjection[16];  // P x MV, taken at glBegin
    float productOf[2][16];         // the P and MV it was formed from
    GsArray<GsVertex> primitiveVertices;
    GsArray<GsVertex> batch;
    GsArray<GsDraw> draws;

    int renderMode;          // GS_RENDER or GS_FEEDBACK
    float* feedback;         // the buffer glFeedbackBuffer gave
    int feedbackSize;        // its length in floats
    int feedbackCount;       // floats written (or wanted, past the end) since feedback began
    int lineReset;           // the next segment starts a new strip

    GsArray<GsList> lists;  // every name handed out, in order of name; empty until defined
    // The same lists packed in one array for calling (a frame calls a list
    // per glyph), made again after a change: list n is listOps[first, first
    // + count) of listRanges[n], for names up to MaxPackedName.
    GsArray<GsOp> listOps;
    GsArray<GsListRange> listRanges;
    int listsPacked;
    unsigned compilingList;                       // 0 when no list is being compiled
    GsArray<GsOp> compiled;
    unsigned listBase;
    int callDepth;
};

// GL's initial state: identity matrices, white, texture coordinate (0, 0),
// width 1, smooth shading, nothing enabled, blending (GL_ONE, GL_ZERO), no
// texture, the given viewport.
void GsReset(GsState* state, int viewportWidth, int viewportHeight);

// Matrices (gs_matrix.cpp). The current one is the top of the stack that
// GsMatrixMode chose; products are in float as OpenGL defines them.
void GsMatrixMode(GsState* state, int mode);
float* GsCurrentMatrix(GsState* state);
void GsLoadIdentity(GsState* state);
void GsPushMatrix(GsState* state);
void GsPopMatrix(GsState* state);
void GsMultMatrix(float* m, const float* by);  // m = m x by
// Column `col` of a x b, into out (4 floats), in the products' order of GsMultMatrix.
void GsProductColumn(const float* a, const float* b, int col, float* out);
void GsTranslate(GsState* state, float x, float y, float z);
void GsRotate(GsState* state, float angle, float x, float y, float z);
void GsOrtho(GsState* state, double left, double right, double bottom, double top, double zNear,
             double zFar);
void GsPerspective(GsState* state, double fovy, double aspect, double zNear, double zFar);

// Immediate mode (gs_vertices.cpp): the vertices of a glBegin/glEnd pair
// become draws in the batch at GsEnd.
void GsBegin(GsState* state, int mode);
void GsVertex3(GsState* state, float x, float y, float z);
void GsColor(GsState* state, float r, float g, float b);
void GsTexCoord(GsState* state, float s, float t);
void GsEnd(GsState* state);
void GsLineWidth(GsState* state, float width);
void GsShadeModel(GsState* state, int mode);
void GsViewport(GsState* state, int x, int y, int width, int height);
void GsClearBatch(GsState* state);
// The segment a-b as two triangles `width` pixels wide, appended to out
// (nothing when it lies behind the near plane).
void GsWideLine(const GsState* state, GsVertex a, GsVertex b, float width,
                GsArray<GsVertex>* out);

// Feedback (gs_vertices.cpp). GsRenderMode returns what glRenderMode does:
// the floats written when leaving feedback, -1 when they did not fit, else 0.
void GsFeedbackBuffer(GsState* state, int size, int type, float* buffer);
int GsRenderMode(GsState* state, int mode);
void GsPassThrough(GsState* state, float token);

// Display lists (gs_lists.cpp).
unsigned GsGenLists(GsState* state, int range);
void GsNewList(GsState* state, unsigned list);
void GsEndList(GsState* state);
void GsDeleteLists(GsState* state, unsigned list, int range);
void GsListBase(GsState* state, unsigned base);
void GsCallLists(GsState* state, int n, int type, const void* lists);
int GsRecordCall(GsState* state, GsOpCode code, float a0, float a1, float a2, float a3);
// 1 when the call must be recorded into the list being compiled instead of
// run (inline: every vertex asks).
inline int GsRecord(GsState* state, GsOpCode code, float a0 = 0, float a1 = 0, float a2 = 0,
                    float a3 = 0) {
    return state->compilingList && GsRecordCall(state, code, a0, a1, a2, a3);
}
