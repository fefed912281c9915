// What the strip loops share out of line: trace mode's state, which the
// frame sets, and what every cut strip shares: where it stops, its record for
// the readout and the mark of its point.
#include "curves/curve_common.h"

#include "curves/curve_trace.h"

CurveTrace CurveTracing = {0, 0.0};
TracedStrip TracedStrips[MaxTracedStrips];
int32_t TracedStripCount = 0;

int64_t LastVertexAtProgress(int32_t n, double progress) {
    if (progress >= 1.0) return n;
    const float nf = static_cast<float>(n);
    int64_t k = progress > 0.0 ? static_cast<int64_t>(progress * n) : 0;
    if (k > n) k = n;
    // The guess from the product can be one off either way of i / n_f.
    while (k < n && VertexFraction(k + 1, nf) <= progress) k++;
    while (k > 0 && VertexFraction(k, nf) > progress) k--;
    return k;
}

// Half the size of the drawing point's cross and of a fixed point's diamond,
// in scene units: seen at the start camera and when flying close.
static const float MarkHalfSize = 0.06f;

TracedPoint EndTracedStrip(float x, float y, double parameter) {
    if (TracedStripCount < MaxTracedStrips) TracedStrips[TracedStripCount++] = {x, y, parameter};
    MechanismColour();
    glBegin(GL_LINES);
    EmitSegment(x - MarkHalfSize, y, x + MarkHalfSize, y);
    EmitSegment(x, y - MarkHalfSize, x, y + MarkHalfSize);
    glEnd();
    CurveColourWhite();
    return {1, x, y, parameter};
}

void MarkFixedPoint(float x, float y) {
    glBegin(GL_LINE_LOOP);
    EmitPoint(x + MarkHalfSize, y);
    EmitPoint(x, y + MarkHalfSize);
    EmitPoint(x - MarkHalfSize, y);
    EmitPoint(x, y - MarkHalfSize);
    glEnd();
}
