// Shared helpers of the GL subset tests: a fresh subset state with an
// 800 x 600 viewport, and bit-exact float comparison.
#pragma once

#include "gs_state.h"

#include <gtest/gtest.h>

#include <cstdint>
#include <cstring>
#include <memory>

inline std::unique_ptr<GsState> NewState() {
    std::unique_ptr<GsState> state(new GsState);
    GsReset(state.get(), 800, 600);
    return state;
}

inline uint32_t Bits(float value) {
    uint32_t bits;
    std::memcpy(&bits, &value, sizeof bits);
    return bits;
}

// Equal bit for bit, so -0 differs from +0; the message shows both values.
#define EXPECT_FLOAT_BITS(expected, actual) \
    EXPECT_EQ(Bits(expected), Bits(actual)) << "expected " << (expected) << ", got " << (actual)

inline void ExpectMatrix(const float* expected, const float* actual) {
    for (int i = 0; i < 16; i++) {
        SCOPED_TRACE(i);
        EXPECT_FLOAT_BITS(expected[i], actual[i]);
    }
}

// One vertex through the current matrices, read back from the batch.
inline GsVertex Transform(GsState* state, float x, float y, float z) {
    GsBegin(state, GS_LINES);
    GsVertex3(state, x, y, z);
    GsVertex v = state->primitiveVertices.back();
    GsEnd(state);
    return v;
}
