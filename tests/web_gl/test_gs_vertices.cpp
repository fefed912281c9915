// Immediate mode in the subset: which WebGL draws a glBegin/glEnd pair
// becomes, flat shading, and lines wider than one pixel as window-space quads.
#include "gs_test_support.h"

#include <vector>

// Sends vertices through GsBegin, GsVertex3 and GsEnd into a fresh state and reads back what they
// became: batch holds the finished vertices in a row, and draws divides them into runs with a
// kind, a first index, a count and the draw state they were made under. A fresh state's matrices
// leave coordinates unchanged, so most results can be compared bit for bit with the input. Strip
// sends x, y pairs at z 0 in any mode, not just as strips. Colour, width, shading and draw state
// have to be set before the vertices they should affect. GsWideLine is also called directly, where
// a test needs its own z and w.
static void Strip(GsState* state, int mode, const std::vector<float>& xy) {
    GsBegin(state, mode);
    // The test on i + 1 drops a last value without a partner, and an empty list gives a primitive
    // without vertices.
    for (size_t i = 0; i + 1 < xy.size(); i += 2) GsVertex3(state, xy[i], xy[i + 1], 0.0f);
    GsEnd(state);
}

TEST(GsVertices, PrimitivesBecomeLinesOrTriangles) {
    struct Case {
        int mode;
        int vertices;
        // These count vertices in the batch, not segments or triangles: a segment takes 2 and a
        // quad 6.
        int lineVertices, triangleVertices;
    };
    // A strip of 5 points has 4 segments, so 8 vertices. Leftover points are dropped: 3 points of
    // GS_LINES give one line, 9 of GS_QUADS two quads. A loop of 2 points goes there and back, 4
    // vertices, and a mode the subset does not draw gives nothing.
    const Case cases[] = {
        {GS_LINE_STRIP, 1, 0, 0}, {GS_LINE_STRIP, 2, 2, 0}, {GS_LINE_STRIP, 5, 8, 0},
        {GS_LINES, 3, 2, 0},      {GS_LINES, 4, 4, 0},      {GS_QUADS, 3, 0, 0},
        {GS_QUADS, 4, 0, 6},      {GS_QUADS, 9, 0, 12},     {0x0009 /* GL_POLYGON */, 4, 0, 0},
        {GS_LINE_LOOP, 1, 0, 0},  {GS_LINE_LOOP, 2, 4, 0},  {GS_LINE_LOOP, 4, 8, 0},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(testing::Message() << "mode " << c.mode << ", " << c.vertices << " vertices");
        auto state = NewState();
        std::vector<float> xy;
        for (int i = 0; i < c.vertices; i++) xy.insert(xy.end(), {float(i) / 10, float(i % 2) / 10});
        Strip(state.get(), c.mode, xy);
        int lines = 0, triangles = 0;
        // The conditional picks which of the two sums the count is added to.
        for (const GsDraw& d : state->draws) (d.kind == GS_DRAW_LINES ? lines : triangles) += d.count;
        EXPECT_EQ(c.lineVertices, lines);
        EXPECT_EQ(c.triangleVertices, triangles);
        // Each batch vertex has to belong to a draw, so a leftover point that slipped into the
        // batch would show here.
        EXPECT_EQ(size_t(lines + triangles), state->batch.size());
    }
}

// Lines are stored as separate pairs, so the middle point of the strip appears twice: as the end
// of one segment and the start of the next.
TEST(GsVertices, StripSegmentsShareTheirEnds) {
    auto state = NewState();
    Strip(state.get(), GS_LINE_STRIP, {0.0f, 0.0f, 0.25f, 0.5f, 0.5f, 0.0f});
    const float expected[4][2] = {{0, 0}, {0.25f, 0.5f}, {0.25f, 0.5f}, {0.5f, 0}};
    ASSERT_EQ(4u, state->batch.size());
    for (int i = 0; i < 4; i++) {
        EXPECT_FLOAT_BITS(expected[i][0], state->batch[i].x);
        EXPECT_FLOAT_BITS(expected[i][1], state->batch[i].y);
    }
}

