// Scene dispatch: the drawing of a scene of the table, and the gallery of
// scene 0.
#pragma once

#include "scene/scene_table.h"

#include <cstdint>

// Draws scene sceneId (0 to SceneCount - 1; anything else draws nothing) into
// the current model-view frame. Scenes 4 and 6 translate and scene 12 rotates
// that frame without restoring it. Refills the Bezier sets of scene 1 on every
// call; changes no state, so drawing a scene twice draws the same picture.
void DrawScene(int32_t sceneId, const SceneDrawing& drawing);
// Scene 0: every curve family once, small, at fixed places.
void DrawGallery(const SceneDrawing& drawing);
