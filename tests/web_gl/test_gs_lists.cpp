// Display lists in the subset as the font uses them: 256 glyph lists of a
// textured quad and a pen move, called through a list base with byte offsets.
#include "gs_test_support.h"

#include <algorithm>

// Compiles glyph lists base .. base + count - 1 as the font does: a 16 x 16
// quad whose texture coordinate s is the glyph's number, then a move of 11.
static void BuildGlyphs(GsState* state, unsigned base, int count) {
    for (int g = 0; g < count; g++) {
        GsNewList(state, base + unsigned(g));
        GsBegin(state, GS_QUADS);
        GsTexCoord(state, float(g), 0.0f);
        GsVertex3(state, 0.0f, 0.0f, 0.0f);
        GsVertex3(state, 16.0f, 0.0f, 0.0f);
        GsVertex3(state, 16.0f, 16.0f, 0.0f);
        GsVertex3(state, 0.0f, 16.0f, 0.0f);
        GsEnd(state);
        GsTranslate(state, 11.0f, 0.0f, 0.0f);
        GsEndList(state);
    }
}

// The glyph numbers drawn, from the texture coordinate of each quad.
static std::vector<int> GlyphsDrawn(const GsState* state) {
    std::vector<int> glyphs;
    for (size_t i = 0; i + 5 < state->batch.size(); i += 6) glyphs.push_back(int(state->batch[i].s));
    return glyphs;
}

static std::vector<unsigned> ListNames(const GsState* state) {
    std::vector<unsigned> names;
    for (const GsList& list : state->lists) names.push_back(list.name);
    return names;
}

static bool HasList(const GsState* state, unsigned name) {
    const std::vector<unsigned> names = ListNames(state);
    return std::find(names.begin(), names.end(), name) != names.end();
}

TEST(GsLists, GenListsHandsOutUnusedRanges) {
    auto state = NewState();
    EXPECT_EQ(1u, GsGenLists(state.get(), 256));
    EXPECT_EQ(257u, GsGenLists(state.get(), 3));
    EXPECT_EQ(0u, GsGenLists(state.get(), 0));
    EXPECT_EQ(0u, GsGenLists(state.get(), -4));
    GsDeleteLists(state.get(), 257, 3);
    EXPECT_EQ(257u, GsGenLists(state.get(), 1));
}

TEST(GsLists, CompilingRecordsWithoutDrawingOrMoving) {
    auto state = NewState();
    const unsigned base = GsGenLists(state.get(), 256);
    BuildGlyphs(state.get(), base, 256);
    EXPECT_TRUE(state->batch.empty());
    EXPECT_EQ(0, state->primitive);
    EXPECT_FLOAT_BITS(0.0f, GsCurrentMatrix(state.get())[12]);
    EXPECT_FLOAT_BITS(0.0f, state->texCoord[0]);
}

TEST(GsLists, CallListsDrawsEachGlyphAndMovesThePen) {
    auto state = NewState();
    const unsigned base = GsGenLists(state.get(), 256);
    BuildGlyphs(state.get(), base, 256);
    GsListBase(state.get(), base - 32);
    GsCallLists(state.get(), 3, GS_BYTE, "AB!");
    const std::vector<int> expected = {'A' - 32, 'B' - 32, '!' - 32};
    EXPECT_EQ(expected, GlyphsDrawn(state.get()));
    // The second glyph's first corner is 11 units to the right, and the pen ends at 33.
    ASSERT_EQ(18u, state->batch.size());
    EXPECT_FLOAT_BITS(11.0f, state->batch[6].x);
    EXPECT_FLOAT_BITS(27.0f, state->batch[7].x);
    EXPECT_FLOAT_BITS(33.0f, GsCurrentMatrix(state.get())[12]);
}

