// The bitmap font against the recording GL: loading the texture and its
// failure boxes, the geometry of the 256 glyph lists, and PrintAt's calls,
// the state it leaves and which list each byte of a text ends up calling.
#include "bmp_file.h"
#include "fake_platform.h"
#include "gl_recorder.h"
#include "system_state.h"
#include "text/font.h"

#include <GL/gl.h>
#include <gtest/gtest.h>

#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <string>
#include <vector>

namespace {

class FontTest : public ::testing::Test {
protected:
    void SetUp() override {
        ResetSystemState();
    }
};

void ExpectFontBox(const FakeBox& box) {
    EXPECT_EQ(box.text, "Chyba načítania obrázka.");
    EXPECT_EQ(box.caption, "data/font.bmp");
    EXPECT_EQ(box.type, unsigned(V_MB_OK | V_MB_ICONERROR));
}

// A 24-bit bottom-up file of one grey level.
Bytes GreyBmp(int width, int height) {
    return EncodeBmp(Picture{width, height, std::vector<Rgb>(size_t(width * height), {128, 128, 128})},
                     24);
}

}  // namespace

TEST_F(FontTest, LoadImageFileProbesFirstSoAMissingFileShowsNoBox) {
    EnterWorkDir(true);
    EXPECT_EQ(LoadImageFile(nullptr), nullptr);
    EXPECT_EQ(LoadImageFile("data/missing.bmp"), nullptr);
    EXPECT_TRUE(Fake.boxes.empty());

    RgbImage* image = LoadImageFile("data/font.bmp");
    ASSERT_NE(image, nullptr);
    EXPECT_EQ(image->width, 4);
    EXPECT_EQ(image->height, 4);
    std::free(image->pixels);
    std::free(image);
}

TEST_F(FontTest, LoadFontTextureUploadsTheImageAsOneLinearTexture) {
    EnterWorkDir(true);  // 4 x 4, stored bytes i * 5 in BGR order
    GlSetNextTexture(42);
    ASSERT_EQ(LoadFontTexture(), 1);
    EXPECT_TRUE(Fake.boxes.empty());
    EXPECT_EQ(GlyphFont.texture, 42u);
    EXPECT_EQ(GlLogText(),
              "glGenTextures(1)\n"
              "glBindTexture(3553, 42)\n"
              "glTexParameteri(3553, 10241, 9729)\n"
              "glTexParameteri(3553, 10240, 9729)\n"
              "glTexImage2D(3553, 0, 3, 4, 4, 0, 6407, 5121)\n");
    const std::vector<unsigned char>& data = GlLog.back().data;
    ASSERT_EQ(data.size(), 48u);
    for (int i = 0; i < 48; i += 3) {
        EXPECT_EQ(data[size_t(i)], (i + 2) * 5) << i;  // red was stored last
        EXPECT_EQ(data[size_t(i) + 1], (i + 1) * 5) << i;
        EXPECT_EQ(data[size_t(i) + 2], i * 5) << i;
    }
}

TEST_F(FontTest, LoadFontTextureFailuresShowTheirBoxesAndTouchNoGl) {
    struct Row {
        const char* name;
        std::vector<unsigned char> file;  // empty: no file at all
        std::vector<std::string> loaderBoxes;
    };
    const std::vector<Row> rows = {
        {"missing", {}, {}},
        {"undecodable", {'B', 'M', 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 99, 0, 0, 0},
         {"Unknown DIB file format."}},
        // 5 pixels make 15-byte rows: at GL's unpack alignment of 4 the upload
        // would read past the pixels.
        {"rows not a multiple of 4 bytes", GreyBmp(5, 4), {}},
    };
    for (const Row& row : rows) {
        SCOPED_TRACE(row.name);
        ResetSystemState();
        EnterWorkDir(true);
        std::remove("data/font.bmp");
        if (!row.file.empty()) WriteFile("data/font.bmp", row.file);
        EXPECT_EQ(LoadFontTexture(), 0);
        ASSERT_EQ(Fake.boxes.size(), row.loaderBoxes.size() + 1);
        for (size_t i = 0; i < row.loaderBoxes.size(); i++) {
            EXPECT_EQ(Fake.boxes[i].text, row.loaderBoxes[i]);
            EXPECT_EQ(Fake.boxes[i].caption, "Error");
            EXPECT_EQ(Fake.boxes[i].type, unsigned(V_MB_OK | V_MB_OWNED_BY_FOCUS));
        }
        ExpectFontBox(Fake.boxes.back());
        EXPECT_TRUE(GlLog.empty()) << GlLogText();
    }
}

