// The backends that make messages pack their words with platform.h's helpers,
// the Win32 backend hands on the words Windows packed: both must be the same
// words, and the window procedure's unpacking must read either.
#include "platform/platform.h"

#include <gtest/gtest.h>

TEST(MessageWords, SizeIsWindowsLParam) {
    const struct {
        int width, height;
        intptr_t lParam;
    } rows[] = {
        {640, 480, 0x01E00280},
        {800, 600, 0x02580320},
        {0, 0, 0},
        {65535, 1, 0x0001FFFF},
    };
    for (const auto& row : rows) {
        EXPECT_EQ(SizeParam(row.width, row.height), row.lParam);
        EXPECT_EQ(SizeParamWidth(row.lParam), row.width);
        EXPECT_EQ(SizeParamHeight(row.lParam), row.height);
    }
}

TEST(MessageWords, ActivateIsWindowsWParam) {
    const struct {
        int state;
        bool minimised;
        uintptr_t wParam;
    } rows[] = {
        {V_WA_ACTIVE, false, 0x00000001},
        {V_WA_INACTIVE, false, 0x00000000},
        {V_WA_ACTIVE, true, 0x00010001},
        {V_WA_INACTIVE, true, 0x00010000},
    };
    for (const auto& row : rows) {
        EXPECT_EQ(ActivateParam(row.state, row.minimised), row.wParam);
        EXPECT_EQ(ActivateParamMinimised(row.wParam), row.minimised);
    }
    // Windows sets any nonzero value in the high word for a minimised window.
    EXPECT_TRUE(ActivateParamMinimised(0xFFFF0002u));
}

TEST(MessageWords, WheelIsWindowsWParam) {
    const struct {
        int delta;
        uintptr_t wParam;
    } rows[] = {
        {120, 0x00780000},
        {-120, 0xFF880000},
        {12000, 0x2EE00000},
        {-12000, 0xD1200000},
    };
    for (const auto& row : rows) {
        EXPECT_EQ(WheelParam(row.delta), row.wParam);
        EXPECT_EQ(WheelParamDelta(row.wParam), row.delta);
    }
    // The low word holds the buttons Windows reports held: not part of the delta.
    EXPECT_EQ(WheelParamDelta(0xFF880008u), -120);
}