TEST(GsVertices, LoopClosesBackToItsFirstVertexThinAndWide) {
    // The Bezier scene's mark: a square loop; wide, each side is its own quad.
    const float square[4][2] = {{-0.5f, -0.5f}, {0.5f, -0.5f}, {0.5f, 0.5f}, {-0.5f, 0.5f}};
    for (float width : {1.0f, 3.0f}) {
        SCOPED_TRACE(width);
        auto state = NewState();
        GsLineWidth(state.get(), width);
        Strip(state.get(), GS_LINE_LOOP, {-0.5f, -0.5f, 0.5f, -0.5f, 0.5f, 0.5f, -0.5f, 0.5f});
        // A thin side is 2 vertices and a wide one two triangles, 6 vertices. Nothing is added to
        // join the corners, so the wide square has exactly 4 * 6 = 24.
        const size_t perSide = width == 1.0f ? 2 : 6;
        ASSERT_EQ(4 * perSide, state->batch.size());
        for (int side = 0; side < 4; side++) {
            SCOPED_TRACE(side);
            const float* from = square[side];
            // The remainder takes side 3 back to corner 0, which is the closing segment.
            const float* to = square[(side + 1) % 4];
            // Thin: the two ends; wide: the quad's first and third corners lie
            // on them, offset only along the minor axis.
            const GsVertex& a = state->batch[side * perSide];
            const GsVertex& b = state->batch[side * perSide + (perSide == 2 ? 1 : 2)];
            // The sides run exactly along an axis, so equal y means a horizontal one. Just the
            // coordinate along the side is compared, because a width of 3 shifts the other one by
            // 3/600 or 3/800.
            const bool xMajor = from[1] == to[1];
            EXPECT_FLOAT_BITS(from[xMajor ? 0 : 1], xMajor ? a.x : a.y);
            EXPECT_FLOAT_BITS(to[xMajor ? 0 : 1], xMajor ? b.x : b.y);
        }
    }
}

TEST(GsVertices, UntexturedBackingQuadsAndGlyphsAreTwoDrawsUnderTheirOwnState) {
    // The explore panel: dark quads that scale what is under them (GL_ZERO,
    // GL_SRC_COLOR) with texturing off, then the glyphs' textured quads.
    auto state = NewState();
    GsOrtho(state.get(), 0, 800, 0, 600, -1, 1);
    // Each draw keeps the draw state it was made under, so the change further down must not reach
    // back into this one.
    state->drawState = GsDrawState{0, 0, 1, 0 /* GL_ZERO */, 0x0300 /* GL_SRC_COLOR */, 7};
    GsColor(state.get(), 0.2f, 0.2f, 0.2f);
    Strip(state.get(), GS_QUADS, {0, 568, 27, 568, 27, 584, 0, 584, 0, 552, 49, 552, 49, 568, 0, 568});
    state->drawState = GsDrawState{1, 0, 1, 0x0302 /* GL_SRC_ALPHA */, 0x0301, 7};
    GsColor(state.get(), 1.0f, 1.0f, 0.0f);
    Strip(state.get(), GS_QUADS, {0, 568, 16, 568, 16, 584, 0, 584});
    // Both draws are triangles and follow one another, so it is the differing state alone that
    // keeps them apart. The two backing quads share their state and become one draw of 2 * 6 = 12
    // vertices.
    ASSERT_EQ(2u, state->draws.size());
    const GsDraw& backing = state->draws[0];
    EXPECT_EQ(GS_DRAW_TRIANGLES, backing.kind);
    EXPECT_EQ(12, backing.count);
    EXPECT_EQ(0, backing.under.texturing);
    EXPECT_EQ(0u, backing.under.blendSource);
    EXPECT_EQ(0x0300u, backing.under.blendDestination);
    EXPECT_EQ(1, state->draws[1].under.texturing);
    EXPECT_EQ(6, state->draws[1].count);
    // The second backing quad's corners: x 0 and 49, y 552 and 568 on the grid.
    const GsVertex& corner = state->batch[6 + 2];
    // Index 6 + 2 is the third corner of the second quad, x 49 and y 568. The projection maps
    // 0..800 and 0..600 to -1..1, giving -0.8775 and about 0.8933; its arithmetic may round, hence
    // the tolerance.
    EXPECT_NEAR(49.0 / 400.0 - 1.0, corner.x, 1e-6);
    EXPECT_NEAR(568.0 / 300.0 - 1.0, corner.y, 1e-6);
    EXPECT_FLOAT_BITS(0.2f, corner.r);
    EXPECT_FLOAT_BITS(0.0f, state->batch[12].b) << "the glyph keeps its own colour";
}