TEST_F(FontTest, EachGlyphListDrawsItsCellAsASquareAndAdvancesEleven) {
    GlyphFont.texture = 9;
    GlSetNextListBase(300);
    BuildGlyphLists();
    EXPECT_EQ(GlyphFont.listBase, 300u);
    ASSERT_EQ(GlLog.size(), 2u + 256u * 13u);
    EXPECT_EQ(GlLogText(0, 2), "glGenLists(256)\nglBindTexture(3553, 9)\n");
    for (int g = 0; g < 256; g++) {
        SCOPED_TRACE(g);
        // Cell (g mod 16, g div 16) from the top-left; t = 1 is the top edge.
        double left = (g % 16) / 16.0, right = (g % 16 + 1) / 16.0;
        double top = 1.0 - (g / 16) / 16.0, bottom = 1.0 - (g / 16 + 1) / 16.0;
        std::vector<GlCall> expected = {
            {"glNewList", {300.0 + g, GL_COMPILE}, {}},
            {"glBegin", {GL_QUADS}, {}},
            {"glTexCoord2f", {left, bottom}, {}},  {"glVertex2i", {0, 0}, {}},
            {"glTexCoord2f", {right, bottom}, {}}, {"glVertex2i", {16, 0}, {}},
            {"glTexCoord2f", {right, top}, {}},    {"glVertex2i", {16, 16}, {}},
            {"glTexCoord2f", {left, top}, {}},     {"glVertex2i", {0, 16}, {}},
            {"glEnd", {}, {}},
            {"glTranslatef", {11, 0, 0}, {}},
            {"glEndList", {}, {}},
        };
        for (size_t i = 0; i < expected.size(); i++) {
            const GlCall& call = GlLog[2 + size_t(g) * 13 + i];
            EXPECT_EQ(GlCallText(call), GlCallText(expected[i]));
        }
    }
    FreeGlyphLists();
    EXPECT_EQ(GlCallText(GlLog.back()), "glDeleteLists(300, 256)");
}

TEST_F(FontTest, PrintAtDrawsUnderItsOwnProjectionAndLeavesDepthOnBlendOff) {
    GlyphFont = GlyphFontState{9, 1000};
    PrintAt(2, 3, "Hi", 0);
    EXPECT_EQ(GlLogText(),
              "glBlendFunc(770, 769)\n"
              "glEnable(3042)\n"
              "glBindTexture(3553, 9)\n"
              "glDisable(2929)\n"
              "glMatrixMode(5889)\n"
              "glPushMatrix()\n"
              "glLoadIdentity()\n"
              "glOrtho(0, 800, 0, 600, -1, 1)\n"
              "glMatrixMode(5888)\n"
              "glPushMatrix()\n"
              "glLoadIdentity()\n"
              "glTranslatef(22, 536, 0)\n"
              "glListBase(968)\n"
              "glCallLists(2, 5120)\n"
              "glMatrixMode(5889)\n"
              "glPopMatrix()\n"
              "glMatrixMode(5888)\n"
              "glPopMatrix()\n"
              "glEnable(2929)\n"
              "glDisable(3042)\n");
    EXPECT_EQ(GlLog[13].data, (std::vector<unsigned char>{'H', 'i'}));
}

