// The key table: no key and Shift state taken twice where both could act,
// the repeat rule and the key lines as the table makes them.
#include "frame/key_actions.h"
#include "scene/scene_table.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cstring>
#include <string>
#include <vector>

namespace {

// One taker of a key: a row of the key table, or a scene key (specified,
// with Shift or without).
struct Taker {
    std::string what;
    int key;
    KeyShift shift;
    KeyMode mode;
};

// Two takers clash when they share the key and a Shift state and could act
// at once: in one mode, or one of them specified (read in every mode). Shift
// alone, the slow flight, is a modifier held with other keys, not a key of
// the rule. The equation line takes every key while open: its rows clash only
// with its own (Ctrl with either Shift).
bool Clash(const Taker& a, const Taker& b) {
    if (a.key != b.key || a.key == V_VK_SHIFT) return false;
    const bool shared = a.shift == b.shift || a.shift == EitherShift || b.shift == EitherShift;
    if (a.mode == EquationLineMode || b.mode == EquationLineMode)
        return a.mode == b.mode && (a.shift == WithControl) == (b.shift == WithControl) && shared;
    return shared && (a.mode == b.mode || a.mode == Specified || b.mode == Specified);
}

std::vector<Taker> Takers() {
    std::vector<Taker> takers;
    for (int i = 0; i < KeyActionCount; i++)
        takers.push_back({"row " + std::to_string(i) + " (" + KeyRows[i].name + ")", KeyRows[i].key, KeyRows[i].shift,
                          KeyRows[i].mode});
    for (int32_t scene = 0; scene < SceneCount; scene++)
        if (SceneTable[scene].key)
            takers.push_back({"scene " + std::to_string(scene), SceneTable[scene].key, EitherShift, Specified});
    return takers;
}

TEST(KeyRows, TheRuleOfClashes) {
    const struct {
        Taker a, b;
        bool clash;
    } cases[] = {
        {{"N", V_VK_N, NoShift, ExploreMode}, {"N", V_VK_N, NoShift, ExploreMode}, true},
        {{"N", V_VK_N, NoShift, ExploreMode}, {"Shift+N", V_VK_N, WithShift, ExploreMode}, false},
        {{"C", V_VK_C, EitherShift, ExploreMode}, {"Shift+C", V_VK_C, WithShift, ExploreMode}, true},
        {{"S", V_VK_S, EitherShift, TraceMode}, {"S", V_VK_S, EitherShift, ExploreMode}, false},
        {{"R", V_VK_R, EitherShift, Specified}, {"Shift+R", V_VK_R, WithShift, TraceMode}, true},
        {{"F12", V_VK_F12, NoShift, Specified}, {"Shift+F12", V_VK_F12, WithShift, Specified}, false},
        {{"Shift", V_VK_SHIFT, EitherShift, Specified}, {"Shift", V_VK_SHIFT, EitherShift, ExploreMode}, false},
        {{"T", V_VK_T, EitherShift, TraceMode}, {"E", V_VK_E, EitherShift, TraceMode}, false},
        {{"Left", V_VK_LEFT, EitherShift, Specified}, {"Left", V_VK_LEFT, EitherShift, EquationLineMode}, false},
        {{"Home", V_VK_HOME, EitherShift, TraceMode}, {"Home", V_VK_HOME, EitherShift, EquationLineMode}, false},
        {{"Home", V_VK_HOME, EitherShift, EquationLineMode}, {"Home", V_VK_HOME, WithShift, EquationLineMode}, true},
        {{"V", V_VK_V, EitherShift, EquationLineMode}, {"Ctrl+V", V_VK_V, WithControl, EquationLineMode}, false},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.a.what + " and " + c.b.what);
        EXPECT_EQ(Clash(c.a, c.b), c.clash);
        EXPECT_EQ(Clash(c.b, c.a), c.clash);
    }
}

TEST(KeyRows, NoKeyAndShiftIsTakenTwice) {
    const std::vector<Taker> takers = Takers();
    size_t keyed = 0;
    for (const SceneEntry& row : SceneTable) keyed += row.key != 0;
    ASSERT_EQ(takers.size(), size_t(KeyActionCount) + keyed) << "every key of a scene";
    for (size_t i = 0; i < takers.size(); i++)
        for (size_t j = i + 1; j < takers.size(); j++)
            EXPECT_FALSE(Clash(takers[i], takers[j])) << takers[i].what << " and " << takers[j].what;
}

// As specified: explore mode's N, '.' and ',' step on every auto-repeat, and
// only they; the rows of one key agree. The equation line takes its repeats
// itself: its moving and erasing keys and Up/Down.
TEST(KeyRows, OnlyExploreModesStepsActOnRepeat) {
    for (int key = 0; key < 256; key++)
        EXPECT_EQ(KeyRepeats(key), key == V_VK_N || key == V_VK_OEM_PERIOD || key == V_VK_OEM_COMMA) << key;
    for (const KeyRow& row : KeyRows) {
        if (row.mode != EquationLineMode) {
            EXPECT_EQ(row.repeats != 0, KeyRepeats(row.key)) << row.name;
        }
    }
    std::vector<std::string> repeating;
    for (const KeyRow& row : KeyRows)
        if (row.mode == EquationLineMode && row.repeats) repeating.push_back(row.name);
    EXPECT_EQ(repeating, (std::vector<std::string>{"Left", "Right", "Backspace", "Delete", "Up", "Down"}));
}

TEST(KeyRows, TheKeyLinesAreMadeFromTheRowsAndFitTheOverlay) {
    const struct {
        KeyMode mode;
        const char* line;
    } cases[] = {
        {Specified, ""},
        {ExploreMode, "N next  . , or wheel step  Shift fine  C lines  Backspace start  E off"},
        {TraceMode, "T off  Space pause  Home start  O P step  S F speed  M save"},
        {EquationLineMode, "Enter draw  Esc close  Up Down earlier  Ctrl+V paste"},
    };
    for (const auto& c : cases) {
        const KeyText line = ModeKeyLine(c.mode);
        EXPECT_STREQ(line.text, c.line);
        EXPECT_LE(std::strlen(line.text), 72u) << "the overlay's width";
    }
}

// Every row of a mode on its key line has a place of its own, from 1 without
// a gap, so that the line names each once.
TEST(KeyRows, TheKeyLinesPlacesRunFromOneWithoutAGap) {
    for (KeyMode mode : {Specified, ExploreMode, TraceMode, EquationLineMode}) {
        std::vector<int> places;
        for (const KeyRow& row : KeyRows) {
            if (row.mode != mode || !row.place) continue;
            EXPECT_NE(row.word, nullptr) << row.name << ": a row on the line has a word";
            places.push_back(row.place);
        }
        std::sort(places.begin(), places.end());
        for (size_t i = 0; i < places.size(); i++) EXPECT_EQ(places[i], int(i) + 1) << "mode " << int(mode);
    }
}

}  // namespace