TEST(GsVertices, QuadIsTwoTrianglesWithItsTextureCoordinates) {
    auto state = NewState();
    GsBegin(state.get(), GS_QUADS);
    const float corners[4][2] = {{0, 0}, {16, 0}, {16, 16}, {0, 16}};
    for (int i = 0; i < 4; i++) {
        // A vertex takes the texture coordinate current when it is sent, so the coordinate has to
        // be set first.
        GsTexCoord(state.get(), corners[i][0] / 256, corners[i][1] / 256);
        GsVertex3(state.get(), corners[i][0], corners[i][1], 0.0f);
    }
    GsEnd(state.get());
    // Both triangles start at corner 0 and share the diagonal from 0 to 2. The wide-line tests
    // expect the same order.
    const int order[6] = {0, 1, 2, 0, 2, 3};
    ASSERT_EQ(6u, state->batch.size());
    for (int i = 0; i < 6; i++) {
        SCOPED_TRACE(i);
        EXPECT_FLOAT_BITS(corners[order[i]][0], state->batch[i].x);
        EXPECT_FLOAT_BITS(corners[order[i]][1], state->batch[i].y);
        EXPECT_FLOAT_BITS(corners[order[i]][0] / 256, state->batch[i].s);
        EXPECT_FLOAT_BITS(corners[order[i]][1] / 256, state->batch[i].t);
    }
}

