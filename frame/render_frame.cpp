// The frame: its fixed order of work, and the selection of the scene from the
// key table (+/- step once per key-down, scene keys hold while down).
#include "frame/render_frame.h"

#include "frame/fly_camera.h"
#include "frame/frame_clock.h"
#include "frame/key_table.h"
#include "frame/overlay.h"
#include "platform/platform.h"
#include "scene/draw_scene.h"

#include <GL/gl.h>

// Scene keys in the order in which they win over each other.
static const struct {
    int key;
    int32_t scene;
} SceneKeys[] = {
    {V_VK_1, 1}, {V_VK_2, 2}, {V_VK_3, 3}, {V_VK_4, 4}, {V_VK_5, 5},  {V_VK_6, 6},  {V_VK_7, 7},
    {V_VK_8, 8}, {V_VK_9, 9}, {V_VK_0, 10}, {V_VK_Q, 11}, {V_VK_W, 12}, {V_VK_A, 0},
};

void SelectScene() {
    if (KeyTable[V_VK_ADD]) {
        if (SceneId < 12) SceneId++;
        KeyTable[V_VK_ADD] = 0;
    } else if (KeyTable[V_VK_SUBTRACT]) {
        KeyTable[V_VK_SUBTRACT] = 0;
        if (SceneId > 0) SceneId--;
    }
    for (const auto& entry : SceneKeys) {
        if (KeyTable[entry.key]) {
            SceneId = entry.scene;
            break;
        }
    }
}

void BeginFrame() {
    glClear(GL_COLOR_BUFFER_BIT | GL_DEPTH_BUFFER_BIT);
    UpdateCamera();
    glColor3f(1.0f, 1.0f, 1.0f);
}

void FinishFrame() {
    glEnable(GL_TEXTURE_2D);
    UpdateFrameRate();
    DrawOverlay();
    glDisable(GL_TEXTURE_2D);
}

void RenderFrame() {
    BeginFrame();
    SelectScene();
    FrameSpinAngle = SpinAngle;
    DrawScene(SceneId);
    FinishFrame();
}
