// The frame: its fixed order of work, and the selection of the scene from the
// key table (+/- step once per key-down, scene keys hold while down).
#include "scene/render_frame.h"

#include "platform/platform.h"
#include "scene/draw_scene.h"
#include "scene/fly_camera.h"
#include "scene/frame_clock.h"
#include "scene/key_table.h"
#include "scene/overlay.h"

#include <GL/gl.h>

int32_t SceneId;
float SpinAngle;

// Scene keys in the order in which they win over each other.
static const struct {
    int key;
    int32_t scene;
} SceneKeys[] = {
    {'1', 1}, {'2', 2}, {'3', 3}, {'4', 4}, {'5', 5}, {'6', 6}, {'7', 7},
    {'8', 8}, {'9', 9}, {'0', 10}, {'Q', 11}, {'W', 12}, {'A', 0},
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
    DrawScene(SceneId);
    FinishFrame();
}
