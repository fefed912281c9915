// The scene keys as the texts list them: runs of three or more keys in a row
// shortened to their ends, worked out by hand.
#include "scene/scene_keys.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

TEST(SceneKeys, RunsOfThreeOrMoreAreWrittenAsTheirEnds) {
    const struct {
        std::vector<int> keys;
        const char* list;
    } Cases[] = {
        {{}, "()"},
        {{'Q'}, "(Q)"},
        {{'1', '2'}, "(1, 2)"},
        {{'1', '2', '3'}, "(1-3)"},
        {{'1', '2', '3', '4', '5', '6', '7', '8', '9', '0', 'Q', 'W'}, "(1-9, 0, Q, W)"},
        {{'0', '1', '2', '9', 'A', 'B', 'C', 'D', 'F'}, "(0-2, 9, A-D, F)"},
        {{'3', '2', '1'}, "(3, 2, 1)"},  // a run counts upwards only
        {{'1', '2', 0, '3', 'W', 0}, "(1, 2, 3, W)"},  // a row without a key is left out, and ends a run
    };
    for (const auto& c : Cases)
        EXPECT_STREQ(KeyListText("(", c.keys.data(), int(c.keys.size()), ")").text, c.list);
}

TEST(SceneKeys, ALongListIsCutToFit) {
    std::vector<int> keys;
    for (int i = 0; i < 40; i++) keys.push_back(i % 2 ? 'A' : 'C');  // C, A, C, A, ...: 40 keys
    const KeyText line = KeyListText("", keys.data(), int(keys.size()), "");
    EXPECT_EQ(std::string(line.text), std::string("C, A, C, A, C, A, C, A, C, A, C, A, C, A, C, A, C, A, C, A, "
                                                  "C, A, C, A, C, A, C, A, C, A, C, A, ")
                                          .substr(0, sizeof line.text - 1));
}

TEST(SceneKeys, TheTableGivesTheGallerysList) {
    EXPECT_STREQ(SceneKeyText("(", ")").text, "(1-9, 0, Q, W, Y)");
}
