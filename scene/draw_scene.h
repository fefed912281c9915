// Scene dispatch: the drawing of a scene of the table.
#pragma once

#include "scene/scene_table.h"

#include <cstdint>

// Draws scene sceneId (0 to SceneCount - 1; anything else draws nothing) into
// the current model-view frame from drawing's values. Changes no state, so
// drawing a scene twice draws the same picture.
void DrawScene(int32_t sceneId, const SceneDrawing& drawing);
