// The fly camera: flight along the line of sight at 25 (or 5) units per
// second of the previous frame, mouse look around (400, 300), key turns that
// replace the mouse on their axis, the pitch clamp, reset, and the GL calls.
#include "fake_platform.h"
#include "gl_recorder.h"
#include "frame/fly_camera.h"
#include "frame/frame_clock.h"
#include "frame/key_table.h"
#include "system_state.h"

#include <gtest/gtest.h>

#include <limits>

class FlyCameraTest : public ::testing::Test {
protected:
    void SetUp() override {
        ResetSystemState();
        FrameRate = 25.0f;  // a step of one unit at normal speed
    }
};

TEST_F(FlyCameraTest, LoadsTheViewTransform) {
    FlyCamera = FlyCameraState{10.5f, -33.25f, 1.5f, -2.0f, 4.0f};
    UpdateCamera();
    EXPECT_EQ(GlLogText(), "glLoadIdentity()\n"
                           "glRotatef(10.5, 1, 0, 0)\n"
                           "glRotatef(-33.25, 0, 1, 0)\n"
                           "glTranslatef(-1.5, 2, -4)\n");
}

TEST_F(FlyCameraTest, FlightFollowsTheLineOfSight) {
    struct Row {
        const char* name;
        float pitch, yaw;
        int key;
        bool shift;
        float rate;
        float x, y, z;  // expected position after one frame from (0, 0, 7)
    };
    const Row rows[] = {
        {"forward", 0, 0, V_VK_UP, false, 25.0f, 0.0f, 0.0f, 6.0f},
        {"left button", 0, 0, V_VK_LBUTTON, false, 25.0f, 0.0f, 0.0f, 6.0f},
        {"backward", 0, 0, V_VK_DOWN, false, 25.0f, 0.0f, 0.0f, 8.0f},
        {"right button", 0, 0, V_VK_RBUTTON, false, 50.0f, 0.0f, 0.0f, 7.5f},
        {"turned right", 0, 90, V_VK_UP, false, 25.0f, 1.0f, 0.0f, 7.0f},
        // Looking straight down: flight sinks; cos(90 degrees) is not quite 0.
        {"looking down", 90, 0, V_VK_UP, false, 25.0f, 0.0f, -1.0f, 7.0f},
        {"slow", 0, 0, V_VK_UP, true, 25.0f, 0.0f, 0.0f, static_cast<float>(7.0 - 0.2)},
        {"slow backward", 0, 0, V_VK_DOWN, true, 50.0f, 0.0f, 0.0f, static_cast<float>(7.0 + 0.1)},
        {"slow, turned right", 0, 90, V_VK_LBUTTON, true, 5.0f, 1.0f, 0.0f, 7.0f},
    };
    for (const Row& row : rows) {
        SCOPED_TRACE(row.name);
        ResetSystemState();
        FrameRate = row.rate;
        FlyCamera.pitch = row.pitch;
        FlyCamera.yaw = row.yaw;
        KeyTable[row.key] = 1;
        KeyTable[V_VK_SHIFT] = row.shift;
        UpdateCamera();
        EXPECT_EQ(FlyCamera.x, row.x);
        EXPECT_EQ(FlyCamera.y, row.y);
        EXPECT_EQ(FlyCamera.z, row.z);
    }
}

TEST_F(FlyCameraTest, FlightRoundsEachCoordinateToFloat) {
    // Pitch 2, yaw 30 at 60 frames a second: a step of 25/60 units,
    // x = sin 30 cos 2 * 25/60 = 0.2082064..., y = -sin 2 * 25/60 = -0.0145414...,
    // z = 7 - cos 30 cos 2 * 25/60 = 6.6393757.... The cosine of the pitch is
    // rounded to float (0.999390841) before it scales x and z, which moves x
    // one bit off the unrounded 0.208206415.
    FlyCamera.yaw = 30.0f;
    FlyCamera.pitch = 2.0f;
    FrameRate = 60.0f;
    KeyTable[V_VK_UP] = 1;
    UpdateCamera();
    EXPECT_EQ(FlyCamera.x, 0x1.aa6822p-3f);  // 0.20820643
    EXPECT_EQ(FlyCamera.y, -0x1.dc7e94p-7f);  // -0.0145414565
    EXPECT_EQ(FlyCamera.z, 0x1.a8eb88p+2f);  // 6.63937569
    EXPECT_NE(FlyCamera.x, 0x1.aa682p-3f);  // 0.208206415, with the cosine in double
}

TEST_F(FlyCameraTest, BothDirectionsTogetherComeBack) {
    KeyTable[V_VK_UP] = 1;
    KeyTable[V_VK_RBUTTON] = 1;
    UpdateCamera();
    EXPECT_EQ(FlyCamera.z, 7.0f);
}

