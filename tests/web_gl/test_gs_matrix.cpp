// The subset's matrix stacks: each operation's matrix and the order of the
// products, bit for bit against values worked out by hand in float.
#include "gs_test_support.h"

// Runs matrix operations on a fresh state in each case and compares the current matrix, or a
// vertex sent through it, with expected floats. Matrices are stored column by column, so elements
// 12 to 14 hold the translation. GsCurrentMatrix and the operations follow the selected mode,
// which is why tests switch modes before reading or changing the other stack. The zeros here are
// +0, and a -0 in a result fails the bit comparison.
static const float Identity[16] = {1, 0, 0, 0, 0, 1, 0, 0, 0, 0, 1, 0, 0, 0, 0, 1};
// cos(90 degrees) in double, rounded to float.
static const float Cos90 = 6.123234262925839e-17f;

TEST(GsMatrix, StartsAsIdentityInModelViewMode) {
    auto state = NewState();
    EXPECT_EQ(GS_MODELVIEW, state->matrixMode);
    ExpectMatrix(Identity, GsCurrentMatrix(state.get()));
    GsMatrixMode(state.get(), GS_PROJECTION);
    ExpectMatrix(Identity, GsCurrentMatrix(state.get()));
}

TEST(GsMatrix, TranslateChangesOnlyTheLastColumn) {
    auto state = NewState();
    GsMatrixMode(state.get(), GS_PROJECTION);
    GsOrtho(state.get(), 0, 800, 0, 600, -1, 1);
    GsTranslate(state.get(), 11.0f, 584.0f, 0.0f);
    const float* m = GsCurrentMatrix(state.get());
    // 0.0025f * 11 - 1 and (2/600)f * 584 - 1, each step rounded to float.
    EXPECT_FLOAT_BITS(-0x1.f1eb86p-1f, m[12]);
    EXPECT_FLOAT_BITS(0x1.e4b18p-1f, m[13]);
    EXPECT_FLOAT_BITS(0.0f, m[14]);
    EXPECT_FLOAT_BITS(1.0f, m[15]);
    // The first column still holds the scale from GsOrtho, 2 / 800; only the translation was
    // multiplied into the last column.
    EXPECT_FLOAT_BITS(0.0025f, m[0]);
    EXPECT_FLOAT_BITS(0.0f, m[1]);
}

// The last column moves 0 .. 800 and 0 .. 600 onto -1 .. 1: x 400 becomes 0.0025 * 400 - 1 = 0.
// Near -1 and far 1 give the z scale -2 / 2 = -1.
TEST(GsMatrix, OrthoIsTheManualPageMatrixInFloat) {
    auto state = NewState();
    GsOrtho(state.get(), 0, 800, 0, 600, -1, 1);
    // -(f + n) / (f - n) is -0; the product with the identity sums it with
    // +0 terms, so the matrix holds +0 there, as GL's own product does.
    const float expected[16] = {2.0f / 800.0f, 0, 0, 0, 0, 0.0033333334f, 0, 0,
                                0, 0, -1, 0, -1, -1, 0, 1};
    ExpectMatrix(expected, GsCurrentMatrix(state.get()));
}

TEST(GsMatrix, EmptyOrthoVolumeIsIgnored) {
    // Each row makes one pair of bounds equal, in turn width, height and depth, which would be a
    // division by zero.
    const double bounds[3][6] = {{5, 5, 0, 1, 0, 1}, {0, 1, 2, 2, 0, 1}, {0, 1, 0, 1, 3, 3}};
    for (const auto& b : bounds) {
        auto state = NewState();
        GsOrtho(state.get(), b[0], b[1], b[2], b[3], b[4], b[5]);
        ExpectMatrix(Identity, GsCurrentMatrix(state.get()));
    }
}

TEST(GsMatrix, PerspectiveOfTheResizeViewArguments) {
    auto state = NewState();
    // The near distance is 0.1 rounded to float and widened again, slightly more than 0.1, and the
    // expected values start from that. Element 11 is -1 and element 15 is 0, so a vertex gets w =
    // -z.
    GsPerspective(state.get(), 45.0, 800.0 / 600.0, double(0.1f), 100.0);
    // cot 22.5 degrees = 1 + sqrt(2); the rest in double from 0.1f and 100, then to float.
    const float expected[16] = {0x1.cf876cp+0f, 0, 0, 0, 0, 0x1.3504f4p+1f, 0, 0,
                                0, 0, -1.0020020008087158f, -1, 0, 0, -0.20020020008087158f, 0};
    ExpectMatrix(expected, GsCurrentMatrix(state.get()));
}

