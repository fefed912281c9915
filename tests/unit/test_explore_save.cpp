// Saved pictures in explore mode say what they show: the PNG carries text
// chunks (title, scene, every parameter) right after its header and is
// otherwise the file the mode off writes; the SVG has a <title> and a <desc>
// and draws the curves as edited. In trace mode both add where the trace
// stopped (the readout's line). With the modes off nothing is added.
#include "curves/circle_ellipse.h"
#include "fake_platform.h"
#include "gl_recorder.h"
#include "key_presses.h"
#include "platform/platform.h"
#include "frame/explore.h"
#include "frame/frame_state.h"
#include "frame/key_table.h"
#include "frame/render_frame.h"
#include "frame/trace.h"
#include "frame/trace_readout.h"
#include "save/save_picture.h"
#include "system_state.h"

#include <GL/gl.h>
#include <gtest/gtest.h>

#include <cstdint>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <string>
#include <vector>

namespace fs = std::filesystem;

namespace {

std::string ReadBytes(const fs::path& path) {
    std::ifstream file(path, std::ios::binary);
    return std::string(std::istreambuf_iterator<char>(file), std::istreambuf_iterator<char>());
}

uint32_t Word(const std::string& bytes, size_t at) {
    return uint32_t(uint8_t(bytes[at])) << 24 | uint32_t(uint8_t(bytes[at + 1])) << 16 |
           uint32_t(uint8_t(bytes[at + 2])) << 8 | uint32_t(uint8_t(bytes[at + 3]));
}

// The PNG's CRC-32 (polynomial 0xEDB88320), bit by bit.
uint32_t Crc(const std::string& bytes) {
    uint32_t crc = 0xFFFFFFFFu;
    for (char c : bytes) {
        crc ^= uint8_t(c);
        for (int bit = 0; bit < 8; bit++) crc = crc & 1 ? (crc >> 1) ^ 0xEDB88320u : crc >> 1;
    }
    return ~crc;
}

struct Chunk {
    std::string type, data;
    size_t at, size;
};

std::vector<Chunk> Chunks(const std::string& png) {
    std::vector<Chunk> chunks;
    for (size_t at = 8; at + 12 <= png.size();) {
        const uint32_t length = Word(png, at);
        Chunk chunk{png.substr(at + 4, 4), png.substr(at + 8, length), at, 12 + length};
        EXPECT_EQ(Word(png, at + 8 + length), Crc(png.substr(at + 4, 4 + length))) << chunk.type;
        chunks.push_back(chunk);
        at += 12 + length;
    }
    return chunks;
}

class ExploreSave : public ::testing::Test {
protected:
    void SetUp() override {
        ResetSystemState();
        folder = fs::temp_directory_path() /
                 ("vendrasso-explore-save-" + std::string(::testing::UnitTest::GetInstance()->current_test_info()->name()));
        fs::remove_all(folder);
        fs::create_directories(folder);
        Fake.picturesFolder = folder.string();
        GlSetFeedback({float(GL_PASS_THROUGH_TOKEN), 1.0f});  // what the feedback pass hands back
        glViewport(0, 0, 4, 2);
        SceneId = 3;
    }
    void TearDown() override {
        ResetSystemState();
        fs::remove_all(folder);
    }
    // Saves and returns the file's bytes, the folder emptied again.
    std::string Save(bool svg) {
        Tap(V_VK_F12, svg);
        DrawFrameScene();
        GlLogClear();
        SavePictureOnKey();
        std::string bytes;
        for (const auto& entry : fs::directory_iterator(folder)) {
            bytes = ReadBytes(entry.path());
            fs::remove(entry.path());
        }
        return bytes;
    }
    // Explore mode on, b one step down: 0.9.
    void Edit() {
        for (int key : {V_VK_E, V_VK_N, V_VK_OEM_COMMA}) {
            Tap(key);
            ExploreOnKeys(3);
        }
        ASSERT_EQ(ExploreValuesOf(3)[1], 0.9f);
    }
    fs::path folder;
};

}  // namespace