// With flat shading a segment takes the colour of its second end and a quad that of its fourth
// corner; smooth shading leaves each vertex its own.
TEST(GsVertices, FlatShadingTakesTheProvokingVertexColour) {
    struct Case {
        int shade, mode, vertices;
        std::vector<float> reds;  // red of each batch vertex; vertex i has red i / 10
    };
    const Case cases[] = {
        {GS_FLAT, GS_LINE_STRIP, 3, {0.1f, 0.1f, 0.2f, 0.2f}},
        {GS_FLAT, GS_LINES, 4, {0.1f, 0.1f, 0.3f, 0.3f}},
        // GL: the closing segment of a loop takes its first vertex's colour.
        {GS_FLAT, GS_LINE_LOOP, 3, {0.1f, 0.1f, 0.2f, 0.2f, 0.0f, 0.0f}},
        {GS_SMOOTH, GS_LINE_LOOP, 3, {0.0f, 0.1f, 0.1f, 0.2f, 0.2f, 0.0f}},
        {GS_FLAT, GS_QUADS, 4, {0.3f, 0.3f, 0.3f, 0.3f, 0.3f, 0.3f}},
        {GS_SMOOTH, GS_LINE_STRIP, 3, {0.0f, 0.1f, 0.1f, 0.2f}},
        {GS_SMOOTH, GS_QUADS, 4, {0.0f, 0.1f, 0.2f, 0.0f, 0.2f, 0.3f}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(testing::Message() << "shade " << c.shade << ", mode " << c.mode);
        auto state = NewState();
        GsShadeModel(state.get(), c.shade);
        GsBegin(state.get(), c.mode);
        for (int i = 0; i < c.vertices; i++) {
            // Dividing a small whole number by 10 rounds to the same float as the literals in the
            // table, so comparing bits works. The x values run past 1, out of view, yet thin lines
            // and quads enter the batch uncut and the counts hold.
            GsColor(state.get(), float(i) / 10, 1.0f, 0.5f);
            GsVertex3(state.get(), float(i), 0.0f, 0.0f);
        }
        GsEnd(state.get());
        ASSERT_EQ(c.reds.size(), state->batch.size());
        for (size_t i = 0; i < c.reds.size(); i++) {
            EXPECT_FLOAT_BITS(c.reds[i], state->batch[i].r);
            // GsColor takes three components, and alpha comes out as 1.
            EXPECT_FLOAT_BITS(1.0f, state->batch[i].a);
        }
    }
}

TEST(GsVertices, ConsecutiveDrawsOfOneKindMerge) {
    auto state = NewState();
    Strip(state.get(), GS_LINE_STRIP, {0, 0, 1, 1});
    Strip(state.get(), GS_LINES, {0, 0, 1, 0});
    Strip(state.get(), GS_QUADS, {0, 0, 1, 0, 1, 1, 0, 1});
    Strip(state.get(), GS_LINE_STRIP, {0, 0, 0, 1});
    // The strip and the line join into one draw of 4 vertices, the quad adds 6 from index 4, and
    // the last strip starts at 10. It cannot join the first draw: a draw is one unbroken run of
    // the batch, and the quad lies between.
    ASSERT_EQ(3u, state->draws.size());
    EXPECT_EQ(GS_DRAW_LINES, state->draws[0].kind);
    EXPECT_EQ(0, state->draws[0].first);
    EXPECT_EQ(4, state->draws[0].count);
    EXPECT_EQ(GS_DRAW_TRIANGLES, state->draws[1].kind);
    EXPECT_EQ(4, state->draws[1].first);
    EXPECT_EQ(6, state->draws[1].count);
    EXPECT_EQ(10, state->draws[2].first);
    GsClearBatch(state.get());
    EXPECT_TRUE(state->batch.empty());
    EXPECT_TRUE(state->draws.empty());
}

TEST(GsVertices, CallsOutsideBeginEndHaveNoEffect) {
    auto state = NewState();
    GsVertex3(state.get(), 1.0f, 2.0f, 3.0f);
    GsEnd(state.get());
    GsBegin(state.get(), GS_LINES);
    GsVertex3(state.get(), 0.0f, 0.0f, 0.0f);
    // The refused call neither changes the mode nor discards the vertex already sent, so the
    // vertices before and after it form one line.
    GsBegin(state.get(), GS_QUADS);  // ignored: a primitive is open
    GsVertex3(state.get(), 1.0f, 0.0f, 0.0f);
    GsEnd(state.get());
    // One draw of 2 vertices also shows that the stray vertex and the GsEnd at the top left
    // nothing behind.
    ASSERT_EQ(1u, state->draws.size());
    EXPECT_EQ(GS_DRAW_LINES, state->draws[0].kind);
    EXPECT_EQ(2, state->draws[0].count);
}

TEST(GsVertices, LineWidthRoundsToWholePixels) {
    struct Case {
        float width;
        GsDrawKind kind;
        int count;
    };
    // The limit lies at one half: 1.49 becomes 1 and stays a thin line, 1.5 becomes 2 and turns
    // into a quad. Widths below 1 still draw one pixel, and after a negative width the line is
    // thin too.
    const Case cases[] = {{1.0f, GS_DRAW_LINES, 2},     {0.4f, GS_DRAW_LINES, 2},
                          {1.49f, GS_DRAW_LINES, 2},    {1.5f, GS_DRAW_TRIANGLES, 6},
                          {5.0f, GS_DRAW_TRIANGLES, 6}, {-3.0f, GS_DRAW_LINES, 2}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.width);
        auto state = NewState();
        GsLineWidth(state.get(), c.width);
        Strip(state.get(), GS_LINE_STRIP, {0, 0, 0.5f, 0.1f});
        ASSERT_EQ(1u, state->draws.size());
        EXPECT_EQ(c.kind, state->draws[0].kind);
        EXPECT_EQ(c.count, state->draws[0].count);
    }
}

