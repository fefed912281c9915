// Immediate mode: glBegin/glEnd vertices are transformed to clip space on the
// CPU and appended to the batch as WebGL lines or triangles; lines wider than
// one pixel are expanded into quads here.
#include "gs_state.h"

#include <cmath>
#include <cstring>
#include <initializer_list>

void GsReset(GsState* state, int viewportWidth, int viewportHeight) {
    *state = GsState{};
    state->modelviewDepth = 1;
    state->projectionDepth = 1;
    state->matrixMode = GS_MODELVIEW;
    GsLoadIdentity(state);
    state->matrixMode = GS_PROJECTION;
    GsLoadIdentity(state);
    state->matrixMode = GS_MODELVIEW;
    state->color[0] = state->color[1] = state->color[2] = state->color[3] = 1.0f;
    state->lineWidth = 1.0f;
    state->shadeModel = GS_SMOOTH;
    state->renderMode = GS_RENDER;
    state->drawState.blendSource = 1;  // GL_ONE; the destination's GL_ZERO is 0
    state->viewport[2] = viewportWidth;
    state->viewport[3] = viewportHeight;
}

void GsColor(GsState* state, float r, float g, float b) {
    if (GsRecord(state, GS_OP_COLOR, r, g, b)) return;
    state->color[0] = r, state->color[1] = g, state->color[2] = b, state->color[3] = 1.0f;
}

void GsTexCoord(GsState* state, float s, float t) {
    if (GsRecord(state, GS_OP_TEXCOORD, s, t)) return;
    state->texCoord[0] = s, state->texCoord[1] = t;
}

void GsLineWidth(GsState* state, float width) {
    if (GsRecord(state, GS_OP_LINE_WIDTH, width)) return;
    if (width > 0.0f) state->lineWidth = width;  // GL_INVALID_VALUE otherwise
}

void GsShadeModel(GsState* state, int mode) {
    if (mode == GS_FLAT || mode == GS_SMOOTH) state->shadeModel = mode;
}

void GsViewport(GsState* state, int x, int y, int width, int height) {
    if (width < 0 || height < 0) return;
    state->viewport[0] = x, state->viewport[1] = y;
    state->viewport[2] = width, state->viewport[3] = height;
}

void GsClearBatch(GsState* state) {
    state->batch.clear();
    state->draws.clear();
}

void GsBegin(GsState* state, int mode) {
    if (GsRecord(state, GS_OP_BEGIN, float(mode))) return;
    if (state->primitive) return;  // GL_INVALID_OPERATION
    state->primitive = mode;
    state->primitiveVertices.clear();
    // GL allows no matrix change inside glBegin/glEnd: one product serves
    // every vertex. P x MV in float, as a GL that folds the two matrices.
    // Columns whose inputs are bit for bit those of the last product are kept:
    // between two glyphs of a line only the translation column moves.
    const float* p = state->projection[state->projectionDepth - 1];
    const float* mv = state->modelview[state->modelviewDepth - 1];
    const bool sameP = std::memcmp(p, state->productOf[0], sizeof state->productOf[0]) == 0;
    for (int col = 0; col < 4; col++) {
        if (sameP && std::memcmp(mv + col * 4, state->productOf[1] + col * 4, 4 * sizeof(float)) == 0)
            continue;
        GsProductColumn(p, mv, col, state->modelViewProjection + col * 4);
        std::memcpy(state->productOf[1] + col * 4, mv + col * 4, 4 * sizeof(float));
    }
    std::memcpy(state->productOf[0], p, sizeof state->productOf[0]);
}

void GsVertex3(GsState* state, float x, float y, float z) {
    if (GsRecord(state, GS_OP_VERTEX, x, y, z)) return;
    if (!state->primitive) return;
    const float* m = state->modelViewProjection;
    GsVertex v;
    v.x = m[0] * x + m[4] * y + m[8] * z + m[12];
    v.y = m[1] * x + m[5] * y + m[9] * z + m[13];
    v.z = m[2] * x + m[6] * y + m[10] * z + m[14];
    v.w = m[3] * x + m[7] * y + m[11] * z + m[15];
    v.r = state->color[0], v.g = state->color[1], v.b = state->color[2], v.a = state->color[3];
    v.s = state->texCoord[0], v.t = state->texCoord[1];
    state->primitiveVertices.push_back(v);
}

static void Recolour(GsVertex* vertices, int count, const GsVertex& provoking) {
    for (int i = 0; i < count; i++) {
        vertices[i].r = provoking.r, vertices[i].g = provoking.g;
        vertices[i].b = provoking.b, vertices[i].a = provoking.a;
    }
}

static GsVertex Mix(const GsVertex& a, const GsVertex& b, float t) {
    GsVertex v;
    const float* pa = &a.x;
    const float* pb = &b.x;
    float* pv = &v.x;
    for (int i = 0; i < 10; i++) pv[i] = pa[i] + (pb[i] - pa[i]) * t;
    return v;
}

