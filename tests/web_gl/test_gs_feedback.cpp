// Feedback in the subset: line segments clipped and in window coordinates as
// GL's tokens, strips continued by line tokens and restarted by reset tokens,
// pass-through markers, nothing drawn meanwhile, and the overflow result.
#include "gs_test_support.h"

#include <vector>

namespace {

void Primitive(GsState* state, int mode, const std::vector<float>& xy) {
    GsBegin(state, mode);
    for (size_t i = 0; i + 1 < xy.size(); i += 2) GsVertex3(state, xy[i], xy[i + 1], 0.0f);
    GsEnd(state);
}

// Window x, y of the start camera-less state (identity matrices, 800 x 600);
// z 0 maps to depth 0.5; colour r, g, b, 1.
std::vector<float> V(float x, float y, float r = 1, float g = 1, float b = 1) {
    return {x, y, 0.5f, r, g, b, 1.0f};
}

std::vector<float> Join(std::initializer_list<std::vector<float>> parts) {
    std::vector<float> all;
    for (const auto& part : parts) all.insert(all.end(), part.begin(), part.end());
    return all;
}

const float Reset = GS_LINE_RESET_TOKEN, Line = GS_LINE_TOKEN, Pass = GS_PASS_THROUGH_TOKEN;

}  // namespace

TEST(GsFeedback, SegmentsInWindowCoordinatesAsTokens) {
    auto state = NewState();
    std::vector<float> buffer(200, -9.0f);
    GsFeedbackBuffer(state.get(), int(buffer.size()), GS_3D_COLOR, buffer.data());
    EXPECT_EQ(GsRenderMode(state.get(), GS_FEEDBACK), 0);
    GsPassThrough(state.get(), 5.0f);
    // A strip whose middle segment leaves the view to the right and a later
    // one lies wholly outside: the cut parts restart with reset tokens.
    Primitive(state.get(), GS_LINE_STRIP, {-0.5f, 0.0f, 0.0f, 0.0f, 0.5f, 0.5f, 1.5f, 0.5f,
                                           2.0f, 0.0f, 0.5f, 0.0f, 0.0f, -0.5f});
    GsColor(state.get(), 1.0f, 0.0f, 0.5f);
    Primitive(state.get(), GS_LINES, {0.0f, 0.0f, 0.5f, 0.0f, 0.5f, 0.0f, 0.5f, -0.5f});
    Primitive(state.get(), GS_QUADS, {0, 0, 0.1f, 0, 0.1f, 0.1f, 0, 0.1f});
    EXPECT_TRUE(state->batch.empty()) << "nothing is drawn in feedback mode";

    const std::vector<float> expected = Join({
        {Pass, 5.0f},
        {Reset}, V(200, 300), V(400, 300),
        {Line}, V(400, 300), V(600, 450),
        {Line}, V(600, 450), V(800, 450),
        {Reset}, V(800, 300), V(600, 300),
        {Line}, V(600, 300), V(400, 150),
        {Reset}, V(400, 300, 1, 0, 0.5f), V(600, 300, 1, 0, 0.5f),
        {Reset}, V(600, 300, 1, 0, 0.5f), V(600, 150, 1, 0, 0.5f),
    });
    const int count = GsRenderMode(state.get(), GS_RENDER);
    ASSERT_EQ(count, int(expected.size()));
    for (int i = 0; i < count; i++) {
        SCOPED_TRACE(i);
        EXPECT_FLOAT_BITS(expected[size_t(i)], buffer[size_t(i)]);
    }
    EXPECT_EQ(buffer[size_t(count)], -9.0f) << "nothing written past the count";
}

TEST(GsFeedback, ALoopIsReportedWithItsClosingSegment) {
    auto state = NewState();
    std::vector<float> buffer(100, -9.0f);
    GsFeedbackBuffer(state.get(), int(buffer.size()), GS_3D_COLOR, buffer.data());
    GsRenderMode(state.get(), GS_FEEDBACK);
    Primitive(state.get(), GS_LINE_LOOP, {0.0f, 0.0f, 0.5f, 0.0f, 0.5f, 0.5f});
    const std::vector<float> expected = Join({
        {Reset}, V(400, 300), V(600, 300),
        {Line}, V(600, 300), V(600, 450),
        {Line}, V(600, 450), V(400, 300),
    });
    const int count = GsRenderMode(state.get(), GS_RENDER);
    ASSERT_EQ(count, int(expected.size()));
    for (int i = 0; i < count; i++) {
        SCOPED_TRACE(i);
        EXPECT_FLOAT_BITS(expected[size_t(i)], buffer[size_t(i)]);
    }
}

TEST(GsFeedback, OverflowGivesMinusOneAndDrawingResumes) {
    auto state = NewState();
    std::vector<float> buffer(30, -9.0f);  // one segment takes 15 floats: 20 hold one
    GsFeedbackBuffer(state.get(), 20, GS_3D_COLOR, buffer.data());
    GsRenderMode(state.get(), GS_FEEDBACK);
    Primitive(state.get(), GS_LINE_STRIP, {0.0f, 0.0f, 0.5f, 0.0f, 0.5f, 0.5f});
    EXPECT_EQ(GsRenderMode(state.get(), GS_RENDER), -1);
    GsPassThrough(state.get(), 1.0f);
    Primitive(state.get(), GS_LINES, {0.0f, 0.0f, 0.5f, 0.0f});
    EXPECT_EQ(state->batch.size(), 2u) << "back in render mode the line is drawn";
    for (size_t i = 20; i < buffer.size(); i++)
        EXPECT_EQ(buffer[i], -9.0f) << "written past the buffer at " << i;
}