TEST(GsMatrix, DegeneratePerspectiveIsIgnored) {
    // In turn: near equal to far, an angle of 0 whose cotangent is infinite, and an aspect ratio
    // of 0.
    const double args[3][4] = {{45, 1, 1, 1}, {0, 1, 0.1, 100}, {45, 0, 0.1, 100}};
    for (const auto& a : args) {
        auto state = NewState();
        GsPerspective(state.get(), a[0], a[1], a[2], a[3]);
        ExpectMatrix(Identity, GsCurrentMatrix(state.get()));
    }
}

TEST(GsMatrix, RotationsAboutTheAxesHoldExactOnesAndZeros) {
    struct Case {
        float x, y, z;
        float expected[16];
    };
    // Axes of length 2 and 3 show that the axis is normalised first. Read the expected values four
    // at a time, as columns: the first case sends x to (Cos90, 1, 0), the second, with its axis
    // reversed, to (Cos90, -1, 0).
    const Case cases[] = {
        {0, 0, 1, {Cos90, 1, 0, 0, -1, Cos90, 0, 0, 0, 0, 1, 0, 0, 0, 0, 1}},
        {0, 0, -2, {Cos90, -1, 0, 0, 1, Cos90, 0, 0, 0, 0, 1, 0, 0, 0, 0, 1}},
        {1, 0, 0, {1, 0, 0, 0, 0, Cos90, 1, 0, 0, -1, Cos90, 0, 0, 0, 0, 1}},
        {0, 3, 0, {Cos90, 0, -1, 0, 0, 1, 0, 0, 1, 0, Cos90, 0, 0, 0, 0, 1}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(testing::Message() << "axis " << c.x << " " << c.y << " " << c.z);
        auto state = NewState();
        GsRotate(state.get(), 90.0f, c.x, c.y, c.z);
        ExpectMatrix(c.expected, GsCurrentMatrix(state.get()));
    }
}

TEST(GsMatrix, RotationAboutADiagonalPermutesTheAxes) {
    // 120 degrees about (1, 1, 1) takes x to y, y to z and z to x.
    auto state = NewState();
    GsRotate(state.get(), 120.0f, 1.0f, 1.0f, 1.0f);
    const float* m = GsCurrentMatrix(state.get());
    const float expected[16] = {0, 1, 0, 0, 0, 0, 1, 0, 1, 0, 0, 0, 0, 0, 0, 1};
    // Only near, not bit for bit: normalising divides by the square root of 3, which float cannot
    // hold exactly. An entry such as 0.5 + 0.866 * 0.577 comes out only close to 1.
    for (int i = 0; i < 16; i++) EXPECT_NEAR(expected[i], m[i], 1e-6) << i;
}

// An axis of length 0 has no direction and cannot be normalised, so the call must leave the matrix
// as it was.
TEST(GsMatrix, ZeroAxisRotationIsIgnored) {
    auto state = NewState();
    GsRotate(state.get(), 30.0f, 0.0f, 0.0f, 0.0f);
    ExpectMatrix(Identity, GsCurrentMatrix(state.get()));
}

TEST(GsMatrix, ProductsApplyTheLastCallFirst) {
    // T(1,0,0) x Rz(90): the point is turned, then moved; Rz(90) x T(1,0,0): moved, then turned.
    auto translateFirst = NewState();
    GsTranslate(translateFirst.get(), 1.0f, 0.0f, 0.0f);
    GsRotate(translateFirst.get(), 90.0f, 0.0f, 0.0f, 1.0f);
    GsVertex a = Transform(translateFirst.get(), 1.0f, 0.0f, 0.0f);
    EXPECT_FLOAT_BITS(1.0f, a.x);  // 1 + cos 90, rounded
    EXPECT_FLOAT_BITS(1.0f, a.y);

    auto rotateFirst = NewState();
    GsRotate(rotateFirst.get(), 90.0f, 0.0f, 0.0f, 1.0f);
    GsTranslate(rotateFirst.get(), 1.0f, 0.0f, 0.0f);
    GsVertex b = Transform(rotateFirst.get(), 1.0f, 0.0f, 0.0f);
    // No 1 is added in x here to swallow the tiny cosine, so both parts survive: one from the
    // turned point, one from the turned translation. In y the same two parts give 1 + 1 = 2.
    EXPECT_FLOAT_BITS(Cos90 + Cos90, b.x);
    EXPECT_FLOAT_BITS(2.0f, b.y);
    EXPECT_FLOAT_BITS(1.0f, b.w);
}

TEST(GsMatrix, VerticesGoThroughProjectionTimesModelView) {
    auto state = NewState();
    GsMatrixMode(state.get(), GS_PROJECTION);
    GsOrtho(state.get(), 0, 800, 0, 600, -1, 1);
    GsMatrixMode(state.get(), GS_MODELVIEW);
    GsTranslate(state.get(), 11.0f, 584.0f, 0.0f);
    // The glyph corner (16, 16) of the cell at column 1, row 0.
    GsVertex v = Transform(state.get(), 16.0f, 16.0f, 0.0f);
    // In pixels the corner is at x 11 + 16 = 27 and y 584 + 16 = 600, so x is 27 / 400 - 1 =
    // -0.9325 and y is exactly 1, the top edge.
    EXPECT_FLOAT_BITS(-0x1.dd70a4p-1f, v.x);
    EXPECT_FLOAT_BITS(1.0f, v.y);
    EXPECT_FLOAT_BITS(0.0f, v.z);
    EXPECT_FLOAT_BITS(1.0f, v.w);
}

TEST(GsMatrix, PushAndPopRestoreTheirOwnStack) {
    auto state = NewState();
    GsTranslate(state.get(), 1.0f, 2.0f, 3.0f);
    float saved[16];
    // A copy of the values, since the calls below change the current matrix and the comparison
    // needs the one from before the push.
    std::memcpy(saved, GsCurrentMatrix(state.get()), sizeof saved);
    GsPushMatrix(state.get());
    GsRotate(state.get(), 30.0f, 0.0f, 1.0f, 0.0f);
    GsMatrixMode(state.get(), GS_PROJECTION);
    GsPushMatrix(state.get());
    GsOrtho(state.get(), 0, 800, 0, 600, -1, 1);
    GsMatrixMode(state.get(), GS_MODELVIEW);
    // The projection stack was pushed last, but the pop must take from the modelview stack, the
    // selected one; the projection depth therefore still reads 2 below.
    GsPopMatrix(state.get());
    ExpectMatrix(saved, GsCurrentMatrix(state.get()));
    GsMatrixMode(state.get(), GS_PROJECTION);
    EXPECT_EQ(2, state->projectionDepth);
    GsPopMatrix(state.get());
    // GsOrtho changed only the pushed copy, so the pop uncovers the identity the projection stack
    // started with.
    ExpectMatrix(Identity, GsCurrentMatrix(state.get()));
}

TEST(GsMatrix, StackOverflowAndUnderflowHaveNoEffect) {
    auto state = NewState();
    GsPopMatrix(state.get());
    EXPECT_EQ(1, state->modelviewDepth);
    // The depth starts at 1, so GS_STACK_DEPTH - 1 pushes fill the stack and the last 6 are
    // refused.
    for (int i = 0; i < GS_STACK_DEPTH + 5; i++) GsPushMatrix(state.get());
    EXPECT_EQ(GS_STACK_DEPTH, state->modelviewDepth);
    GsTranslate(state.get(), 5.0f, 0.0f, 0.0f);
    // Exactly enough pops to reach the bottom matrix. The translation went to the top one alone,
    // so the identity must reappear; a refused push that still counted would leave the depth
    // wrong.
    for (int i = 0; i < GS_STACK_DEPTH - 1; i++) GsPopMatrix(state.get());
    ExpectMatrix(Identity, GsCurrentMatrix(state.get()));
}

TEST(GsMatrix, UnknownMatrixModeKeepsTheCurrentOne) {
    auto state = NewState();
    // Projection is chosen first because it is not the starting mode: a fall back to modelview
    // would then be noticed.
    GsMatrixMode(state.get(), GS_PROJECTION);
    GsMatrixMode(state.get(), 0x1702);  // GL_TEXTURE: not in the subset
    EXPECT_EQ(GS_PROJECTION, state->matrixMode);
}