TEST(GsVertices, WideLinesAreOffsetAlongTheirMinorAxisInPixels) {
    // 800 x 600 viewport: width/2 pixels is width/600 in y and width/800 in x.
    struct Case {
        float ax, ay, bx, by;
        float offsetX, offsetY;
    };
    // One unit is 400 pixels across and 300 up. For the tie, 0.75 * 400 equals 1 * 300, and a tie
    // counts as x-major, so the offset goes into y; 0.7 * 400 = 280 is less than 300, so it goes
    // into x. Half of 5 pixels is 2.5, and 2.5 / 300 is the 5 / 600 of the table.
    const Case cases[] = {
        {-0.5f, 0.0f, 0.5f, 0.0f, 0.0f, 5.0f / 600.0f},    // horizontal
        {0.0f, -0.5f, 0.0f, 0.5f, 5.0f / 800.0f, 0.0f},    // vertical
        {0.0f, 0.0f, 0.75f, 1.0f, 0.0f, 5.0f / 600.0f},    // 600 x 600 pixels: x-major tie
        {0.0f, 0.0f, 0.7f, 1.0f, 5.0f / 800.0f, 0.0f},     // 560 x 600 pixels: y-major
        {0.5f, 0.5f, -0.5f, 0.25f, 0.0f, 5.0f / 600.0f},   // leftwards
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(testing::Message() << c.ax << "," << c.ay << " - " << c.bx << "," << c.by);
        auto state = NewState();
        GsLineWidth(state.get(), 5.0f);
        Strip(state.get(), GS_LINE_STRIP, {c.ax, c.ay, c.bx, c.by});
        ASSERT_EQ(6u, state->batch.size());
        // Corners go plus and minus at the first end, then minus and plus at the second, which
        // leads around the outline. The signs do not depend on the direction of the line, as the
        // leftward case shows.
        const float x[4] = {c.ax + c.offsetX, c.ax - c.offsetX, c.bx - c.offsetX, c.bx + c.offsetX};
        const float y[4] = {c.ay + c.offsetY, c.ay - c.offsetY, c.by - c.offsetY, c.by + c.offsetY};
        const int order[6] = {0, 1, 2, 0, 2, 3};
        for (int i = 0; i < 6; i++) {
            SCOPED_TRACE(i);
            EXPECT_FLOAT_BITS(x[order[i]], state->batch[i].x);
            EXPECT_FLOAT_BITS(y[order[i]], state->batch[i].y);
            EXPECT_FLOAT_BITS(0.0f, state->batch[i].z);
            EXPECT_FLOAT_BITS(1.0f, state->batch[i].w);
        }
    }
}

// Builds a white vertex directly in clip coordinates. The braces zero the remaining fields, so s
// and t are 0 unless a test sets them.
static GsVertex Clip(float x, float y, float z, float w) {
    GsVertex v{};
    v.x = x, v.y = y, v.z = z, v.w = w;
    v.r = v.g = v.b = v.a = 1.0f;
    return v;
}

TEST(GsVertices, WideLineIsDividedByW) {
    auto state = NewState();
    GsArray<GsVertex> quad;
    // z + w is 3 and 1, both in front of the near plane, so nothing is cut. Divided by w the ends
    // are (0.5, 0.5, 0.5) and (1, 0.5, -0.5).
    GsWideLine(state.get(), Clip(1, 1, 1, 2), Clip(2, 1, -1, 2), 2.0f, &quad);
    ASSERT_EQ(6u, quad.size());
    // The offset is added after the division: one pixel of the 300 in half the height, whatever w
    // is.
    const float dy = 2.0f / 600.0f;
    EXPECT_FLOAT_BITS(0.5f, quad[0].x);
    EXPECT_FLOAT_BITS(0.5f + dy, quad[0].y);
    EXPECT_FLOAT_BITS(0.5f, quad[0].z);
    EXPECT_FLOAT_BITS(0.5f - dy, quad[1].y);
    EXPECT_FLOAT_BITS(1.0f, quad[2].x);
    EXPECT_FLOAT_BITS(-0.5f, quad[2].z);
}