TEST_F(FontTest, PrintAtPlacesTheCellAndPicksTheGlyphSet) {
    struct Row {
        int column, row, set;
        const char* text;
        double x, y, listBase;
        size_t count;
    };
    const Row rows[] = {
        {0, 0, 0, "60.", 0, 584, 968, 3},
        {6, 0, 1, "Bezier curves", 66, 584, 1096, 13},
        {17, 15, 1, "H - help", 187, 344, 1096, 8},
        {72, 37, 0, "x", 792, -8, 968, 1},   // the last column that shows, the row cut in half
        {1, 1, 2, "set 2 prints as set 1", 11, 568, 1096, 21},
        {1, 1, 7, "and so does set 7", 11, 568, 1096, 17},
        {0, 0, 0, "", 0, 584, 968, 0},        // empty text: nothing called, state still set
    };
    GlyphFont = GlyphFontState{9, 1000};
    for (const Row& row : rows) {
        SCOPED_TRACE(row.text);
        GlLogClear();
        PrintAt(row.column, row.row, row.text, row.set);
        std::vector<GlCall> translate = GlCallsNamed("glTranslatef");
        ASSERT_EQ(translate.size(), 1u);
        EXPECT_EQ(translate[0].args, (std::vector<double>{row.x, row.y, 0}));
        EXPECT_EQ(GlCallsNamed("glListBase")[0].args[0], row.listBase);
        std::vector<GlCall> lists = GlCallsNamed("glCallLists");
        ASSERT_EQ(lists.size(), 1u);
        EXPECT_EQ(lists[0].args, (std::vector<double>{double(row.count), GL_BYTE}));
        EXPECT_EQ(GlCallText(GlLog[GlLog.size() - 2]), "glEnable(2929)");
        EXPECT_EQ(GlCallText(GlLog.back()), "glDisable(3042)");
    }
}

namespace {

// How far each glyph list moves the pen: the x translations that
// BuildGlyphLists compiles into list g, summed. The log and the font state
// are left as they were.
std::vector<double> GlyphAdvances() {
    const std::vector<GlCall> log = GlLog;
    const GlyphFontState font = GlyphFont;
    GlLogClear();
    GlSetNextListBase(0);
    BuildGlyphLists();
    std::vector<double> advances(256, 0.0);
    int list = -1;
    for (const GlCall& call : GlLog) {
        if (call.name == "glNewList") list = int(call.args[0]);
        if (call.name == "glEndList") list = -1;
        if (call.name == "glTranslatef" && list >= 0) advances[size_t(list)] += call.args[0];
    }
    GlLog = log;
    GlyphFont = font;
    return advances;
}

// What GL draws for a PrintAt: list names are the list base plus each byte
// taken as signed; names outside the glyph lists draw nothing and do not
// move the pen. Each glyph is the code it draws and its pen x.
struct Glyph {
    int code;
    double penX;
};

std::vector<Glyph> GlyphsDrawn(unsigned listBase) {
    GlCall lists = GlCallsNamed("glCallLists").at(0);
    unsigned base = unsigned(GlCallsNamed("glListBase").at(0).args[0]);
    double penX = GlCallsNamed("glTranslatef").at(0).args[0];
    EXPECT_EQ(lists.args[1], GL_BYTE);
    static const std::vector<double> advances = GlyphAdvances();
    std::vector<Glyph> drawn;
    for (unsigned char byte : lists.data) {
        unsigned name = base + unsigned(int(static_cast<signed char>(byte)));
        if (name - listBase < 256) {
            drawn.push_back(Glyph{int(name - listBase), penX});
            penX += advances[name - listBase];
        }
    }
    return drawn;
}

}  // namespace

