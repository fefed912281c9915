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
        {{}, ""},
        {{'Q'}, "Q"},
        {{'1', '2'}, "1, 2"},
        {{'1', '2', '3'}, "1-3"},
        {{'1', '2', '3', '4', '5', '6', '7', '8', '9', '0', 'Q', 'W'}, "1-9, 0, Q, W"},
        {{'0', '1', '2', '9', 'A', 'B', 'C', 'D', 'F'}, "0-2, 9, A-D, F"},
        {{'3', '2', '1'}, "3, 2, 1"},  // a run counts upwards only
        {{'Y', 'Z', 'A'}, "Y, Z, A"},
    };
    for (const auto& c : Cases) {
        char text[64];
        WriteKeyList(c.keys.data(), int(c.keys.size()), text, sizeof text);
        EXPECT_STREQ(text, c.list);
    }
}

TEST(SceneKeys, TheTableGivesTheGallerysList) {
    char text[64];
    WriteSceneKeyList(text, sizeof text);
    EXPECT_STREQ(text, "1-9, 0, Q, W");
}
