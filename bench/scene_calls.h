// The GL calls of each scene's drawing in one steady frame, as a compact
// array of opcodes and float arguments, and their replay. The arrays are
// generated at build time by bench_scene_calls from the recording GL, so a
// replay issues exactly the calls, with exactly the values, that the scene
// itself would.
#pragma once

#include "scene/scene_table.h"

#include <cstdint>

enum SceneCallOp : unsigned char {
    SceneCallBegin,       // 1 argument: the mode
    SceneCallEnd,
    SceneCallVertex,      // 3: x, y, z through glVertex3fv
    SceneCallColor,       // 3
    SceneCallLineWidth,   // 1
    SceneCallPushMatrix,
    SceneCallPopMatrix,
    SceneCallTranslate,   // 3
    SceneCallRotate,      // 4
};

struct SceneCallRange {
    int32_t firstOp, opCount, firstArg, argCount;
};

extern const unsigned char SceneCallOps[];
extern const float SceneCallArgs[];
extern const SceneCallRange SceneCallRanges[SceneCount];

// Issues scene's recorded calls (0 to SceneCount - 1) into the current GL.
void ReplaySceneCalls(int scene);