TEST(GsLists, ByteOffsetsAreSignedAndUnsignedOnesAreNot) {
    // List base of the second set: set * 128 + base - 32.
    struct Case {
        int type;
        unsigned char byte;
        std::vector<int> glyphs;
    };
    const Case cases[] = {
        {GS_BYTE, 0xA0, {0}},         // -96: 128 - 32 - 96 = glyph 0
        {GS_BYTE, 0x7F, {223}},       // 127: 96 + 127
        {GS_BYTE, 0x80, {}},          // -128: below the first list
        {GS_UNSIGNED_BYTE, 0x7F, {223}},
        {GS_UNSIGNED_BYTE, 0xA0, {}}, // 96 + 160 = 256: past the glyphs, an empty name
        {0x1402 /* GL_SHORT */, 0x41, {}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(testing::Message() << "type " << c.type << ", byte " << int(c.byte));
        auto state = NewState();
        GsGenLists(state.get(), 300);  // names 1..300; the glyphs are 20..275
        BuildGlyphs(state.get(), 20, 256);
        GsListBase(state.get(), 128 + 20 - 32);
        GsCallLists(state.get(), 1, c.type, &c.byte);
        EXPECT_EQ(c.glyphs, GlyphsDrawn(state.get()));
        EXPECT_FLOAT_BITS(c.glyphs.empty() ? 0.0f : 11.0f, GsCurrentMatrix(state.get())[12]);
    }
}

TEST(GsLists, SkippedNamesNeitherDrawNorMove) {
    auto state = NewState();
    const unsigned base = GsGenLists(state.get(), 4);
    BuildGlyphs(state.get(), base, 2);  // base + 2 and base + 3 handed out but empty
    GsListBase(state.get(), base);
    const unsigned char names[] = {0, 2, 3, 9, 1};
    GsCallLists(state.get(), 5, GS_UNSIGNED_BYTE, names);
    EXPECT_EQ((std::vector<int>{0, 1}), GlyphsDrawn(state.get()));
    EXPECT_FLOAT_BITS(22.0f, GsCurrentMatrix(state.get())[12]);
}

TEST(GsLists, DeletedListsAreGone) {
    auto state = NewState();
    const unsigned base = GsGenLists(state.get(), 256);
    BuildGlyphs(state.get(), base, 256);
    GsDeleteLists(state.get(), base, 256);
    GsListBase(state.get(), base - 32);
    GsCallLists(state.get(), 2, GS_BYTE, "AB");
    EXPECT_TRUE(state->batch.empty());
    EXPECT_EQ(1u, GsGenLists(state.get(), 1));
}

TEST(GsLists, DeletingARangeRemovesExactlyItsNamesEvenPastTheLargest) {
    auto state = NewState();
    ASSERT_EQ(1u, GsGenLists(state.get(), 10));
    for (unsigned name : {70000u, 0xFFFFFFFEu}) {
        GsNewList(state.get(), name);
        GsEndList(state.get());
    }
    GsDeleteLists(state.get(), 3, 4);
    EXPECT_EQ((std::vector<unsigned>{1, 2, 7, 8, 9, 10, 70000, 0xFFFFFFFEu}), ListNames(state.get()));
    GsDeleteLists(state.get(), 0xFFFFFFFEu, 10);  // 0xFFFFFFFE, 0xFFFFFFFF, then 0 .. 7
    EXPECT_EQ((std::vector<unsigned>{8, 9, 10, 70000}), ListNames(state.get()));
    GsDeleteLists(state.get(), 10, 69990);  // 10 .. 69999
    EXPECT_EQ((std::vector<unsigned>{8, 9, 70000}), ListNames(state.get()));
}

TEST(GsLists, RecompilingReplacesAList) {
    auto state = NewState();
    const unsigned base = GsGenLists(state.get(), 1);
    BuildGlyphs(state.get(), base, 1);
    GsNewList(state.get(), base);
    GsTranslate(state.get(), 5.0f, 0.0f, 0.0f);
    GsEndList(state.get());
    GsListBase(state.get(), base);
    const unsigned char zero = 0;
    GsCallLists(state.get(), 1, GS_UNSIGNED_BYTE, &zero);
    EXPECT_TRUE(state->batch.empty());
    EXPECT_FLOAT_BITS(5.0f, GsCurrentMatrix(state.get())[12]);
}

TEST(GsLists, NewListNeedsANameAndNoOpenList) {
    auto state = NewState();
    GsNewList(state.get(), 0);
    EXPECT_EQ(0u, state->compilingList);
    GsTranslate(state.get(), 1.0f, 0.0f, 0.0f);
    EXPECT_FLOAT_BITS(1.0f, GsCurrentMatrix(state.get())[12]);
    GsNewList(state.get(), 7);
    GsNewList(state.get(), 8);  // ignored: 7 is still open
    EXPECT_EQ(7u, state->compilingList);
    GsEndList(state.get());
    EXPECT_EQ(0u, state->compilingList);
    EXPECT_TRUE(HasList(state.get(), 7));
    EXPECT_FALSE(HasList(state.get(), 8));
}

// Calling keeps the lists packed for speed; a change made after a call is
// seen by the next one, and names beyond the packed range are called too.
TEST(GsLists, ChangesAfterACallAreSeenByTheNext) {
    auto state = NewState();
    const unsigned base = GsGenLists(state.get(), 2);
    BuildGlyphs(state.get(), base, 2);
    const unsigned char first[] = {0, 1};
    GsListBase(state.get(), base);
    GsCallLists(state.get(), 2, GS_UNSIGNED_BYTE, first);
    EXPECT_EQ((std::vector<int>{0, 1}), GlyphsDrawn(state.get()));

    GsClearBatch(state.get());
    BuildGlyphs(state.get(), base + 1, 1);  // list base + 1 now draws glyph 0
    GsDeleteLists(state.get(), base, 1);
    GsCallLists(state.get(), 2, GS_UNSIGNED_BYTE, first);
    EXPECT_EQ((std::vector<int>{0}), GlyphsDrawn(state.get()));

    GsClearBatch(state.get());
    const unsigned far = 70000;
    BuildGlyphs(state.get(), far, 1);
    GsListBase(state.get(), far);
    const unsigned char zero = 0;
    GsCallLists(state.get(), 1, GS_UNSIGNED_BYTE, &zero);
    EXPECT_EQ((std::vector<int>{0}), GlyphsDrawn(state.get()));
}
