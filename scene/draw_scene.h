// Scene dispatch: the drawing calls of each of the thirteen scenes.
#pragma once

#include <cstdint>

void DrawScene(int32_t sceneId);
void DrawGallery();