TEST_F(FontTest, EveryByteCallsTheGlyphOfItsSetOrIsSkipped) {
    // Expected code of byte b, from the layout of the image: -1 when skipped.
    auto expectedCode = [](int b, int set) {
        if (b >= 32 && b <= 127) return set == 0 ? b - 32 : b + 96;
        if (set == 1 && b >= 1 && b <= 31) return b + 96;    // rows 6-7
        if (set == 1 && b >= 160) return b - 160;            // set 0's glyphs
        return -1;
    };
    const unsigned listBase = 5000;
    for (int set = 0; set <= 1; set++) {
        for (int b = 1; b <= 255; b++) {
            SCOPED_TRACE(testing::Message() << "set " << set << " byte " << b);
            GlLogClear();
            GlyphFont = GlyphFontState{9, listBase};
            char text[2] = {static_cast<char>(b), 0};
            PrintAt(0, 0, text, set);
            std::vector<Glyph> drawn = GlyphsDrawn(listBase);
            int code = expectedCode(b, set);
            if (code < 0) {
                EXPECT_TRUE(drawn.empty());
            } else {
                ASSERT_EQ(drawn.size(), 1u);
                EXPECT_EQ(drawn[0].code, code);
            }
        }
    }
}

TEST_F(FontTest, SkippedBytesTakeNoSpaceAndNothingWraps) {
    GlyphFont = GlyphFontState{9, 5000};
    const char skipped[] = {'A', static_cast<char>(200), 'B', 0};
    PrintAt(0, 0, skipped, 0);
    std::vector<Glyph> drawn = GlyphsDrawn(5000);
    ASSERT_EQ(drawn.size(), 2u);
    EXPECT_EQ(drawn[0].code, 'A' - 32);
    EXPECT_EQ(drawn[0].penX, 0);
    EXPECT_EQ(drawn[1].code, 'B' - 32);
    EXPECT_EQ(drawn[1].penX, 11);

    GlLogClear();
    std::string line(80, 'x');
    PrintAt(0, 0, line.c_str(), 0);
    drawn = GlyphsDrawn(5000);
    ASSERT_EQ(drawn.size(), 80u);
    EXPECT_EQ(drawn[72].penX, 792);  // its square spans 792 to 808, half on screen
    EXPECT_EQ(drawn[79].penX, 869);
}

TEST_F(FontTest, GlyphQuadsAreTheSquaresPrintAtsListsDrawWithoutTheBlankSpace) {
    // Every byte between two letters, in both sets: the glyphs PrintAt's
    // lists draw, at the same pens, as squares of their own cells; a space
    // only moves the pen.
    const unsigned listBase = 5000;
    for (int set = 0; set <= 1; set++) {
        for (int b = 1; b <= 255; b++) {
            SCOPED_TRACE(testing::Message() << "set " << set << " byte " << b);
            const char text[] = {'A', static_cast<char>(b), 'B', 0};
            GlLogClear();
            GlyphFont = GlyphFontState{9, listBase};
            PrintAt(0, 0, text, set);
            std::vector<Glyph> expected;
            for (const Glyph& glyph : GlyphsDrawn(listBase))
                if (glyph.code % 128 != 0) expected.push_back(glyph);
            GlLogClear();
            PutGlyphQuads(33, 200, text, set);
            ASSERT_EQ(GlLog.size(), 8 * expected.size());
            for (size_t k = 0; k < expected.size(); k++) {
                const int g = expected[k].code;
                const double x = 33 + expected[k].penX, y = 200;
                double left = (g % 16) / 16.0, right = (g % 16 + 1) / 16.0;
                double top = 1.0 - (g / 16) / 16.0, bottom = 1.0 - (g / 16 + 1) / 16.0;
                const std::vector<GlCall> square = {
                    {"glTexCoord2f", {left, bottom}, {}},  {"glVertex2i", {x, y}, {}},
                    {"glTexCoord2f", {right, bottom}, {}}, {"glVertex2i", {x + 16, y}, {}},
                    {"glTexCoord2f", {right, top}, {}},    {"glVertex2i", {x + 16, y + 16}, {}},
                    {"glTexCoord2f", {left, top}, {}},     {"glVertex2i", {x, y + 16}, {}},
                };
                for (size_t i = 0; i < square.size(); i++)
                    EXPECT_EQ(GlCallText(GlLog[8 * k + i]), GlCallText(square[i])) << "glyph " << k;
            }
        }
    }
}
