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
    glBegin(GL_LINE_STRIP);
    const float S = static_cast<float>(steps.n);
    for (int64_t i = 0; i <= steps.n; i++) {
        const float t = static_cast<float>(static_cast<double>(i) / S);
        FillWeights(W, C, n, t);
        // The running sums are rounded to float after every term.
        float vertex[3] = {0.0f, 0.0f, 0.0f};
        for (int32_t k = 0; k <= n; k++) {
            const float* P = points + 3 * k;
            vertex[0] = static_cast<float>(vertex[0] + static_cast<double>(P[0]) * W[k]);
            vertex[1] = static_cast<float>(vertex[1] + static_cast<double>(P[1]) * W[k]);
            vertex[2] = static_cast<float>(vertex[2] + static_cast<double>(W[k]) * P[2]);
        }
        glVertex3fv(vertex);
    }
    glEnd();
    if (steps.construction) {
        glBegin(GL_LINE_STRIP);
        ConstructionColour();
        for (int32_t k = 0; k <= n; k++) glVertex3fv(points + 3 * k);
        CurveColourWhite();
        glEnd();
    }
    std::free(C);
    std::free(W);
}