TEST_F(FlyCameraTest, NoFlightBeforeTheFirstRateOrAtAnInfiniteRate) {
    const float rates[] = {0.0f, std::numeric_limits<float>::infinity()};
    for (float rate : rates) {
        ResetSystemState();
        FrameRate = rate;
        KeyTable[V_VK_UP] = 1;
        KeyTable[V_VK_RIGHT] = 1;
        UpdateCamera();
        EXPECT_EQ(FlyCamera.x, 0.0f);
        EXPECT_EQ(FlyCamera.y, 0.0f);
        EXPECT_EQ(FlyCamera.z, 7.0f);
        EXPECT_EQ(FlyCamera.yaw, 1.0f);  // turning still works
    }
}

TEST_F(FlyCameraTest, MouseLooksAroundTheCentreAndIsPulledBack) {
    Fake.cursorX = 430;
    Fake.cursorY = 280;
    UpdateCamera();
    EXPECT_EQ(FlyCamera.yaw, static_cast<float>(30 * static_cast<double>(0.1f)));
    EXPECT_EQ(FlyCamera.pitch, static_cast<float>(-20 * static_cast<double>(0.1f)));
    EXPECT_EQ(CursorPointX, 430);
    EXPECT_EQ(CursorPointY, 280);
    EXPECT_EQ(Fake.calls.back(), "SetCursorPos 400,300");
    EXPECT_EQ(Fake.cursorX, 400);

    // An unreadable position reuses the last one read: the same turn again.
    const float yawBefore = FlyCamera.yaw;
    Fake.cursorReadFails = true;
    UpdateCamera();
    EXPECT_EQ(CursorPointX, 430);
    EXPECT_EQ(FlyCamera.yaw, static_cast<float>(yawBefore + 30 * static_cast<double>(0.1f)));
}

TEST_F(FlyCameraTest, KeyTurnsReplaceTheMouseOnTheirAxisOnly) {
    struct Row {
        const char* name;
        std::vector<int> keys;
        float pitch, yaw;
    };
    const float mousePitch = static_cast<float>(50 * static_cast<double>(0.1f));
    const float mouseYaw = static_cast<float>(-40 * static_cast<double>(0.1f));
    const Row rows[] = {
        {"mouse only", {}, mousePitch, mouseYaw},
        {"page down", {V_VK_NEXT}, 1.0f, mouseYaw},
        {"page up", {V_VK_PRIOR}, -1.0f, mouseYaw},
        {"page down wins", {V_VK_NEXT, V_VK_PRIOR}, 1.0f, mouseYaw},
        {"right", {V_VK_RIGHT}, mousePitch, 1.0f},
        {"left", {V_VK_LEFT}, mousePitch, -1.0f},
        {"right wins", {V_VK_LEFT, V_VK_RIGHT}, mousePitch, 1.0f},
        {"both axes", {V_VK_PRIOR, V_VK_LEFT}, -1.0f, -1.0f},
    };
    for (const Row& row : rows) {
        SCOPED_TRACE(row.name);
        ResetSystemState();
        Fake.cursorX = 360;
        Fake.cursorY = 350;
        for (int key : row.keys) KeyTable[key] = 1;
        UpdateCamera();
        EXPECT_EQ(FlyCamera.pitch, row.pitch);
        EXPECT_EQ(FlyCamera.yaw, row.yaw);
    }
}

TEST_F(FlyCameraTest, PitchIsClampedYawIsNot) {
    FlyCamera.pitch = 89.5f;
    KeyTable[V_VK_NEXT] = 1;
    UpdateCamera();
    EXPECT_EQ(FlyCamera.pitch, 90.0f);
    UpdateCamera();
    EXPECT_EQ(FlyCamera.pitch, 90.0f);
    KeyTable[V_VK_NEXT] = 0;
    FlyCamera.pitch = -90.0f;
    Fake.cursorY = 0;  // 300 pixels up: -30 degrees
    UpdateCamera();
    EXPECT_EQ(FlyCamera.pitch, -90.0f);

    FlyCamera.yaw = 359.5f;
    KeyTable[V_VK_RIGHT] = 1;
    UpdateCamera();
    EXPECT_EQ(FlyCamera.yaw, 360.5f);
}

TEST_F(FlyCameraTest, ResetRestoresTheStartAndTheFrameStillMoves) {
    FlyCamera = FlyCameraState{40.0f, 500.0f, 3.0f, 4.0f, -5.0f};
    KeyTable[V_VK_R] = 1;
    KeyTable[V_VK_UP] = 1;
    KeyTable[V_VK_LEFT] = 1;
    UpdateCamera();
    EXPECT_EQ(KeyTable[V_VK_R], 0);
    EXPECT_EQ(FlyCamera.pitch, 0.0f);
    EXPECT_EQ(FlyCamera.yaw, -1.0f);
    EXPECT_EQ(FlyCamera.x, 0.0f);
    EXPECT_EQ(FlyCamera.y, 0.0f);
    EXPECT_EQ(FlyCamera.z, 6.0f);
}
