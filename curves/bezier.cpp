// Bezier generator: binomial coefficients and Bernstein weights in two heap
// scratch arrays taken and released by every call.
#include "curves/bezier.h"

#include "curves/curve_common.h"

#include <cstdlib>

__extension__ typedef unsigned __int128 BinomialInt;

static int32_t Factorial(int32_t k) {
    int32_t product = 1;
    for (; k > 1; k--) product *= k;
    return product;
}

// Up to 13 points the 32-bit factorials stay below 2^31 and give the
// coefficients exactly. Beyond that they overflow, so Pascal's rule in 128-bit
// integers takes over: exact for every degree whose coefficients fit a float.
static void FillCoefficients(float* C, int32_t n) {
    if (n <= 12) {
        for (int32_t i = 0; i <= n; i++)
            C[i] = static_cast<float>(Factorial(n) / (Factorial(i) * Factorial(n - i)));
        return;
    }
    BinomialInt row[BezierMaxPoints] = {1};
    for (int32_t k = 1; k <= n; k++)
        for (int32_t j = k; j > 0; j--) row[j] += row[j - 1];
    for (int32_t i = 0; i <= n; i++) C[i] = static_cast<float>(row[i]);
}

// Weights of parameter t; each power is rebuilt by repeated multiplication.
static void FillWeights(float* W, const float* C, int32_t n, float t) {
    const double u = 1.0 - t;
    for (int32_t j = 0; j <= n; j++) {
        double tPower = 1.0;
        for (int32_t k = 0; k < j; k++) tPower *= t;
        double uPower = 1.0;
        for (int32_t k = 0; k < n - j; k++) uPower *= u;
        W[j] = static_cast<float>((uPower * C[j]) * tPower);
    }
}

struct BezierVertex {
    float v[3];
};

// The curve's vertex at t, from the weights of t. The sums are locals, so
// that nothing the loop writes can be one of the arrays it reads.
static BezierVertex BezierAt(const float* points, float* W, const float* C, int32_t n, float t) {
    FillWeights(W, C, n, t);
    // The running sums are rounded to float after every term.
    float x = 0.0f, y = 0.0f, z = 0.0f;
    for (int32_t k = 0; k <= n; k++) {
        const float* P = points + 3 * k;
        x = static_cast<float>(x + static_cast<double>(P[0]) * W[k]);
        y = static_cast<float>(y + static_cast<double>(P[1]) * W[k]);
        z = static_cast<float>(z + static_cast<double>(W[k]) * P[2]);
    }
    return {{x, y, z}};
}

// De Casteljau's construction at t: each level's points divide the legs of
// the level above (the control points are level 0) at t, down to the one
// point of the curve. Every level between is drawn joined, the last of them
// through that point, which divides its one leg. Two control points have no
// level between: their construction is the point alone.
static void DrawDeCasteljau(const float* points, int32_t n, float t) {
    double level[BezierMaxPoints][3];
    for (int32_t k = 0; k <= n; k++)
        for (int c = 0; c < 3; c++) level[k][c] = points[3 * k + c];
    const double u = 1.0 - t;
    MechanismColour();
    for (int32_t size = n; size >= 2; size--) {
        for (int32_t k = 0; k < size; k++)
            for (int c = 0; c < 3; c++) level[k][c] = u * level[k][c] + t * level[k + 1][c];
        glBegin(GL_LINE_STRIP);
        for (int32_t k = 0; k < size; k++) {
            if (size == 2 && k == 1) {
                // The point of the curve, on the last leg.
                const double onLeg[3] = {u * level[0][0] + t * level[1][0], u * level[0][1] + t * level[1][1],
                                         u * level[0][2] + t * level[1][2]};
                const float vertex[3] = {static_cast<float>(onLeg[0]), static_cast<float>(onLeg[1]),
                                         static_cast<float>(onLeg[2])};
                glVertex3fv(vertex);
            }
            const float vertex[3] = {static_cast<float>(level[k][0]), static_cast<float>(level[k][1]),
                                     static_cast<float>(level[k][2])};
            glVertex3fv(vertex);
        }
        glEnd();
    }
    CurveColourWhite();
}

void DrawBezier(int32_t pointCount, const float* points, int32_t stepCount) {
    if (pointCount < 2 || pointCount > BezierMaxPoints) return;
    const int32_t n = pointCount - 1;
    const NormalisedSteps steps = NormaliseSteps(stepCount);
    float* C = static_cast<float*>(std::malloc(sizeof(float) * pointCount));
    float* W = static_cast<float*>(std::malloc(sizeof(float) * pointCount));
    if (!C || !W) {
        // Without scratch memory there is nothing to draw with.
        std::free(C);
        std::free(W);
        return;
    }
    FillCoefficients(C, n);
    // Trace mode keeps the vertices up to the progress, evenly in t.
    const bool traced = CutsStrip(steps);
    const double progress = CurveTracing.progress < 0.0 ? 0.0 : CurveTracing.progress;
    const int64_t last = traced ? LastVertexAtProgress(steps.n, progress) : steps.n;
    const float S = static_cast<float>(steps.n);
    const float tracedT =
        progress >= 1.0 ? static_cast<float>(static_cast<double>(last) / S) : static_cast<float>(progress);
    // Trace mode's point is one more pass of the loop, at its own t: one
    // place computes every vertex, so that it stays inlined in the loop.
    const int64_t passes = traced ? last + 1 : steps.n;
    glBegin(GL_LINE_STRIP);
    BezierVertex point = {{0.0f, 0.0f, 0.0f}};
    for (int64_t i = 0; i <= passes; i++) {
        const float t = i <= last ? static_cast<float>(static_cast<double>(i) / S) : tracedT;
        const BezierVertex vertex = BezierAt(points, W, C, n, t);
        // The point is not the last vertex kept again.
        if (i > last && vertex.v[0] == point.v[0] && vertex.v[1] == point.v[1] && vertex.v[2] == point.v[2])
            break;
        glVertex3fv(vertex.v);
        point = vertex;
    }
    glEnd();
    if (traced) EndTracedStrip(point.v[0], point.v[1], tracedT);
    if (steps.construction) {
        glBegin(GL_LINE_STRIP);
        ConstructionColour();
        for (int32_t k = 0; k <= n; k++) glVertex3fv(points + 3 * k);
        CurveColourWhite();
        glEnd();
    }
    if (traced) DrawDeCasteljau(points, n, tracedT);
    std::free(C);
    std::free(W);
}

void DrawUnseenPolygon(int32_t pointCount, const float* points) {
    if (!CurveTracing.on || pointCount < 2 || pointCount > BezierMaxPoints) return;
    MechanismColour();
    glBegin(GL_LINE_STRIP);
    for (int32_t k = 0; k < pointCount; k++) glVertex3fv(points + 3 * k);
    glEnd();
    CurveColourWhite();
}
