// What the page is given besides the picture: the overlay's words when they
// change (the captions, the panel with its selected line marked, trace mode's
// lines, the save message, the news among them), a link opened in the open
// page, and trace mode paused at its start where the user asked for less motion.
#include "fake_platform.h"
#include "key_presses.h"
#include "frame/explore.h"
#include "frame/frame_state.h"
#include "frame/page_text.h"
#include "frame/render_frame.h"
#include "frame/save_message.h"
#include "frame/trace.h"
#include "platform/platform.h"
#include "scene/scene_table.h"
#include "system_state.h"

#include <gtest/gtest.h>

#include <sstream>
#include <string>
#include <vector>

namespace {

// Both hooks reset because the tests write program state and the platform's script directly:
// SceneId, the modes and the Fake fields left by one test would otherwise be the next one's
// starting point.
class PageText : public ::testing::Test {
protected:
    void SetUp() override { ResetSystemState(); }
    void TearDown() override { ResetSystemState(); }
};

// A frame of the program's loop: the taps before it, the text after it.
void Frame(std::initializer_list<int> taps = {}) {
    // Taps come first and the link second, so a link told in the same frame lands on what the keys
    // left behind. Both come before the render, and the text goes out last, when the frame's scene
    // and lines are settled.
    for (int key : taps) Tap(key);
    FollowChangedLink();
    RenderFrame();
    ShowPageText();
}

// One record as the fake platform keeps it, caption|lines|marked|news, with the lines parted by
// newlines. marked counts from 0 within lines and is -1 when no line is selected.
struct Given {
    std::string caption;
    std::vector<std::string> lines;
    int marked;
    std::string news;
};

// Splits the newest record: C|a|0|a gives caption C, one line a, marked 0 and news a. With no
// record the failure is noted and an empty Given returned, as back() on an empty vector is
// undefined.
Given Last() {
    EXPECT_FALSE(Fake.pictureTexts.empty());
    if (Fake.pictureTexts.empty()) return Given{};
    std::istringstream in(Fake.pictureTexts.back());
    Given given;
    std::string lines, marked;
    std::getline(in, given.caption, '|');
    std::getline(in, lines, '|');
    std::getline(in, marked, '|');
    std::getline(in, given.news);
    given.marked = std::stoi(marked);
    // An empty field gives no lines at all, not one empty line, since getline fails at once on an
    // empty stream; the caption-only check needs that.
    std::istringstream each(lines);
    for (std::string line; std::getline(each, line);) given.lines.push_back(line);
    return given;
}

bool StartsWith(const std::string& text, const std::string& start) { return text.compare(0, start.size(), start) == 0; }

}  // namespace

TEST_F(PageText, TheWordsGoToThePageWhenTheyChangeWithTheSelectedLineMarked) {
    SceneId = 3;
    Frame();
    Given given = Last();
    EXPECT_EQ(given.caption, SceneTable[3].captions[0]);
    EXPECT_TRUE(given.lines.empty()) << "no mode: only the caption";
    const size_t calls = Fake.pictureTexts.size();
    Frame();
    Frame();
    EXPECT_EQ(Fake.pictureTexts.size(), calls) << "nothing changed, nothing given";

    Frame({V_VK_E});
    given = Last();
    // Asserted, not expected: marked indexes lines just below, and -1 would reach outside the
    // vector.
    ASSERT_GE(given.marked, 0);
    ASSERT_LT(size_t(given.marked), given.lines.size());
    const std::string name = SceneTable[3].parameters[0].name;
    EXPECT_TRUE(StartsWith(given.lines[given.marked], name + " = ")) << given.lines[given.marked];
    EXPECT_EQ(given.news, "") << "the panel opening is no news";
    const std::string before = given.lines[given.marked];

    Frame({V_VK_OEM_PERIOD});
    given = Last();
    EXPECT_NE(given.lines[given.marked], before);
    EXPECT_EQ(given.news, given.lines[given.marked]) << "a stepped value is told";

    Frame({V_VK_N});
    given = Last();
    EXPECT_TRUE(StartsWith(given.lines[given.marked], std::string(SceneTable[3].parameters[1].name) + " = "));
    EXPECT_EQ(given.news, given.lines[given.marked]) << "so is the next parameter";

    SetSaveMessage(0, "vendrasso-3.png");
    Frame();
    given = Last();
    EXPECT_EQ(given.lines.back(), "Saved vendrasso-3.png");
    EXPECT_EQ(given.news, "Saved vendrasso-3.png");
    KeyDown(V_VK_1);  // a scene key holds its scene while down
    Frame();
    KeyUp(V_VK_1);
    given = Last();
    EXPECT_EQ(given.caption, SceneTable[1].captions[0]);
    EXPECT_EQ(given.news, "") << "another scene's selected line is no step, the same message no news";
    EXPECT_EQ(given.lines.back(), "Saved vendrasso-3.png") << "kept for its three seconds";

    // E closes the panel opened above, so nothing is selected and marked falls to -1.
    Frame({V_VK_E, V_VK_T});
    given = Last();
    EXPECT_EQ(given.marked, -1);
    ASSERT_FALSE(given.lines.empty()) << "trace mode's lines";
    EXPECT_TRUE(StartsWith(given.lines[0], "T ")) << given.lines[0];
}

