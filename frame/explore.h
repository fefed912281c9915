// Explore mode: each scene's parameters changed live from the keys and the
// wheel, the panel that shows them, and their texts for saved pictures. Off
// at start; off, the scenes draw from their start values and nothing shows.
#pragma once

#include "frame/overlay_printer.h"
#include "scene/scene_table.h"

#include <cstddef>
#include <cstdint>

extern unsigned char ExploreOn;
// Every scene's values for the whole run, its selected parameter and its C state.
extern float ExploreValues[SceneCount][MaxSceneParameters];
extern int32_t ExploreSelected[SceneCount];
extern Construction ExploreConstruction[SceneCount];

// Back to the start of a run: off, every value at its start.
void ResetExploreState();
// Once per frame before the scene is drawn: E, and with the mode on N, '.',
// ',', the wheel, C and Backspace, acting on scene.
void ExploreOnKeys(int32_t scene);
// At start, after the start question: a page address whose fragment names a
// scene ("scene=3&b=0.9") turns the mode on in that scene with every value it
// gives that is a known name, a finite number and within range; anything else
// is left at its start.
void OpenSharedExplore();
// The fragment of scene's values: the scene and every value that differs from
// its start, 9 significant digits each, spaces in names as '_'.
void ExploreFragment(int32_t scene, char* text, size_t size);
// How the frame draws scene: its current values with the mode on, else its start values.
SceneDrawing FrameDrawing(int32_t scene, float spinAngle);
// parameter's value one step (or, fine, a tenth of a step) up or down, clamped.
float StepParameter(const SceneParameter& parameter, float value, int direction, bool fine);
// value with the decimals of parameter's Shift step, into text.
void FormatParameter(const SceneParameter& parameter, float value, char* text, size_t size);

// The panel of the current scene through print, unless the mode is off or H is held.
void DrawExplorePanel(OverlayPrinter print);

// What a saved picture says about itself while the mode is on: a title
// ("Vendrasso - " and the scene's caption), the scene's number and every
// parameter with its value (9 significant digits, which read back as the same
// float); 0 with the mode off or in a scene without parameters.
struct ExploreSummary {
    char title[96];
    char scene[16];
    const char* names[MaxSceneParameters];
    char values[MaxSceneParameters][24];
    int32_t count;
};
int SummariseExplore(int32_t scene, ExploreSummary& summary);