TEST_F(ExploreSave, ThePngCarriesTheSceneAndEveryParameterAfterItsHeader) {
    const std::string off = Save(false);
    ASSERT_FALSE(off.empty());
    for (const Chunk& chunk : Chunks(off)) EXPECT_NE(chunk.type, "tEXt") << "nothing added with the mode off";
    Edit();
    const std::string on = Save(false);
    const std::vector<Chunk> chunks = Chunks(on);
    std::vector<std::string> texts;
    size_t added = 0;
    for (const Chunk& chunk : chunks)
        if (chunk.type == "tEXt") {
            texts.push_back(chunk.data);
            added += chunk.size;
        }
    using namespace std::string_literals;
    EXPECT_EQ(texts, (std::vector<std::string>{"Title\0Vendrasso - Ellipse - x = a.cos (t), y = b.sin (t)"s,
                                               "Scene\0"s "3"s, "a\0"s "3"s, "b\0"s "0.9"s,
                                               "n\0"s "50"s}));
    ASSERT_GE(chunks.size(), 2u);
    EXPECT_EQ(chunks[0].type, "IHDR");
    EXPECT_EQ(chunks[1].type, "tEXt") << "right after the header";
    // Everything else is the picture as the mode off writes it.
    ASSERT_EQ(on.size(), off.size() + added);
    EXPECT_EQ(on.substr(0, 33) + on.substr(33 + added), off);
}

TEST_F(ExploreSave, TheSvgHasATitleADescriptionAndTheCurvesAsEdited) {
    const std::string off = Save(true);
    EXPECT_EQ(off.find("<title>"), std::string::npos);
    EXPECT_EQ(off.find("<desc>"), std::string::npos);
    Edit();
    const std::string on = Save(true);
    EXPECT_NE(on.find("<title>Vendrasso - Ellipse - x = a.cos (t), y = b.sin (t)</title>\n"
                      "<desc>scene 3; a = 3; b = 0.9; n = 50</desc>\n"),
              std::string::npos)
        << on;
    // The feedback pass drew the edited ellipse, and the panel is among the texts.
    std::vector<double> vertices, expected;
    for (const GlCall& call : GlCallsNamed("glVertex3fv")) vertices.insert(vertices.end(), call.args.begin(), call.args.end());
    GlLogClear();
    DrawEllipse(3.0f, 0.9f, -50);
    for (const GlCall& call : GlCallsNamed("glVertex3fv")) expected.insert(expected.end(), call.args.begin(), call.args.end());
    EXPECT_EQ(vertices, expected);
    EXPECT_NE(on.find(">b = 0.9</text>"), std::string::npos);
    // Every text of the panel has its backing, all of them before the first
    // text; the captions have none, and the mode off none at all.
    size_t backings = 0, texts = 0;
    for (size_t at = on.find("fill-opacity"); at != std::string::npos; at = on.find("fill-opacity", at + 1)) {
        backings++;
        EXPECT_LT(at, on.find("<text"));
    }
    for (size_t at = on.find("<text"); at != std::string::npos; at = on.find("<text", at + 1)) texts++;
    EXPECT_EQ(backings + 1, texts) << "the caption is the one text without";
    EXPECT_GE(backings, 6u);
    EXPECT_EQ(off.find("fill-opacity"), std::string::npos);
}

TEST_F(ExploreSave, InTraceModeBothSayWhereTheTraceStopped) {
    const std::string plain = Save(false);
    Tap(V_VK_T);
    DrawFrameScene();
    ASSERT_EQ(Trace.on, 1);
    Trace.progress = 0.25;
    const std::string traced = Save(false);
    ASSERT_NE(TraceReadout(DrawnFrame), nullptr);
    const std::string line = TraceReadout(DrawnFrame);
    using namespace std::string_literals;
    std::vector<std::string> texts;
    for (const Chunk& chunk : Chunks(traced))
        if (chunk.type == "tEXt") texts.push_back(chunk.data);
    EXPECT_EQ(texts, std::vector<std::string>{"Trace\0"s + line});
    EXPECT_EQ(traced.size(), plain.size() + 12 + 6 + line.size());
    Edit();
    texts.clear();
    for (const Chunk& chunk : Chunks(Save(false)))
        if (chunk.type == "tEXt") texts.push_back(chunk.data);
    EXPECT_EQ(texts, (std::vector<std::string>{"Title\0Vendrasso - Ellipse - x = a.cos (t), y = b.sin (t)"s,
                                               "Scene\0"s "3"s, "a\0"s "3"s, "b\0"s "0.9"s,
                                               "n\0"s "50"s, "Trace\0"s + line}));
    const std::string svg = Save(true);
    EXPECT_NE(svg.find("<desc>scene 3; a = 3; b = 0.9; n = 50; trace: " + line + "</desc>\n"), std::string::npos) << svg;
    EXPECT_EQ(CurveTracing.on, 0) << "the SVG's drawing leaves the cut off";
    EXPECT_EQ(DrawnFrame.trace.progress, 0.25);
    Tap(V_VK_E);
    const std::string traceOnly = Save(true);
    EXPECT_EQ(traceOnly.find("<title>"), std::string::npos);
    EXPECT_NE(traceOnly.find("<desc>trace: " + line + "</desc>\n"), std::string::npos) << traceOnly;
}