TEST(GsVertices, WideLineIsClippedAtTheNearPlane) {
    auto state = NewState();
    GsArray<GsVertex> quad;
    // Halfway from z + w = -1 to z + w = 1 the first end crosses the plane.
    GsVertex behind = Clip(-1, 0, -2, 1);
    behind.s = 0.0f;
    GsVertex front = Clip(1, 0, 0, 1);
    front.s = 1.0f;
    // Both orders of the ends are tried, since either one may have to be cut. The cut end supplies
    // corners 0 and 1 when it comes first, and 2 and 3 when it comes second.
    for (int flip = 0; flip < 2; flip++) {
        SCOPED_TRACE(flip);
        quad.clear();
        if (flip)
            GsWideLine(state.get(), front, behind, 2.0f, &quad);
        else
            GsWideLine(state.get(), behind, front, 2.0f, &quad);
        ASSERT_EQ(6u, quad.size());
        const GsVertex& clipped = flip ? quad[2] : quad[0];
        // Halfway between the ends x is 0, z is -1 and s is 0.5: the texture coordinate is cut
        // along with the position. The line is x-major, so x carries no offset.
        EXPECT_FLOAT_BITS(0.0f, clipped.x);
        EXPECT_FLOAT_BITS(-1.0f, clipped.z);
        EXPECT_FLOAT_BITS(0.5f, clipped.s);
    }
    quad.clear();
    // Here z + w is -1 and -2. With both ends behind the plane no quad is made at all.
    GsWideLine(state.get(), behind, Clip(1, 0, -3, 1), 2.0f, &quad);
    EXPECT_TRUE(quad.empty());
}

TEST(GsVertices, WideLineFollowsTheViewport) {
    auto state = NewState();
    GsViewport(state.get(), 10, 20, 400, 100);
    GsArray<GsVertex> quad;
    // The small viewport decides the direction too: in 800 x 600 this line would be 40 x 105
    // pixels and be widened in x instead.
    GsWideLine(state.get(), Clip(0, 0, 0, 1), Clip(0.1f, 0.35f, 0, 1), 4.0f, &quad);
    // 20 x 17.5 pixels: x-major, 2 pixels up and down, of a 100-pixel height.
    ASSERT_EQ(6u, quad.size());
    EXPECT_FLOAT_BITS(4.0f / 100.0f, quad[0].y);
    EXPECT_FLOAT_BITS(0.0f, quad[0].x);
}

TEST(GsVertices, ColourAndTextureCoordinateStartAsGlDoes) {
    auto state = NewState();
    // Transform reads the vertex while the primitive is still open; a single vertex of GS_LINES
    // makes no line, so it would not reach the batch.
    GsVertex v = Transform(state.get(), 0.0f, 0.0f, 0.0f);
    EXPECT_FLOAT_BITS(1.0f, v.r);
    EXPECT_FLOAT_BITS(1.0f, v.g);
    EXPECT_FLOAT_BITS(1.0f, v.b);
    EXPECT_FLOAT_BITS(1.0f, v.a);
    EXPECT_FLOAT_BITS(0.0f, v.s);
    EXPECT_FLOAT_BITS(0.0f, v.t);
    EXPECT_EQ(GS_SMOOTH, state->shadeModel);
    GsColor(state.get(), 0.0f, 0.0f, 1.0f);
    // The colour stays current across primitives: the new one is picked up by a vertex of the next
    // GsBegin.
    v = Transform(state.get(), 0.0f, 0.0f, 0.0f);
    EXPECT_FLOAT_BITS(0.0f, v.r);
    EXPECT_FLOAT_BITS(1.0f, v.b);
}