void GsWideLine(const GsState* state, GsVertex a, GsVertex b, float width,
                GsArray<GsVertex>* out) {
    // Clip against the near plane (z >= -w) so that the division below is safe;
    // the other planes are left to WebGL's clipping of the triangles.
    const float da = a.z + a.w, db = b.z + b.w;
    if (da < 0.0f && db < 0.0f) return;
    if (da < 0.0f) a = Mix(a, b, da / (da - db));
    if (db < 0.0f) b = Mix(b, a, db / (db - da));
    const GsVertex ends[2] = {a, b};
    float ndc[2][3];
    for (int i = 0; i < 2; i++) {
        ndc[i][0] = ends[i].x / ends[i].w;
        ndc[i][1] = ends[i].y / ends[i].w;
        ndc[i][2] = ends[i].z / ends[i].w;
    }
    // GL draws a wide aliased line as width pixels across its minor axis:
    // vertical runs for an x-major line, horizontal ones otherwise.
    const float viewWidth = float(state->viewport[2]), viewHeight = float(state->viewport[3]);
    const float dx = (ndc[1][0] - ndc[0][0]) * viewWidth;
    const float dy = (ndc[1][1] - ndc[0][1]) * viewHeight;
    float offsetX = 0.0f, offsetY = 0.0f;
    if (std::fabs(dx) >= std::fabs(dy))
        offsetY = width / viewHeight;  // width/2 pixels, in units of 2/height
    else
        offsetX = width / viewWidth;
    GsVertex corner[4];
    const float side[4] = {1.0f, -1.0f, -1.0f, 1.0f};
    for (int i = 0; i < 4; i++) {
        const int end = i < 2 ? 0 : 1;
        corner[i] = ends[end];
        corner[i].x = ndc[end][0] + side[i] * offsetX;
        corner[i].y = ndc[end][1] + side[i] * offsetY;
        corner[i].z = ndc[end][2];
        corner[i].w = 1.0f;
    }
    const int order[6] = {0, 1, 2, 0, 2, 3};
    for (int i : order) out->push_back(corner[i]);
}

void GsFeedbackBuffer(GsState* state, int size, int type, float* buffer) {
    if (state->renderMode == GS_FEEDBACK || size < 0 || type != GS_3D_COLOR) return;
    state->feedback = buffer;
    state->feedbackSize = size;
}

int GsRenderMode(GsState* state, int mode) {
    if (mode != GS_RENDER && mode != GS_FEEDBACK) return 0;
    int result = 0;
    if (state->renderMode == GS_FEEDBACK)
        result = state->feedbackCount > state->feedbackSize ? -1 : state->feedbackCount;
    state->renderMode = mode;
    state->feedbackCount = 0;
    state->lineReset = 1;
    return result;
}

static void Feed(GsState* state, float value) {
    if (state->feedbackCount < state->feedbackSize) state->feedback[state->feedbackCount] = value;
    state->feedbackCount++;
}

void GsPassThrough(GsState* state, float token) {
    if (state->renderMode != GS_FEEDBACK) return;
    Feed(state, float(GS_PASS_THROUGH_TOKEN));
    Feed(state, token);
}

// A clip-space vertex in window coordinates, with its colour.
static void FeedVertex(GsState* state, const GsVertex& v) {
    const int* view = state->viewport;
    Feed(state, float(view[0]) + (v.x / v.w + 1.0f) * 0.5f * float(view[2]));
    Feed(state, float(view[1]) + (v.y / v.w + 1.0f) * 0.5f * float(view[3]));
    Feed(state, (v.z / v.w + 1.0f) * 0.5f);
    Feed(state, v.r), Feed(state, v.g), Feed(state, v.b), Feed(state, v.a);
}

// The segment clipped against the six planes -w <= x, y, z <= w (Liang-Barsky);
// a new strip starts with a reset token, and so does a segment after a cut.
static void FeedSegment(GsState* state, GsVertex a, GsVertex b) {
    float enter = 0.0f, leave = 1.0f;
    for (int axis = 0; axis < 3; axis++) {
        const float pa = (&a.x)[axis], pb = (&b.x)[axis];
        for (float sign : {1.0f, -1.0f}) {
            const float da = a.w - sign * pa, db = b.w - sign * pb;  // >= 0 inside
            if (da < 0.0f && db < 0.0f) {
                state->lineReset = 1;
                return;
            }
            if (da < 0.0f) enter = std::fmax(enter, da / (da - db));
            if (db < 0.0f) leave = std::fmin(leave, da / (da - db));
        }
    }
    if (enter > leave) {
        state->lineReset = 1;
        return;
    }
    const GsVertex from = enter > 0.0f ? Mix(a, b, enter) : a;
    const GsVertex to = leave < 1.0f ? Mix(a, b, leave) : b;
    Feed(state, float(state->lineReset || enter > 0.0f ? GS_LINE_RESET_TOKEN : GS_LINE_TOKEN));
    FeedVertex(state, from);
    FeedVertex(state, to);
    state->lineReset = leave < 1.0f;
}

