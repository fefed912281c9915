// PLACEHOLDER until the curves land.
#include "scene/draw_scene.h"
void DrawScene(int32_t) {}
void DrawGallery() {}
