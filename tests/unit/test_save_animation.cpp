// The animated save (M in trace mode) against the recording GL and the
// scripted platform: a frame per pass of the frame loop with the messages
// dispatched between them, the progress on the message row, the record and
// camera of the press kept however the keys and the pointer move meanwhile,
// no frame-rate readout in the frames; cancelled by Esc, F1 and a resize, and
// refused with its reason, leaving no file either way.
#include "platform/platform.h"
#include "fake_platform.h"
#include "gl_recorder.h"
#include "key_presses.h"
#include "frame/explore.h"
#include "frame/frame_state.h"
#include "frame/key_table.h"
#include "frame/render_frame.h"
#include "frame/save_message.h"
#include "frame/trace.h"
#include "save/save_animation.h"
#include "system_state.h"
#include "text/font.h"

#include <GL/gl.h>
#include <gtest/gtest.h>

#include <algorithm>
#include <cstring>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <string>
#include <vector>

namespace fs = std::filesystem;

namespace {

// The live trace runs 1.5 s over the way, then holds the whole curve for half
// a second: the loop lasts those 2 s, in frames of 1/10 s where the
// mechanism turns slowly (the hyperbola's segments to its foci, scene 5).
const int Frames = int((1.5 + 0.5) * 10);
// Where it turns fast, at the fastest rate, 50 a second: 75 frames over the
// way and 25 of the hold. The spiral's ray turns 15 turns, 5400 degrees:
// 72 a frame; scene 7's fourth rolling circle 2.42 / 0.22 = 11 turns in its
// one closing turn, 3960 degrees: 52.8 a frame. Each needs more than 120
// frames a second for 30 degrees a frame.
const int FastFrames = 75 + 25;

std::vector<std::string> FolderNames(const fs::path& folder) {
    std::vector<std::string> names;
    for (const auto& entry : fs::directory_iterator(folder))
        names.push_back(entry.path().filename().string());
    std::sort(names.begin(), names.end());
    return names;
}

std::string ReadFile(const fs::path& path) {
    std::ifstream file(path, std::ios::binary);
    return std::string(std::istreambuf_iterator<char>(file), std::istreambuf_iterator<char>());
}

uint32_t Word(const std::string& bytes, size_t at) {
    return uint32_t(uint8_t(bytes[at])) << 24 | uint32_t(uint8_t(bytes[at + 1])) << 16 |
           uint32_t(uint8_t(bytes[at + 2])) << 8 | uint32_t(uint8_t(bytes[at + 3]));
}

struct Chunk {
    std::string type, data;
};

std::vector<Chunk> Chunks(const std::string& png) {
    std::vector<Chunk> chunks;
    for (size_t at = 8; at + 12 <= png.size();) {
        const uint32_t length = Word(png, at);
        chunks.push_back(Chunk{png.substr(at + 4, 4), png.substr(at + 8, length)});
        at += 12 + length;
    }
    return chunks;
}

// "column row text" of each PrintAt in GlLog[from, to).
std::vector<std::string> Printed(size_t from, size_t to) {
    std::vector<std::string> printed;
    double x = 0, y = 0;
    for (size_t i = from; i < to && i < GlLog.size(); i++) {
        const GlCall& call = GlLog[i];
        if (call.name == "glTranslatef") {
            x = call.args[0];
            y = call.args[1];
        }
        if (call.name == "glCallLists")
            printed.push_back(std::to_string(int(x) / FontCellWidth) + " " +
                              std::to_string(int(584 - y) / FontCellHeight) + " " +
                              std::string(call.data.begin(), call.data.end()));
    }
    return printed;
}

// The camera's and the spin's transforms in GlLog[from, to): every rotation
// and the first translation (the camera's).
std::vector<std::string> Transforms(size_t from, size_t to) {
    std::vector<std::string> found;
    bool translated = false;
    for (size_t i = from; i < to && i < GlLog.size(); i++) {
        const GlCall& call = GlLog[i];
        if (call.name == "glRotatef" || (call.name == "glTranslatef" && !translated))
            found.push_back(GlCallText(call));
        translated = translated || call.name == "glTranslatef";
    }
    return found;
}

size_t Count(const std::string& name, size_t from, size_t to) {
    size_t count = 0;
    for (size_t i = from; i < to && i < GlLog.size(); i++) count += GlLog[i].name == name;
    return count;
}

void Post(unsigned message, uintptr_t wParam = 0, intptr_t lParam = 0) {
    Fake.queue.push_back(PlatformMessage{FakeWindow(), message, wParam, lParam});
}

void PostTap(int key) {
    Post(V_WM_KEYDOWN, uintptr_t(key));
    Post(V_WM_KEYUP, uintptr_t(key));
}

class Animation : public ::testing::Test {
protected:
    void SetUp() override {
        ResetSystemState();
        EnterWorkDir(true);
        folder = fs::temp_directory_path() /
                 ("vendrasso-animation-" +
                  std::to_string(::testing::UnitTest::GetInstance()->random_seed()) + "-" +
                  ::testing::UnitTest::GetInstance()->current_test_info()->name());
        fs::remove_all(folder);
        fs::create_directories(folder);
        Fake.picturesFolder = folder.string();
        Fake.boxAnswers = {V_IDNO};
    }
    void TearDown() override {
        ResetSystemState();
        fs::remove_all(folder);
    }
    // The message row as the last pass drew it.
    std::string MessageOf(size_t from, size_t to) {
        for (const std::string& line : Printed(from, to))
            if (line.compare(0, 5, "0 36 ") == 0) return line.substr(5);
        return "";
    }
    fs::path folder;
};

TEST_F(Animation, AFramePerPassWithTheMessagesBetweenAndThePressFrozen) {
    // Trace mode on in the spinning scene, 1.5 s a period; the clock moves
    // 10 ms a pass, so a frame of the program spins and flies.
    ResetTraceState();
    Trace.on = 1;
    Trace.period = 1.5f;
    SceneId = 12;
    const int pressed = 3;  // the pass whose frame the save keeps
    std::vector<size_t> ends;  // GlLog's size at each swap
    std::vector<int> shiftSeen;
    Fake.onSwap = [&] {
        Fake.counter += 10000;
        ends.push_back(GlLog.size());
        shiftSeen.push_back(KeyTable[V_VK_SHIFT]);
        if (Fake.swaps == pressed - 1) PostTap(V_VK_M);
        if (Fake.swaps == pressed) {
            // Meanwhile: flying, the pointer moved, another M, a scene key.
            Post(V_WM_KEYDOWN, V_VK_UP);
            Fake.cursorX = 460;
            PostTap(V_VK_M);
            Post(V_WM_KEYDOWN, '3');
        }
        // A key down in every other pass, up in the others: each message is
        // dispatched before the next frame.
        if (Fake.swaps >= pressed) Post(Fake.swaps % 2 ? V_WM_KEYDOWN : V_WM_KEYUP, V_VK_SHIFT);
        if (Fake.swaps == pressed + FastFrames + 1) Post(V_WM_KEYDOWN, V_VK_ESCAPE);
    };
    EXPECT_EQ(AppMain(), 0);
    ASSERT_EQ(ends.size(), size_t(pressed + FastFrames + 1));
    for (size_t swap = pressed; swap < shiftSeen.size(); swap++)
        EXPECT_EQ(shiftSeen[swap], int(swap % 2)) << "the message posted in swap " << swap;

    const std::vector<std::string> press = Transforms(ends[pressed - 2], ends[pressed - 1]);
    ASSERT_EQ(press.size(), 4u) << "pitch, yaw, position, spin";
    for (int frame = 0; frame < FastFrames; frame++) {
        SCOPED_TRACE(frame);
        const size_t from = ends[pressed - 1 + frame], to = ends[pressed + frame];
        EXPECT_EQ(Count("glReadPixels", from, to), 1u) << "one frame read back a pass";
        EXPECT_EQ(Count("glClear", from, to), 1u);
        EXPECT_EQ(Transforms(from, to), press) << "the press's camera and spin";
        const std::vector<std::string> printed = Printed(from, to);
        EXPECT_TRUE(std::find(printed.begin(), printed.end(),
                              "6 0 Archimedes spiral is rotating") != printed.end());
        for (const std::string& line : printed)
            EXPECT_NE(line.compare(0, 4, "0 0 "), 0) << "the frame-rate readout: " << line;
        if (frame < FastFrames - 1) {
            EXPECT_EQ(MessageOf(from, to),
                      "Saving animation " + std::to_string(frame + 1) + " of " +
                          std::to_string(FastFrames));
        }
    }
    EXPECT_EQ(SceneId, 3) << "the scene key acts after the save";

    const std::vector<std::string> names = FolderNames(folder);
    ASSERT_EQ(names.size(), 1u);
    EXPECT_EQ(MessageOf(ends[pressed + FastFrames - 2], ends[pressed + FastFrames - 1]),
              "Saved " + names[0] + "; turns 72 deg a frame");
    EXPECT_EQ(names[0].compare(0, 13, "vendrasso-12-"), 0) << names[0];
    const std::vector<Chunk> chunks = Chunks(ReadFile(folder / names[0]));
    int controls = 0;
    for (const Chunk& chunk : chunks) {
        if (chunk.type == "acTL") {
            EXPECT_EQ(Word(chunk.data, 0), uint32_t(FastFrames));
            EXPECT_EQ(Word(chunk.data, 4), 0u) << "for ever";
        }
        if (chunk.type == "tEXt") {
            EXPECT_EQ(chunk.data, std::string("Trace", 6) +
                                      "the whole way in 1.5 s, 100 frames of 1/50 s; turns 72 deg a frame, over 30");
        }
        if (chunk.type != "fcTL") continue;
        EXPECT_EQ(Word(chunk.data, 4) * Word(chunk.data, 8) > 1, controls == 0)
            << "black frames: only the first is whole";
        EXPECT_EQ(chunk.data.substr(20, 4), std::string("\0\1\0\x32", 4)) << "1/50 s";
        controls++;
    }
    EXPECT_EQ(controls, FastFrames);
    EXPECT_EQ(chunks.back().type, "IEND");

    // The first frame after the save: flown from the press's camera, the
    // pointer's move dropped.
    const std::vector<std::string> after = Transforms(ends[pressed + FastFrames - 1], ends[pressed + FastFrames]);
    ASSERT_EQ(after.size(), 3u) << "scene 3's key came after the save: no spin";
    EXPECT_EQ(after[0], press[0]);
    EXPECT_EQ(after[1], press[1]) << "no turn";
    EXPECT_NE(after[2], press[2]) << "Up flies";
}

// Where two frames' calls part, for a readable failure.
std::string FirstDifference(const std::vector<std::string>& a, const std::vector<std::string>& b) {
    size_t i = 0;
    while (i < a.size() && i < b.size() && a[i] == b[i]) i++;
    if (i == a.size() && i == b.size()) return "equal";
    return "call " + std::to_string(i) + ": " + (i < a.size() ? a[i] : "(end)") + " against " +
           (i < b.size() ? b[i] : "(end)");
}

// The calls of the frame drawn last, up to its read-back when it has one.
std::vector<std::string> Calls(size_t from) {
    std::vector<std::string> calls;
    for (size_t i = from; i < GlLog.size() && GlLog[i].name != "glPixelStorei" && GlLog[i].name != "glReadPixels"; i++)
        calls.push_back(GlCallText(GlLog[i]));
    return calls;
}

// calls without the print at cell (0, 0), the frame-rate readout: from the
// glBlendFunc before its glTranslatef(0, 584, 0) to the glDisable after it.
std::vector<std::string> WithoutReadout(std::vector<std::string> calls) {
    const auto at = std::find(calls.begin(), calls.end(), "glTranslatef(0, 584, 0)");
    if (at == calls.end()) return calls;
    auto first = at, last = at;
    while (first != calls.begin() && first->compare(0, 12, "glBlendFunc(") != 0) first--;
    while (last != calls.end() && last->compare(0, 10, "glDisable(") != 0) last++;
    calls.erase(first, last == calls.end() ? last : last + 1);
    return calls;
}

// The save's frames, each up to its read-back, the press made after the
// frame that now is; hold keeps H down from the press to the end.
std::vector<std::vector<std::string>> SavedFrames(bool hold) {
    Tap(V_VK_M);
    SaveAnimationOnKey();
    if (hold) KeyDown(V_VK_H);
    std::vector<std::vector<std::string>> frames;
    while (SavingAnimation() && frames.size() < 100) {
        const size_t from = GlLog.size();
        SaveAnimationFrame();
        frames.push_back(Calls(from));
    }
    if (hold) KeyUp(V_VK_H);
    return frames;
}

// With explore mode on, the frames are the frame as drawn at the same point
// of the way, the panel on its backing included, but for the readout: the
// first as the frame at the start, the last as the frame at the end.
TEST_F(Animation, TheFramesAreTheFrameAsDrawnWithThePanelOnItsBacking) {
    glViewport(0, 0, 4, 4);
    SceneId = 5;
    Explore.on = 1;
    Trace.on = 1;
    Trace.paused = 1;
    Trace.period = 1.5f;
    GlLogClear();
    RenderFrame();
    const std::vector<std::string> start = WithoutReadout(Calls(0));
    Trace.progress = 1.0;
    GlLogClear();
    RenderFrame();
    const std::vector<std::string> end = WithoutReadout(Calls(0));
    ASSERT_NE(start, end) << "the way drawn";
    ASSERT_NE(std::find(end.begin(), end.end(), "glBlendFunc(0, 768)"), end.end()) << "the panel's backing";
    const std::vector<std::vector<std::string>> frames = SavedFrames(false);
    ASSERT_EQ(frames.size(), size_t(Frames));
    EXPECT_EQ(FirstDifference(frames.front(), start), "equal");
    EXPECT_EQ(FirstDifference(frames.back(), end), "equal");
}

// H held while the save runs changes none of its frames: they show what the
// frame at the press showed, the trace's lines and no help screen.
TEST_F(Animation, HHeldDuringTheSaveLeavesItsFramesAsTheyWere) {
    glViewport(0, 0, 4, 4);
    SceneId = 7;
    Trace.on = 1;
    Trace.period = 1.5f;
    RenderFrame();
    const std::vector<std::vector<std::string>> without = SavedFrames(false);
    const std::vector<std::vector<std::string>> held = SavedFrames(true);
    ASSERT_EQ(without.size(), size_t(FastFrames));
    for (size_t i = 0; i < without.size() && i < held.size(); i++)
        EXPECT_EQ(FirstDifference(held[i], without[i]), "equal") << "frame " << i;
    const size_t from = GlLog.size();
    KeyDown(V_VK_H);
    RenderFrame();
    KeyUp(V_VK_H);
    EXPECT_NE(WithoutReadout(Calls(from)), without.back()) << "H shows in the frame itself";
}

TEST_F(Animation, EscF1AndAResizeCancelLeavingNoFile) {
    struct Case {
        const char* what;
        unsigned message;
        uintptr_t wParam;
        intptr_t lParam;
        bool saved;
    } cases[] = {
        {"Esc", V_WM_KEYDOWN, V_VK_ESCAPE, 0, false},
        {"F1", V_WM_KEYDOWN, V_VK_F1, 0, false},
        {"resize", V_WM_SIZE, 0, intptr_t(480) << 16 | 640, false},
        {"minimise", V_WM_SIZE, 0, 0, false},
        {"a size message of the same size", V_WM_SIZE, 0, intptr_t(600) << 16 | 800, true},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        ResetSystemState();
        Fake.picturesFolder = folder.string();
        Fake.boxAnswers = {V_IDNO};
        SceneId = 5;
        Trace.on = 1;
        Trace.period = 1.5f;
        // Pressed before pass 2, which starts the save; cancelled before the
        // fourth of its 20 frames; the message read in pass 40, long after.
        std::vector<size_t> ends;
        Fake.onSwap = [&] {
            ends.push_back(GlLog.size());
            if (Fake.swaps == 1) PostTap(V_VK_M);
            if (Fake.swaps == 5) Post(c.message, c.wParam, c.lParam);
            if (Fake.swaps == 40) Post(V_WM_KEYDOWN, V_VK_ESCAPE);
        };
        EXPECT_EQ(AppMain(), 0);
        const std::vector<std::string> names = FolderNames(folder);
        EXPECT_EQ(names.size(), c.saved ? 1u : 0u);
        if (c.message == V_WM_KEYDOWN && c.wParam == V_VK_ESCAPE) {
            EXPECT_EQ(Fake.swaps, 5) << "Esc ends the program in the next pass";
        } else {
            ASSERT_EQ(ends.size(), 40u);
            EXPECT_EQ(MessageOf(ends[38], ends[39]),
                      c.saved ? "Saved " + names.at(0) : "Not saved: cancelled");
        }
        for (const std::string& name : names) fs::remove(folder / name);
    }
}

// A minimise cancels the save, but no frame is drawn while the window is
// minimised: the message waits for the window to be back and shows for three
// seconds from the first frame that draws it, however long the minimise. The
// millisecond timer moves 100 ms a pass while drawing and 1 s a pass while
// minimised, so the window is away for 6 s.
TEST_F(Animation, CancelledWhileMinimisedTheMessageShowsWhenTheWindowIsBack) {
    SceneId = 5;
    Trace.on = 1;
    Trace.period = 1.5f;
    Fake.millis = 70000;
    struct Pass {
        uint32_t millis;  // the timer while the pass ran
        bool drew;
        std::string message;
    };
    std::vector<Pass> passes;
    size_t end = 0;
    bool minimised = false;
    Fake.onSwap = [&] {
        const bool drew = Count("glClear", end, GlLog.size()) > 0;
        passes.push_back(Pass{Fake.millis, drew, drew ? MessageOf(end, GlLog.size()) : ""});
        end = GlLog.size();
        if (Fake.swaps == 1) PostTap(V_VK_M);
        if (Fake.swaps == 5) {  // the messages SDL sends on a minimise
            Post(V_WM_ACTIVATE, ActivateParam(V_WA_INACTIVE, true));
            Post(V_WM_SIZE, 0, 0);
            minimised = true;
        }
        if (Fake.swaps == 11) {  // and on the restore
            Post(V_WM_ACTIVATE, ActivateParam(V_WA_ACTIVE, false));
            Post(V_WM_SIZE, 0, SizeParam(800, 600));
            minimised = false;
        }
        if (Fake.swaps == 60) Post(V_WM_KEYDOWN, V_VK_ESCAPE);
        Fake.millis += minimised ? 1000 : 100;
        Fake.counter += minimised ? 1000000 : 100000;
    };
    EXPECT_EQ(AppMain(), 0);
    EXPECT_TRUE(FolderNames(folder).empty());
    ASSERT_EQ(passes.size(), 60u);
    EXPECT_EQ(passes[4].message, "Saving animation 3 of " + std::to_string(Frames)) << "pass 5, the save's third frame";
    for (size_t k = 5; k < 11; k++) EXPECT_FALSE(passes[k].drew) << "pass " << k + 1 << ", minimised";
    const uint32_t back = passes[11].millis;
    EXPECT_EQ(back, 70000u + 5 * 100 + 6 * 1000) << "swaps 1 to 4 and 11 drawing, 5 to 10 minimised";
    for (size_t k = 11; k < passes.size(); k++) {
        SCOPED_TRACE("pass " + std::to_string(k + 1));
        EXPECT_TRUE(passes[k].drew);
        // 3 s from the first frame back: passes 12 to 41 (30 of them, 2.9 s apart).
        EXPECT_EQ(passes[k].message, passes[k].millis - back < 3000 ? "Not saved: cancelled" : "");
        EXPECT_EQ(passes[k].millis - back < 3000, k < 41);
    }
}

// A message set in a frame that draws it shows for three seconds from that
// frame, as before: the save's own message, drawn in the pass that sets it.
TEST_F(Animation, AMessageSetAndDrawnInOnePassShowsThreeSecondsFromIt) {
    glViewport(0, 0, 4, 4);
    SceneId = 5;
    Trace.on = 1;
    Trace.period = 1.5f;
    Fake.millis = 90000;
    Tap(V_VK_M);
    DrawFrameScene();
    SaveAnimationOnKey();
    for (int done = 0; SavingAnimation() && done < 100; done++) {
        Fake.millis += 10;
        SaveAnimationFrame();
    }
    ASSERT_FALSE(SavingAnimation());
    const uint32_t saved = Fake.millis;  // the pass that set "Saved" and drew it
    const std::vector<std::string> names = FolderNames(folder);
    ASSERT_EQ(names.size(), 1u);
    for (uint32_t age : {0u, 1u, 2999u, 3000u}) {
        SCOPED_TRACE(age);
        Fake.millis = saved + age;
        GlLogClear();
        DrawSaveMessage();
        EXPECT_EQ(Printed(0, GlLog.size()),
                  age < 3000 ? std::vector<std::string>{"0 36 Saved " + names[0]} : std::vector<std::string>{});
    }
}

TEST_F(Animation, RefusalsSayWhyAndLeaveNoFile) {
    glViewport(0, 0, 4, 4);
    const fs::path notFolder = folder / "not-a-folder";
    std::ofstream(notFolder) << "x";
    // 4 x 4: 4 rows of 13 bytes stored in one block, 117 bytes a frame, 65
    // around the frames and 61 of the text: 20 frames need 2466, 19 fit in 2465.
    struct Case {
        const char* what;
        unsigned char traceOn;
        std::string pictures;
        uint64_t largestFile;
        std::string message;
    } cases[] = {
        {"trace off", 0, folder.string(), UINT64_MAX, "Not saved: trace mode is off"},
        {"no folder", 1, "", UINT64_MAX, std::string("Not saved: ") + std::strerror(ENOENT)},
        {"a folder path that does not fit", 1, "/" + std::string(5000, 'p'), UINT64_MAX,
         std::string("Not saved: ") + std::strerror(ENAMETOOLONG)},
        {"too many frames", 1, folder.string(), 2465, "Not saved: 20 frames, at most 19 fit at this size"},
        {"just enough room", 1, folder.string(), 2466, ""},
    };
    SceneId = 5;
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        Trace.on = c.traceOn;
        Trace.period = 1.5f;
        Fake.picturesFolder = c.pictures;
        Fake.largestFile = c.largestFile;
        Tap(V_VK_M);
        DrawFrameScene();
        SaveAnimationOnKey();
        int passes = 0;
        for (; SavingAnimation() && passes < 100; passes++) SaveAnimationFrame();
        GlLogClear();
        DrawSaveMessage();
        const std::vector<std::string> shown = Printed(0, GlLog.size());
        const std::vector<std::string> names = FolderNames(folder);
        if (c.message.empty()) {
            EXPECT_EQ(passes, Frames);
            ASSERT_EQ(names.size(), 2u);
            EXPECT_EQ(shown, std::vector<std::string>{"0 36 Saved " + names[1]});
            fs::remove(folder / names[1]);
        } else {
            EXPECT_EQ(passes, 0);
            EXPECT_EQ(shown, std::vector<std::string>{"0 36 " + c.message});
            EXPECT_EQ(names, std::vector<std::string>{"not-a-folder"});
        }
    }
    // A folder that cannot hold a file: the system's reason.
    Trace.on = 1;
    Fake.picturesFolder = notFolder.string();
    Fake.largestFile = UINT64_MAX;
    Tap(V_VK_M);
    SaveAnimationOnKey();
    EXPECT_FALSE(SavingAnimation());
    GlLogClear();
    DrawSaveMessage();
    const std::vector<std::string> shown = Printed(0, GlLog.size());
    ASSERT_EQ(shown.size(), 1u);
    EXPECT_TRUE(shown[0] == std::string("0 36 Not saved: ") + std::strerror(ENOTDIR) ||
                shown[0] == std::string("0 36 Not saved: ") + std::strerror(ENOENT))
        << shown[0];
    EXPECT_EQ(FolderNames(folder), std::vector<std::string>{"not-a-folder"});
}

}  // namespace
