// Storage of the frame's own state. Before the first frame the record names
// the gallery, which draws from no values.
#include "frame/frame_state.h"

int32_t SceneId;
float SpinAngle;
FrameRecord DrawnFrame;

void ResetSceneState() {
    SceneId = 0;
    SpinAngle = 0.0f;
    DrawnFrame = FrameRecord{0, SceneDrawing{nullptr, 0.0f, 0, ConstructionAsSpecified, -1}, CurveTrace{0, 0.0}, 0, 0, 0, 0};
}
