// The frame: its fixed order of work, and the selection of the scene from the
// key table (+/- step once per key-down, scene keys hold while down).
#include "frame/render_frame.h"

#include "frame/equation_line.h"
#include "frame/explore.h"
#include "frame/fly_camera.h"
#include "frame/frame_clock.h"
#include "frame/frame_state.h"
#include "frame/key_actions.h"
#include "frame/key_table.h"
#include "frame/overlay.h"
#include "frame/trace.h"
#include "scene/draw_scene.h"
#include "scene/scene_table.h"
#include "scene/typed_curve_scene.h"

#include <GL/gl.h>

void SelectScene() {
    if (KeyTable[KeyOf(NextScene)]) {
        if (SceneId < LastSteppedScene) SceneId++;
        KeyTable[KeyOf(NextScene)] = 0;
    } else if (KeyTable[KeyOf(PreviousScene)]) {
        KeyTable[KeyOf(PreviousScene)] = 0;
        if (SceneId > 0) SceneId--;
    }
    for (int rank = 0; rank < SceneCount; rank++) {
        const int32_t scene = SceneOfKeyRank(rank);
        if (SceneTable[scene].key && KeyTable[SceneTable[scene].key]) {
            SceneId = scene;
            break;
        }
    }
}

void BeginFrame(const FrameWay& way) {
    if (!way.print) glClear(GL_COLOR_BUFFER_BIT | GL_DEPTH_BUFFER_BIT);
    way.camera();
    glColor3f(1.0f, 1.0f, 1.0f);
}

void FinishFrame(const FrameRecord& record, const FrameWay& way) {
    if (way.print) {
        DrawOverlayText(record, way.print, way.back);
        return;
    }
    glEnable(GL_TEXTURE_2D);
    UpdateFrameRate();
    DrawOverlay(record, way.readout);
    glDisable(GL_TEXTURE_2D);
}

void AdvanceSpin() {
    if (SceneId < 0 || SceneId >= SceneCount) return;
    const int32_t spin = SceneTable[SceneId].spinParameter;
    if (spin < 0) return;
    const float rate = FrameDrawing(SceneId, SpinAngle).values[spin];
    // Before the first measured frame the rate is 0: no step rather than a division by zero.
    // An infinite rate adds nothing of itself.
    if (FrameRate != 0.0f)
        SpinAngle = static_cast<float>(SpinAngle + static_cast<double>(rate) / FrameRate);
}

void DrawRecordedScene(const FrameRecord& record) {
    CurveTracing = record.trace;
    TracedStripCount = 0;
    DrawScene(record.scene, record.drawing);
    CurveTracing.on = 0;
}

FrameRecord RecordFrame() {
    return FrameRecord{SceneId,
                       FrameDrawing(SceneId, SpinAngle),
                       CurveTrace{Trace.on, Trace.progress},
                       static_cast<unsigned char>(KeyTable[KeyOf(HelpScreen)] != 0),
                       Explore.on,
                       Explore.stoppedAtEnd,
                       EquationLine.open};
}

void TakeFrameInput() {
    // The equation line first: while it is open it takes every key.
    if (!EquationLineOnKeys(SceneId)) {
        SelectScene();
        // Trace keys first: the page's address, written with explore mode's
        // keys, then knows whether the trace is on.
        TraceOnKeys();
        ExploreOnKeys(SceneId);
    }
    DrawnFrame = RecordFrame();
    // The record holds the spin and the trace as drawn: their steps go to the
    // next frame, before the rate update, so they divide by the previous
    // frame's rate, as the camera's do.
    AdvanceSpin();
    AdvanceTrace();
}

void DrawFrameScene() {
    TakeFrameInput();
    DrawRecordedScene(DrawnFrame);
}

void DrawRecordedFrame(const FrameRecord& record, const FrameWay& way) {
    BeginFrame(way);
    DrawRecordedScene(record);
    FinishFrame(record, way);
}

void RenderFrame() {
    // The input makes no GL call and the camera reads none of its keys: read
    // first, it leaves the frame's steps in their order.
    TakeFrameInput();
    DrawRecordedFrame(DrawnFrame, LoopFrame);
}
