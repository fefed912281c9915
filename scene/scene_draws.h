// The drawing of each scene of the table from its parameter values (their
// order is the row's). Scenes 4 and 6 translate and scene 12 rotates the
// model-view frame without restoring it.
#pragma once

#include "scene/scene_table.h"

void DrawGallery(const SceneDrawing& drawing);
// The gallery's spiral's turns in degrees: its fastest mechanism (its rolling
// circles turn 5 and 7 times in one turn, its involute 17.8 rad).
constexpr double GallerySpiralDegrees = 2880.0;
void DrawBezierScene(const SceneDrawing& drawing);
void DrawCircleScene(const SceneDrawing& drawing);
void DrawEllipseScene(const SceneDrawing& drawing);
void DrawParabolaScene(const SceneDrawing& drawing);
void DrawHyperbolaScene(const SceneDrawing& drawing);
void DrawCycloidScene(const SceneDrawing& drawing);
void DrawEpicycloidScene(const SceneDrawing& drawing);
void DrawInvoluteScene(const SceneDrawing& drawing);
void DrawLemniscateScene(const SceneDrawing& drawing);
void DrawFoliumScene(const SceneDrawing& drawing);
void DrawSpiralScene(const SceneDrawing& drawing);
void DrawSpinningSpiralScene(const SceneDrawing& drawing);
void DrawTypedCurveScene(const SceneDrawing& drawing);

// The spiral's end angle for a whole number of turns, in radians.
float SpiralEnd(float turns);
