// Saving the picture against the recording GL and the scripted platform: the
// PNG decodes back to the pixels GL handed out, top row first; the SVG writer
// turns feedback tokens into polylines with their colours and widths; names,
// the no-overwrite suffix, and failures that leave nothing behind.
#include "fake_platform.h"
#include "gl_recorder.h"
#include "key_presses.h"
#include "frame/frame_clock.h"
#include "frame/frame_state.h"
#include "frame/key_table.h"
#include "frame/overlay.h"
#include "frame/render_frame.h"
#include "save/save_file.h"
#include "frame/save_message.h"
#include "save/save_picture.h"
#include "save/save_svg.h"
#include "system_state.h"
#include "text/font.h"

#include <GL/gl.h>
#include <gtest/gtest.h>

#include <cmath>

#define STB_IMAGE_IMPLEMENTATION
#include <stb_image.h>

#include <algorithm>
#include <cerrno>
#include <cstring>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <string>
#include <vector>

namespace fs = std::filesystem;

namespace {

// Binary mode keeps the bytes as written, with no newline translation where the platform would do
// one. A file that cannot be opened reads as an empty string.
std::string ReadFile(const fs::path& path) {
    std::ifstream file(path, std::ios::binary);
    return std::string(std::istreambuf_iterator<char>(file), std::istreambuf_iterator<char>());
}

std::vector<std::string> FolderNames(const fs::path& folder) {
    std::vector<std::string> names;
    for (const auto& entry : fs::directory_iterator(folder))
        names.push_back(entry.path().filename().string());
    std::sort(names.begin(), names.end());
    return names;
}

// The texts PrintAt was given, with their row, in order.
std::vector<std::string> PrintedRows() {
    // Replays the log: a glTranslatef sets the current height and the next glCallLists prints
    // there. Rows count down from the top, 16 units each, so y = 8 gives int(584 - 8) / 16 = 36,
    // the row of the save message.
    std::vector<std::string> printed;
    double y = 0;
    for (const GlCall& call : GlLog) {
        if (call.name == "glTranslatef") y = call.args[1];
        if (call.name == "glCallLists")
            printed.push_back(std::to_string(int(584 - y) / 16) + " " +
                              std::string(call.data.begin(), call.data.end()));
    }
    return printed;
}

// "vendrasso-<scene>-<8 digits>-<6 digits>.<extension>"
bool IsPictureName(const std::string& name, int scene, const std::string& extension) {
    // The 15 characters are 8 digits, a dash and 6 digits. Scene 4 as png makes 12 + 15 + 4 = 31
    // characters; a name with a copy suffix is longer and fails, so a match also shows that the
    // first name was free. The length test must come first, since the later steps index into the
    // name.
    const std::string head = "vendrasso-" + std::to_string(scene) + "-";
    const std::string tail = "." + extension;
    if (name.size() != head.size() + 15 + tail.size()) return false;
    if (name.compare(0, head.size(), head) != 0) return false;
    if (name.compare(name.size() - tail.size(), tail.size(), tail) != 0) return false;
    for (size_t i = 0; i < 15; i++) {
        char c = name[head.size() + i];
        if (i == 8 ? c != '-' : (c < '0' || c > '9')) return false;
    }
    return true;
}

// The value of attribute name in the element text (empty when absent).
std::string Attribute(const std::string& element, const std::string& name) {
    // The leading space stops a match inside a longer name: width is not found in stroke-width.
    const std::string key = " " + name + "=\"";
    size_t at = element.find(key);
    if (at == std::string::npos) return "";
    at += key.size();
    return element.substr(at, element.find('"', at) - at);
}

// Each element of this kind: its start tag, and the text up to its end tag.
std::vector<std::pair<std::string, std::string>> Elements(const std::string& svg,
                                                          const std::string& kind) {
    std::vector<std::pair<std::string, std::string>> found;
    const std::string open = "<" + kind + " ";
    for (size_t at = svg.find(open); at != std::string::npos; at = svg.find(open, at + 1)) {
        size_t end = svg.find('>', at);
        std::string tag = svg.substr(at, end - at + 1);
        std::string text;
        // A self-closed tag has no end tag to look for, so its text stays empty. Otherwise the
        // text is returned raw, with its escapes still in place.
        if (tag[tag.size() - 2] != '/')
            text = svg.substr(end + 1, svg.find("</" + kind + ">", end) - end - 1);
        found.emplace_back(tag, text);
    }
    return found;
}

// Gives each test its own picture folder, which the fake platform hands to the save code, so
// OnlyFile can count files without seeing another test's. PressSave leaves the frame's calls in
// frameLog and the save's in GlLog, and the tests check the two apart.
class Save : public ::testing::Test {
protected:
    void SetUp() override {
        ResetSystemState();
        folder = fs::temp_directory_path() /
                 ("vendrasso-save-" + std::to_string(::testing::UnitTest::GetInstance()->random_seed()) +
                  "-" + ::testing::UnitTest::GetInstance()->current_test_info()->name());
        // A run that was cut short may have left the folder behind under the same name, and its
        // files would upset the counts.
        fs::remove_all(folder);
        fs::create_directories(folder);
        Fake.picturesFolder = folder.string();
        GlSetFeedback({});
    }
    void TearDown() override {
        fs::remove_all(folder);
        ResetSystemState();
    }
    // F12 (with Shift for the SVG) pressed and released before a frame of
    // this viewport, whose calls are kept in frameLog; then the save.
    void PressSave(bool shift, int width, int height) {
        // The viewport gives the picture its size: 5 by 3 here is read back as glReadPixels(0, 0,
        // 5, 3, ...).
        glViewport(0, 0, width, height);
        Tap(V_VK_F12, shift);
        GlLogClear();
        DrawFrameScene();
        // Copied before the log is cleared; from here on GlLog holds only what the save itself
        // calls.
        frameLog = GlLog;
        GlLogClear();
        SavePictureOnKey();
    }
    // A wrong count is recorded but the test goes on, with the first name or, from an empty
    // folder, an empty one, so nothing indexes past the list.
    std::string OnlyFile() {
        std::vector<std::string> names = FolderNames(folder);
        EXPECT_EQ(names.size(), 1u);
        return names.empty() ? "" : names[0];
    }
    fs::path folder;
    std::vector<GlCall> frameLog;
};

TEST_F(Save, PngDecodesToTheBackBufferTopRowFirst) {
    // 5 x 3: rows of 15 bytes, not a multiple of 4, so the pack alignment matters.
    const int width = 5, height = 3;
    std::vector<unsigned char> bottomFirst(width * height * 3);
    // The step of 7 is odd, so the 45 bytes stay distinct even after wrapping at 256 (the last is
    // 309 - 256 = 53), and a swapped row, pixel or channel shows.
    for (size_t i = 0; i < bottomFirst.size(); i++) bottomFirst[i] = (unsigned char)(i * 7 + 1);
    GlSetReadPixels(width, height, bottomFirst);
    SceneId = 4;
    PressSave(false, width, height);
    SavePictureOnKey();  // the press is taken: no second picture
    // With GL's default alignment of 4 each 15-byte row would start on a multiple of 16, and three
    // rows would take 47 bytes where 45 are wanted.
    ASSERT_EQ(GlCallsNamed("glPixelStorei").size(), 1u);
    EXPECT_EQ(GlCallText(GlCallsNamed("glPixelStorei")[0]),
              "glPixelStorei(" + std::to_string(GL_PACK_ALIGNMENT) + ", 1)");
    ASSERT_EQ(GlCallsNamed("glReadPixels").size(), 1u);
    EXPECT_EQ(GlCallText(GlCallsNamed("glReadPixels")[0]),
              "glReadPixels(0, 0, 5, 3, " + std::to_string(GL_RGB) + ", " +
                  std::to_string(GL_UNSIGNED_BYTE) + ")");

    std::string name = OnlyFile();
    EXPECT_TRUE(IsPictureName(name, 4, "png")) << name;
    EXPECT_EQ(Fake.publishedType, "image/png");
    std::string png = ReadFile(folder / name);
    int w = 0, h = 0, channels = 0;
    // Asking for 0 channels makes stb_image keep the file's own count, so the 3 checked below is
    // what was written, with no alpha.
    unsigned char* decoded = stbi_load_from_memory(
        reinterpret_cast<const unsigned char*>(png.data()), int(png.size()), &w, &h, &channels, 0);
    ASSERT_NE(decoded, nullptr);
    EXPECT_EQ(w, width);
    EXPECT_EQ(h, height);
    EXPECT_EQ(channels, 3);
    // GL hands rows out from the bottom, so picture row 0 must equal bytes 30 to 44 of the source,
    // (3 - 1 - 0) * 15 onwards.
    for (int row = 0; row < height; row++)
        EXPECT_EQ(0, std::memcmp(decoded + row * width * 3,
                                 bottomFirst.data() + (height - 1 - row) * width * 3, width * 3))
            << "row " << row << " from the top";
    stbi_image_free(decoded);
}

TEST_F(Save, MessageRowForThreeSecondsThenNothing) {
    GlSetReadPixels(2, 2, std::vector<unsigned char>(12, 200));
    Fake.millis = 50000;
    PressSave(false, 2, 2);
    std::string name = OnlyFile();

    // The first and last milliseconds of the span; 53000, at age 3000, is the first without a
    // message.
    for (uint32_t age : {0u, 2999u}) {
        Fake.millis = 50000 + age;
        GlLogClear();
        DrawSaveMessage();
        EXPECT_EQ(PrintedRows(), std::vector<std::string>{"36 Saved " + name}) << age;
        std::vector<GlCall> sets = GlCallsNamed("glListBase");
        ASSERT_EQ(sets.size(), 1u);
        EXPECT_EQ(sets[0].args[0], double(GlyphFont.listBase - 32u)) << "glyph set 0";
    }
    Fake.millis = 53000;
    GlLogClear();
    DrawSaveMessage();
    EXPECT_TRUE(GlLog.empty()) << GlLogText();
    Fake.millis = 50001;  // gone for good, even if the timer wraps back
    DrawSaveMessage();
    EXPECT_TRUE(GlLog.empty()) << GlLogText();
}

TEST_F(Save, OverlayWithoutASaveDrawsNoMessageRow) {
    SceneId = 2;
    DrawOverlay(RecordFrame(), 1);
    for (const std::string& row : PrintedRows()) EXPECT_NE(row.substr(0, 3), "36 ") << row;
}

// x, y, z, red, green, blue, alpha
std::vector<float> Vertex(float x, float y, float red, float green, float blue) {
    // Seven floats, the size of a GL_3D_COLOR vertex in RGBA mode. z and alpha are fixed, since
    // the polylines show only place and colour.
    return {x, y, 0.5f, red, green, blue, 1.0f};
}

std::vector<float> Tokens(std::initializer_list<std::vector<float>> parts) {
    std::vector<float> all;
    for (const auto& part : parts) all.insert(all.end(), part.begin(), part.end());
    return all;
}

const float Reset = GL_LINE_RESET_TOKEN, Line = GL_LINE_TOKEN, Pass = GL_PASS_THROUGH_TOKEN;

// The fixture: a strip of three points, a separate line, a colour change on a
// continuing segment, a width change, a reset where the strip would go on, a
// segment starting beside the last point, and a glyph square that must not show.
std::vector<float> FixtureTokens() {
    // 139 floats in all: 2 for each of the two pass-through marks, which set the line width, 15
    // for each of the seven segments and 30 for the polygon. The polygon must stay last, as a
    // later test finds it from the end.
    return Tokens({
        {Pass, 1.0f},
        {Reset}, Vertex(0, 0, 1, 1, 1), Vertex(10, 0, 1, 1, 1),
        {Line}, Vertex(10, 0, 1, 1, 1), Vertex(10, 10, 1, 1, 1),
        {Line}, Vertex(20, 20, 1, 1, 1), Vertex(30, 20, 1, 1, 1),
        {Line}, Vertex(30, 20, 1, 1, 1), Vertex(40, 20, 1, 0, 0.5f),
        {Pass, 5.0f},
        {Line}, Vertex(40, 20, 1, 0, 0.5f), Vertex(50, 25.25f, 1, 0, 0.5f),
        {Reset}, Vertex(50, 25.25f, 1, 0, 0.5f), Vertex(60, 30, 1, 0, 0.5f),
        {Line}, Vertex(60, 31, 1, 0, 0.5f), Vertex(70, 31, 1, 0, 0.5f),
        {float(GL_POLYGON_TOKEN), 4}, Vertex(1, 1, 1, 1, 1), Vertex(2, 1, 1, 1, 1),
        Vertex(2, 2, 1, 1, 1), Vertex(1, 2, 1, 1, 1),
    });
}

// Each entry is stroke, width and points. y is turned over, 600 - 25.25 = 574.75, and 0.5 becomes
// 128 of 255. A segment takes its second vertex's colour, so the one that changes from white
// stands alone in the new colour; a segment joins the line before it only if it starts at its last
// point with the same colour and width and no reset between.
const std::vector<std::string> FixturePolylines = {
    "rgb(255,255,255) 1 0,600 10,600 10,590",
    "rgb(255,255,255) 1 20,580 30,580",
    "rgb(255,0,128) 1 30,580 40,580",
    "rgb(255,0,128) 5 40,580 50,574.75",
    "rgb(255,0,128) 5 50,574.75 60,570",
    "rgb(255,0,128) 5 60,569 70,569",
};

// Fill is checked on each line because SVG fills a polyline with black by default, closing it from
// end to start.
std::vector<std::string> Polylines(const std::string& svg) {
    std::vector<std::string> lines;
    for (const auto& element : Elements(svg, "polyline")) {
        EXPECT_EQ(Attribute(element.first, "fill"), "none");
        lines.push_back(Attribute(element.first, "stroke") + " " +
                        Attribute(element.first, "stroke-width") + " " +
                        Attribute(element.first, "points"));
    }
    return lines;
}

// ftell gives the length only while the position is still where the writer stopped, so it is read
// before rewind.
std::string SvgOf(const SvgPicture& picture) {
    std::FILE* file = std::tmpfile();
    EXPECT_EQ(WriteSvg(file, picture), 1);
    std::string text(size_t(std::ftell(file)), '\0');
    std::rewind(file);
    EXPECT_EQ(std::fread(&text[0], 1, text.size(), file), text.size());
    std::fclose(file);
    return text;
}

// A buffer cut inside the polygon, or a polygon whose count runs past the
// buffer (or is no count), ends the reading there: the lines before it, and
// no read or step beyond the buffer's end.
TEST(SaveSvg, APolygonCutOrPastTheEndEndsTheLines) {
    const std::vector<float> whole = FixtureTokens();
    // Index of the polygon token: behind it lie the count and four vertices of 7 floats, 30 in all
    // counting the token. The cuts run from no polygon at all, through a token without its count,
    // to the whole buffer.
    const size_t polygon = whole.size() - 2 - 4 * 7;
    for (size_t cut = polygon; cut <= whole.size(); cut++) {
        SCOPED_TRACE(cut);
        // A copy of exactly this length, so a read past the cut leaves the vector's elements
        // rather than finding the next fixture float.
        const std::vector<float> tokens(whole.begin(), whole.begin() + long(cut));
        SvgPicture picture = {tokens.data(), int(tokens.size()), 800, 600, nullptr, 0, nullptr, 0};
        EXPECT_EQ(Polylines(SvgOf(picture)), FixturePolylines);
    }
    // 5 needs 35 floats where 28 remain; 1e9 times 7 does not fit a 32-bit int; -1 would step
    // backwards; NaN has no integer value to convert to.
    for (float count : {5.0f, 1e9f, -1.0f, std::nanf("")}) {
        SCOPED_TRACE(count);
        std::vector<float> tokens = whole;
        tokens[polygon + 1] = count;
        SvgPicture picture = {tokens.data(), int(tokens.size()), 800, 600, nullptr, 0, nullptr, 0};
        EXPECT_EQ(Polylines(SvgOf(picture)), FixturePolylines);
    }
}

TEST(SaveSvg, FeedbackTokensBecomePolylinesWithColourAndWidth) {
    std::vector<float> tokens = FixtureTokens();
    SvgPicture picture = {tokens.data(), int(tokens.size()), 800, 600, nullptr, 0, nullptr, 0};
    std::string svg = SvgOf(picture);
    EXPECT_EQ(Polylines(svg), FixturePolylines) << svg;
    EXPECT_NE(svg.find("<svg xmlns=\"http://www.w3.org/2000/svg\" width=\"800\" height=\"600\" "
                       "viewBox=\"0 0 800 600\">"),
              std::string::npos);
    EXPECT_NE(svg.find("<rect x=\"0\" y=\"0\" width=\"800\" height=\"600\" fill=\"rgb(0,0,0)\"/>"),
              std::string::npos);
    EXPECT_EQ(svg.find("<text"), std::string::npos);
    EXPECT_EQ(svg.substr(svg.size() - 7), "</svg>\n");
}

TEST(SaveSvg, CaptionsAtTheirCellsScaledToTheClientSize) {
    // Column and row come first: cell 13, 4 gives x = 13 * 11 = 143 and y = 4 * 16 + 13 = 77. Both
    // strings have 9 characters, so textLength is 99, counted before escaping. At 400 by 300 each
    // figure halves.
    const SvgText texts[] = {
        {6, 0, 1, 1.0f, 1.0f, 1.0f, "x < y & z"},
        {13, 4, 0, 0.9f, 0.9f, 1.0f, "Programer"},
    };
    struct Case {
        int width, height;
        const char* first;
        const char* second;
    } cases[] = {
        {800, 600,
         "<text x=\"66\" y=\"13\" font-family=\"monospace\" font-size=\"16\" textLength=\"99\" "
         "lengthAdjust=\"spacing\" xml:space=\"preserve\" fill=\"rgb(255,255,255)\">"
         "x &lt; y &amp; z</text>",
         "<text x=\"143\" y=\"77\" font-family=\"monospace\" font-size=\"16\" textLength=\"99\" "
         "lengthAdjust=\"spacing\" xml:space=\"preserve\" fill=\"rgb(230,230,255)\">"
         "Programer</text>"},
        {400, 300,
         "<text x=\"33\" y=\"6.5\" font-family=\"monospace\" font-size=\"8\" textLength=\"49.5\" "
         "lengthAdjust=\"spacing\" xml:space=\"preserve\" fill=\"rgb(255,255,255)\">"
         "x &lt; y &amp; z</text>",
         "<text x=\"71.5\" y=\"38.5\" font-family=\"monospace\" font-size=\"8\" "
         "textLength=\"49.5\" lengthAdjust=\"spacing\" xml:space=\"preserve\" "
         "fill=\"rgb(230,230,255)\">Programer</text>"},
    };
    for (const Case& c : cases) {
        SvgPicture picture = {nullptr, 0, c.width, c.height, texts, 2, nullptr, 0};
        std::string svg = SvgOf(picture);
        size_t first = svg.find(c.first), second = svg.find(c.second);
        EXPECT_NE(first, std::string::npos) << svg;
        EXPECT_NE(second, std::string::npos) << svg;
        EXPECT_LT(first, second);
        EXPECT_EQ(svg.find("fill-opacity"), std::string::npos) << "no backing unless one is given";
    }
}

TEST(SaveSvg, BackingsLieUnderTheTextsOverTheirCellsAndTheLastGlyphsOverhang) {
    const SvgText text = {18, 4, 1, 1.0f, 1.0f, 0.0f, "A2 y = 1"};
    // Column, row and cells. The second one starts at 35 * 16 = 560 and is 70 * 11 + 5 = 775 wide;
    // the half-size case halves both.
    const SvgBacking backings[] = {{18, 4, 8}, {0, 35, 70}};
    struct Case {
        int width, height;
        const char* first;
        const char* second;
    } cases[] = {
        // Cells 11 x 16 units: column 18 at x 198, row 4 at y 64, 8 cells and
        // 5 units of the last glyph's square 93 wide.
        {800, 600,
         "<rect x=\"198\" y=\"64\" width=\"93\" height=\"16\" fill=\"rgb(0,0,0)\" fill-opacity=\"0.8\"/>",
         "<rect x=\"0\" y=\"560\" width=\"775\" height=\"16\" fill=\"rgb(0,0,0)\" fill-opacity=\"0.8\"/>"},
        {400, 300,
         "<rect x=\"99\" y=\"32\" width=\"46.5\" height=\"8\" fill=\"rgb(0,0,0)\" fill-opacity=\"0.8\"/>",
         "<rect x=\"0\" y=\"280\" width=\"387.5\" height=\"8\" fill=\"rgb(0,0,0)\" fill-opacity=\"0.8\"/>"},
    };
    for (const Case& c : cases) {
        SvgPicture picture = {nullptr, 0, c.width, c.height, &text, 1, backings, 2};
        std::string svg = SvgOf(picture);
        size_t first = svg.find(c.first), second = svg.find(c.second), words = svg.find("<text");
        EXPECT_NE(first, std::string::npos) << svg;
        EXPECT_LT(first, second);
        // SVG paints in document order, so a backing written after the text would darken it.
        EXPECT_LT(second, words) << "under the text";
        EXPECT_NE(words, std::string::npos);
    }
}

TEST(SaveSvg, ATextIsCopiedAtOnceAndCutToItsRecord) {
    // Printed from a buffer that is used again before the file is written, as
    // a line formatted on the stack would be.
    const float white[3] = {1.0f, 1.0f, 1.0f};
    // Longer than the 95 characters a text record keeps, so the 100 x's reach MakeSvgText whole
    // and the cut happens there: 95 * 11 = 1045.
    char line[120];
    std::snprintf(line, sizeof line, "a = %d", 3);
    SvgText texts[2] = {MakeSvgText(0, 3, 0, white, line)};
    std::snprintf(line, sizeof line, "%s", std::string(100, 'x').c_str());
    texts[1] = MakeSvgText(0, 4, 1, white, line);
    // Overwrites the buffer after both records are made; a record that kept the pointer would now
    // read b = 7.
    std::snprintf(line, sizeof line, "b = %d", 7);
    SvgPicture picture = {nullptr, 0, 800, 600, texts, 2, nullptr, 0};
    std::vector<std::string> written;
    for (const auto& element : Elements(SvgOf(picture), "text"))
        written.push_back(Attribute(element.first, "textLength") + " " + element.second);
    EXPECT_EQ(written, (std::vector<std::string>{"55 a = 3", "1045 " + std::string(95, 'x')}));
}

TEST_F(Save, SvgGrowsTheFeedbackBufferAndKeepsTheFrameState) {
    // More floats than the first buffer holds: the first pass overflows.
    std::vector<float> tokens = FixtureTokens();
    // Pairs go in front, where a repeated width of 1 changes no line. From 139 floats the loop
    // stops at 65537, one more than the first buffer of 65536 holds.
    std::vector<float> padding = Tokens({{Pass, 1.0f}});
    while (tokens.size() <= 65536) tokens.insert(tokens.begin(), padding.begin(), padding.end());
    GlSetFeedback(tokens);
    SceneId = 12;
    SpinAngle = 36.0f;
    FrameRate = 60.0f;  // the frame draws with 36, then steps on by 720 / 60
    KeyTable[V_VK_H] = 1;
    PressSave(true, 800, 600);
    std::vector<double> drawn;
    for (const GlCall& call : frameLog)
        if (call.name == "glRotatef") drawn.push_back(call.args[0]);
    EXPECT_EQ(drawn, std::vector<double>{36.0}) << "the frame's spin";

    std::vector<GlCall> buffers = GlCallsNamed("glFeedbackBuffer");
    ASSERT_EQ(buffers.size(), 2u) << "one overflow, one retry";
    EXPECT_EQ(buffers[0].args, (std::vector<double>{65536, GL_3D_COLOR}));
    EXPECT_EQ(buffers[1].args, (std::vector<double>{262144, GL_3D_COLOR}));
    std::vector<GlCall> modes = GlCallsNamed("glRenderMode");
    // Two calls a pass, into feedback mode and back; the value returned on the way back is what
    // tells an overflow, and the second pass gets four times the room.
    EXPECT_EQ(modes.size(), 4u);
    // Each pass marks the starting width, then the spiral's 5 and its reset to 1.
    std::vector<double> marks;
    for (const GlCall& call : GlCallsNamed("glPassThrough")) marks.push_back(call.args[0]);
    EXPECT_EQ(marks, (std::vector<double>{1, 5, 1, 1, 5, 1}));
    std::vector<GlCall> spins = GlCallsNamed("glRotatef");
    ASSERT_EQ(spins.size(), 2u * 3u) << "camera pitch, yaw and the spin, per pass";
    EXPECT_EQ(spins[2].args[0], 36.0) << "the spin as the frame drew it";
    EXPECT_EQ(spins[5].args[0], 36.0);
    // 36 + 720 / 60 = 48, the step of the frame alone. If the two passes stepped it as well, it
    // would end at 72.
    EXPECT_EQ(SpinAngle, 48.0f) << "the frame's spin goes on from where it was";
    EXPECT_TRUE(GlCallsNamed("glCallLists").empty()) << "no glyphs drawn";

    std::string name = OnlyFile();
    EXPECT_TRUE(IsPictureName(name, 12, "svg")) << name;
    EXPECT_EQ(Fake.publishedType, "image/svg+xml");
    std::string svg = ReadFile(folder / name);
    EXPECT_EQ(Polylines(svg), FixturePolylines);
    // The caption and the help lines, never the readout.
    std::vector<std::string> texts;
    for (const auto& element : Elements(svg, "text"))
        texts.push_back(Attribute(element.first, "x") + " " + Attribute(element.first, "y") + " " +
                        Attribute(element.first, "fill") + " " + element.second);
    // Asserted because the next lines index the list. Places follow the cells: the control keys
    // heading at column 14, row 6 gives 14 * 11 = 154 and 6 * 16 + 13 = 109.
    ASSERT_EQ(texts.size(), 12u);
    EXPECT_EQ(texts[0], "66 13 rgb(255,255,255) Archimedes spiral is rotating");
    EXPECT_EQ(texts[1], "143 61 rgb(255,255,255) Program: Vendrasso");
    EXPECT_EQ(texts[2], "143 77 rgb(230,230,255) Programer: the Vendrasso developers - Vendrasso");
    EXPECT_EQ(texts[3], "154 109 rgb(255,255,255) Control keys:");
}

TEST(SaveName, SceneLocalTimeAndCopy) {
    std::tm time = {};
    // std::tm counts years from 1900 and months from 0, so month 0 is written 01.
    time.tm_year = 2026 - 1900;
    time.tm_mon = 0;
    time.tm_mday = 5;
    time.tm_hour = 7;
    time.tm_min = 4;
    time.tm_sec = 9;
    struct Case {
        // copy 1 is the plain name; from 2 on the number is added before the extension.
        int scene, copy;
        const char* extension;
        const char* name;
    } cases[] = {
        {2, 1, "png", "vendrasso-2-20260105-070409.png"},
        {12, 1, "svg", "vendrasso-12-20260105-070409.svg"},
        {0, 2, "png", "vendrasso-0-20260105-070409-2.png"},
        {7, 13, "svg", "vendrasso-7-20260105-070409-13.svg"},
    };
    for (const Case& c : cases) {
        char name[96];
        PictureName(name, sizeof name, c.scene, time, c.copy, c.extension);
        EXPECT_STREQ(name, c.name);
    }
}

// A writer returns nonzero for success and 0 for failure. content is the pointer given to
// SavePictureFile, here a C string.
int WriteText(std::FILE* file, void* content) {
    return std::fputs(static_cast<const char*>(content), file) >= 0;
}

int WriteHalfThenFail(std::FILE* file, void*) {
    std::fputs("half a picture", file);
    // Set last, since fputs may change errno itself; SavePictureFile has to hand this value back.
    errno = ENOSPC;
    return 0;
}

// Month and clock stay 0, so the stamp is 20260101-000000 and the tests can write the taken names
// by hand.
std::tm SomeTime() {
    std::tm time = {};
    time.tm_year = 126;
    time.tm_mday = 1;
    return time;
}

TEST_F(Save, TakenNamesGetTheNextFreeSuffix) {
    const std::string first = "vendrasso-3-20260101-000000.svg";
    const std::string second = "vendrasso-3-20260101-000000-2.svg";
    // The temporary stream closes at the end of the statement, so the file is complete before the
    // save looks for a free name.
    std::ofstream(folder / first) << "first";
    std::ofstream(folder / second) << "second";
    char name[96] = "";
    char content[] = "third";
    EXPECT_EQ(SavePictureFile(folder.string().c_str(), 3, SomeTime(), SvgFile, WriteText, content,
                              name, sizeof name),
              0);
    EXPECT_STREQ(name, "vendrasso-3-20260101-000000-3.svg");
    // A dash sorts before a full stop, so the suffixed names come ahead of the plain one.
    EXPECT_EQ(FolderNames(folder),
              (std::vector<std::string>{second, "vendrasso-3-20260101-000000-3.svg", first}));
    EXPECT_EQ(ReadFile(folder / first), "first");
    EXPECT_EQ(ReadFile(folder / second), "second");
    EXPECT_EQ(ReadFile(folder / name), "third");
}

TEST_F(Save, FailuresLeaveNothingAndGiveTheReason) {
    // A folder path through a regular file: no one can create files there, not even root.
    const fs::path file = folder / "not-a-folder";
    std::ofstream(file) << "x";
    char name[96] = "";
    char content[] = "picture";
    // Not a directory (ENOTDIR) here, no such path (ENOENT) on Windows.
    const int throughFile = SavePictureFile(file.string().c_str(), 1, SomeTime(), PngFile,
                                            WriteText, content, name, sizeof name);
    EXPECT_TRUE(throughFile == ENOTDIR || throughFile == ENOENT) << throughFile;
    EXPECT_EQ(FolderNames(folder), std::vector<std::string>{"not-a-folder"});

    // This writer fails after it has produced some output, so there is a partial file to remove;
    // content is null because it goes unused.
    EXPECT_EQ(SavePictureFile(folder.string().c_str(), 1, SomeTime(), PngFile, WriteHalfThenFail,
                              nullptr, name, sizeof name),
              ENOSPC);
    EXPECT_EQ(FolderNames(folder), std::vector<std::string>{"not-a-folder"}) << "temporary removed";

    // Through the key: the reason on the message row.
    Fake.picturesFolder = file.string();
    PressSave(false, 2, 2);
    GlLogClear();
    DrawSaveMessage();
    EXPECT_EQ(PrintedRows(), std::vector<std::string>{"36 Not saved: " +
                                                      std::string(std::strerror(throughFile))});
    Fake.picturesFolder = "";
    PressSave(true, 2, 2);
    GlLogClear();
    DrawSaveMessage();
    EXPECT_EQ(PrintedRows(), std::vector<std::string>{"36 Not saved: " +
                                                      std::string(std::strerror(ENOENT))});
    // A folder whose path does not fit: that reason, not a missing folder.
    Fake.picturesFolder = "/" + std::string(5000, 'p');
    for (bool svg : {false, true}) {
        PressSave(svg, 2, 2);
        GlLogClear();
        DrawSaveMessage();
        EXPECT_EQ(PrintedRows(), std::vector<std::string>{"36 Not saved: " +
                                                          std::string(std::strerror(ENAMETOOLONG))})
            << svg;
    }
    // A frame of no pixels (a window shrunk to nothing) is no picture.
    Fake.picturesFolder = folder.string();
    // The folder is a good one again, so only the 0 by 0 size can be the reason for EINVAL.
    PressSave(false, 0, 0);
    EXPECT_TRUE(GlCallsNamed("glReadPixels").empty());
    GlLogClear();
    DrawSaveMessage();
    EXPECT_EQ(PrintedRows(), std::vector<std::string>{"36 Not saved: " +
                                                      std::string(std::strerror(EINVAL))});
    EXPECT_EQ(FolderNames(folder), std::vector<std::string>{"not-a-folder"});
}

}  // namespace