// The texture only counts with texturing on.
static bool SameState(const GsDrawState& a, const GsDrawState& b) {
    return a.texturing == b.texturing && a.depthTest == b.depthTest && a.blending == b.blending &&
           a.blendSource == b.blendSource && a.blendDestination == b.blendDestination &&
           (!a.texturing || a.texture == b.texture);
}

// The draw that `count` more vertices of this kind join: the last one when it
// is of the same kind and state, else a new one.
static void JoinDraw(GsState* state, GsDrawKind kind, int first, int count) {
    if (state->draws.empty() || state->draws.back().kind != kind ||
        !SameState(state->draws.back().under, state->drawState))
        state->draws.push_back(GsDraw{kind, first, 0, state->drawState});
    state->draws.back().count += count;
}

// Room for `count` more batch vertices, drawn under the current state.
static GsVertex* Append(GsState* state, GsDrawKind kind, int count) {
    const int first = int(state->batch.size());
    JoinDraw(state, kind, first, count);
    state->batch.resize(size_t(first) + size_t(count));
    return state->batch.data() + first;
}

// Line segment a-b in feedback, or wider than one pixel (b provokes); thin
// lines in render mode take AppendSegments.
static void EmitSegment(GsState* state, GsVertex a, GsVertex b) {
    if (state->shadeModel == GS_FLAT) a.r = b.r, a.g = b.g, a.b = b.b, a.a = b.a;
    if (state->renderMode == GS_FEEDBACK) {
        FeedSegment(state, a, b);
        return;
    }
    const float width = std::floor(state->lineWidth + 0.5f);  // GL rounds aliased widths
    // Straight into the batch: no scratch array per segment.
    const int first = int(state->batch.size());
    GsWideLine(state, a, b, width, &state->batch);
    const int count = int(state->batch.size()) - first;
    if (count) JoinDraw(state, GS_DRAW_TRIANGLES, first, count);
}

// Thin lines in render mode, the common case, go straight into the batch:
// `pairs` segments, the i-th from v[i * step] to the vertex after it, whose
// second vertex provokes the colour under flat shading.
static void AppendSegments(GsState* state, const GsVertex* v, int pairs, int step) {
    GsVertex* out = Append(state, GS_DRAW_LINES, 2 * pairs);
    const bool flat = state->shadeModel == GS_FLAT;
    for (int i = 0; i < pairs; i++, v += step, out += 2) {
        out[0] = v[0];
        out[1] = v[1];
        if (flat) out[0].r = v[1].r, out[0].g = v[1].g, out[0].b = v[1].b, out[0].a = v[1].a;
    }
}

void GsEnd(GsState* state) {
    if (GsRecord(state, GS_OP_END)) return;
    if (!state->primitive) return;  // GL_INVALID_OPERATION
    GsArray<GsVertex>& v = state->primitiveVertices;
    // A loop is the strip that comes back to its first vertex.
    if (state->primitive == GS_LINE_LOOP && v.size() >= 2) v.push_back(v[0]);
    const int count = int(v.size());
    // GL rounds aliased widths to the nearest integer.
    const bool thin = state->renderMode == GS_RENDER && std::floor(state->lineWidth + 0.5f) <= 1.0f;
    if (state->primitive == GS_LINES) {
        if (thin && count >= 2) {
            AppendSegments(state, v.data(), count / 2, 2);
        } else {
            for (int i = 0; i + 1 < count; i += 2) {
                state->lineReset = 1;
                EmitSegment(state, v[i], v[i + 1]);
            }
        }
    } else if (state->primitive == GS_LINE_STRIP || state->primitive == GS_LINE_LOOP) {
        if (thin && count >= 2) {
            AppendSegments(state, v.data(), count - 1, 1);
        } else {
            state->lineReset = 1;
            for (int i = 0; i + 1 < count; i++) EmitSegment(state, v[i], v[i + 1]);
        }
    } else if (state->primitive == GS_QUADS && state->renderMode == GS_RENDER && count >= 4) {
        const bool flat = state->shadeModel == GS_FLAT;
        GsVertex* out = Append(state, GS_DRAW_TRIANGLES, 6 * (count / 4));
        for (int i = 0; i + 3 < count; i += 4, out += 6) {
            out[0] = v[i], out[1] = v[i + 1], out[2] = v[i + 2];
            out[3] = v[i], out[4] = v[i + 2], out[5] = v[i + 3];
            if (flat) Recolour(out, 6, v[i + 3]);
        }
    }
    state->primitive = 0;
    v.clear();
}