TEST_F(PageText, ALinkInTheOpenPageOpensAsAtTheStart) {
    SceneId = 5;
    Frame({V_VK_E, V_VK_OEM_PERIOD, V_VK_T, V_VK_SPACE});
    // Checks that the keys do pause trace mode; the table below reads paused 0 as a fresh start
    // and paused 1 as a link not followed.
    ASSERT_EQ(Trace.paused, 1);
    const struct {
        std::string fragment;
        bool changed;
        int32_t scene;
        unsigned char explore, trace;
        // Compared only for a row that moves to another scene; rows that stay at 5 compare with
        // the edited value, so their 0.0f is a filler.
        float first;  // scene's first parameter afterwards
    } cases[] = {
        {"scene=3&a=2&trace=1", true, 3, 1, 1, 2.0f},
        {"scene=3&a=2&trace=1", false, 5, 1, 1, 0.0f},   // no change told: nothing
        {"scene=2", true, 2, 1, 0, SceneTable[2].parameters[0].start},
        {"trace=1", true, 5, 1, 1, 0.0f},               // no scene: nothing
        {"scene=99", true, 5, 1, 1, 0.0f},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.fragment + (c.changed ? " changed" : ""));
        ResetSystemState();
        SceneId = 5;
        Frame({V_VK_E, V_VK_OEM_PERIOD, V_VK_T, V_VK_SPACE});
        // The stepped value, kept to tell an ignored link, which leaves it, from a followed one,
        // which puts scene 5 back to its start.
        const float edited = ExploreValuesOf(5)[0];
        Fake.urlFragment = c.fragment;
        Fake.urlFragmentChanged = c.changed;
        Frame();
        EXPECT_EQ(SceneId, c.scene);
        EXPECT_EQ(Explore.on, c.explore);
        EXPECT_EQ(Trace.on, c.trace);
        if (c.scene != 5) {
            EXPECT_EQ(ExploreValuesOf(c.scene)[0], c.first);
            EXPECT_EQ(ExploreValuesOf(5)[0], SceneTable[5].parameters[0].start) << "the other scenes at their start";
            EXPECT_EQ(Trace.paused, 0) << "trace mode from its start";
        } else {
            EXPECT_EQ(ExploreValuesOf(5)[0], edited);
            EXPECT_EQ(Trace.paused, 1);
        }
    }
}

TEST_F(PageText, LessMotionStartsTraceModePaused) {
    for (bool less : {false, true}) {
        SCOPED_TRACE(less ? "less motion" : "motion");
        ResetSystemState();
        Fake.reducedMotion = less;
        SceneId = 3;
        Frame({V_VK_T});
        EXPECT_EQ(Trace.on, 1);
        EXPECT_EQ(Trace.paused, less ? 1 : 0);
        // Space flips the pause, so the state is now the opposite of how trace mode began; the two
        // T taps then turn it off and on, and only a new start can bring the first value back.
        Frame({V_VK_SPACE});
        EXPECT_EQ(Trace.paused, less ? 0 : 1) << "Space starts it";
        Frame({V_VK_T});
        Frame({V_VK_T});
        EXPECT_EQ(Trace.paused, less ? 1 : 0) << "and every start again";
        ResetSystemState();
        Fake.reducedMotion = less;
        Fake.urlFragment = "scene=3&trace=1";
        EXPECT_EQ(OpenSharedExplore(), 3);
        EXPECT_EQ(Trace.paused, less ? 1 : 0) << "a link's too";
    }
}
