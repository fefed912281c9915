// The frame clock in both modes, the millisecond wrap, and the frame-rate
// update (including the infinite rate of a zero interval).
#include "fake_platform.h"
#include "frame/frame_clock.h"
#include "system_state.h"

#include <gtest/gtest.h>

#include <cmath>

class FrameClockTest : public ::testing::Test {
protected:
    // Fake, ProgramClock and FrameRate are globals that outlive a test, so each test starts from a
    // reset.
    void SetUp() override { ResetSystemState(); }
};

TEST_F(FrameClockTest, CounterModeUsesTheCounterFrequency) {
    // A third has no exact float, so the rounding shows: 6 ticks give about 2.00000006 seconds,
    // not 2.
    Fake.counterFrequency = 3;
    Fake.counter = 100;
    Fake.millis = 555;
    FrameClock clock;
    ClockStart(clock);
    EXPECT_EQ(clock.highResolution, 1);
    EXPECT_EQ(clock.frequency, 3);
    EXPECT_EQ(clock.secondsPerTick, static_cast<float>(1.0 / 3.0));
    EXPECT_EQ(clock.lastCount, 100);
    Fake.counter = 106;
    EXPECT_EQ(ClockElapsed(clock), 6.0 * static_cast<double>(static_cast<float>(1.0 / 3.0)));
    EXPECT_EQ(clock.lastCount, 100);  // reading does not restart
    ClockRestart(clock);
    EXPECT_EQ(clock.lastCount, 106);
}

TEST_F(FrameClockTest, MillisecondModeWithoutCounter) {
    Fake.counterFrequency = 0;
    Fake.millis = 1000;
    FrameClock clock;
    ClockStart(clock);
    EXPECT_EQ(clock.highResolution, 0);
    EXPECT_EQ(clock.frequency, 1000);
    EXPECT_EQ(clock.secondsPerTick, 0.001f);
    // Elapsed time is computed in double from this widened float, so the exact comparison below
    // needs these digits instead of 0.001.
    EXPECT_EQ(static_cast<double>(clock.secondsPerTick), 0.0010000000474974513);
    EXPECT_EQ(clock.lastMillis, 1000u);
    Fake.millis = 1016;
    EXPECT_EQ(ClockElapsed(clock), 16 * 0.0010000000474974513);
    ClockRestart(clock);
    EXPECT_EQ(clock.lastMillis, 1016u);
}

TEST_F(FrameClockTest, MillisecondWrapGivesTheSmallTrueDifference) {
    Fake.counterFrequency = 0;
    // The start is 16 ms before the 32-bit wrap and the reading 16 ms after it. Unsigned
    // subtraction gives 32; in a wider signed type it would be about -4.29 billion.
    Fake.millis = 0xFFFFFFF0u;
    FrameClock clock;
    ClockStart(clock);
    Fake.millis = 0x10;
    EXPECT_EQ(ClockElapsed(clock), 32 * 0.0010000000474974513);
}

TEST_F(FrameClockTest, FrameRateIsTheInverseOfTheIntervalAndRestarts) {
    Fake.counterFrequency = 1000000;
    Fake.counter = 0;
    ClockStart(ProgramClock);
    Fake.counter = 16667;
    UpdateFrameRate();
    // Repeats the clock's rounding order, float tick length first, then double product: about
    // 0.016667 s, or 60 frames a second.
    double seconds = 16667 * static_cast<double>(static_cast<float>(1.0 / 1000000.0));
    EXPECT_EQ(FrameRate, static_cast<float>(1.0 / seconds));
    // The update also restarted the clock, so the next call measures from 16667.
    EXPECT_EQ(ProgramClock.lastCount, 16667);

    // No tick between two frames: an infinite rate, which the movers read as no step.
    UpdateFrameRate();
    EXPECT_TRUE(std::isinf(FrameRate) && FrameRate > 0);
}
