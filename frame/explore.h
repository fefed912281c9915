// Explore mode: each scene's parameters changed live from the keys and the
// wheel, the panel that shows them, and their texts for saved pictures. Off
// at start; off, the scenes draw from their start values and nothing shows.
#pragma once

#include "frame/frame_state.h"
#include "frame/overlay_printer.h"
#include "scene/scene_table.h"

#include <cstddef>
#include <cstdint>

// The mode's state for the whole run, plain data: a value-initialised one is
// the start of a run (off, every scene at its start values), also before the
// first frame.
struct ExploreState {
    unsigned char on;  // E
    // A scene draws from its values here once a key or a link has changed one,
    // until Backspace; before, from its row's start values.
    unsigned char changed[SceneCount];
    float values[SceneCount][MaxSceneParameters];
    int32_t selected[SceneCount];
    Construction construction[SceneCount];  // C
    unsigned char stoppedAtEnd;  // 1 when the selected parameter's last step was stopped at an end of its range
    // The fragment last given to the page, so that it is replaced only on a change.
    char sharedFragment[MaxSceneParameters * 40 + 16];
    // The scene of the last frame's keys: a new one forgets that a step was stopped.
    int32_t keysScene = -1;
};
extern ExploreState Explore;

// Back to the start of a run.
void ResetExploreState();
// scene's current values (its start values until one is changed).
const float* ExploreValuesOf(int32_t scene);
// The same, to be changed: from now on the scene draws from them.
float* ChangeExploreValues(int32_t scene);
// Once per frame before the scene is drawn: E, and with the mode on N, '.',
// ',', the wheel, C and Backspace, acting on scene.
void ExploreOnKeys(int32_t scene);
// At start, after the start question: a page address whose fragment names a
// scene ("scene=3&b=0.9") turns the mode on with every value it gives that is
// a known name and a decimal number the keys could give (in range, whole for
// whole numbers and counts, the radii that never reach 0 at least half a
// Shift step from it; judged as written, before rounding), the others at their
// start. With "trace=1" (exactly) it turns trace mode on, and explore mode
// only when one of its values is taken. Returns that scene, or -1 (nothing
// changed) without one. In the typed curve's scene "curve" is the equation,
// percent-encoded, and its letters come with it (not counted as values
// taken); one that cannot be read or does not compile leaves the first
// example drawn and the refusal for the equation line (TakeTypedCurveRefusal).
int32_t OpenSharedExplore();
// A fragment given to the open page (a link, the address bar) opens its
// scene as the page's address does at start; one without a scene changes nothing.
void FollowChangedLink();
// The page's fragment of scene: the scene, with explore mode on every value
// that differs from its start (each as FormatParameter writes it, spaces in
// names as '_'), and "trace=1" in trace mode. The typed curve's always has
// its equation ("curve=r%3D1%2Bcos(t)") and its letters' values as drawn.
void ExploreFragment(int32_t scene, char* text, size_t size);
// The values scene draws from with the mode off and Backspace puts back: its
// row's start values; the typed curve's letters start with their equation.
const float* StartValuesOf(int32_t scene);
// Bit i set: the panel shows parameter i and N walks to it (every parameter
// but the typed curve's letters its equation does not use).
uint32_t ShownParameters(int32_t scene);
// The parameter the keys act on: the selected one, or the first shown while it is not.
int32_t SelectedParameter(int32_t scene);
// How the frame draws scene: its current values with the mode on, else its start values.
SceneDrawing FrameDrawing(int32_t scene, float spinAngle);
// parameter's value at the next point of its grid up or down (start + k x
// step, or with fine a tenth of the step, exactly, rounded to float once),
// past 0 for a parameter that never reaches 0, clamped to the range; sets
// Explore.stoppedAtEnd.
float StepParameter(const SceneParameter& parameter, float value, int direction, bool fine);
// value as the shortest decimal that reads back as the same float ("0.1",
// "5"); a whole number or a count as an integer.
void FormatParameter(const SceneParameter& parameter, float value, char* text, size_t size);

// The panel of record's frame on its dark backing, unless the mode was off or
// H was held. Expects texturing on and white; leaves them so.
void DrawExplorePanel(const FrameRecord& record);
// The same panel through back (when not null: every line's backing first)
// and print, for a picture that takes the texts rather than the glyphs.
void PrintExplorePanel(const FrameRecord& record, OverlayPrinter print, OverlayBacking back);

// The lines of the panel last drawn or printed, in order, through list
// (selected 1 for the selected parameter's); none while it is hidden.
void ListExplorePanel(void (*list)(const char* text, int selected));

// What a saved picture of record's frame says about itself while the mode was on: a title
// ("Vendrasso - " and the scene's caption), the scene's number, the typed
// curve's equation as accepted, and every parameter shown with its value as
// drawn (as FormatParameter writes it, which reads back as the same float); 0
// with the mode off, but for the typed curve, or in a scene without parameters.
struct ExploreSummary {
    char title[96];
    char scene[16];
    const char* equation;  // the typed curve's; null in the other scenes
    const char* names[MaxSceneParameters];
    char values[MaxSceneParameters][24];
    int32_t count;
};
int SummariseExplore(const FrameRecord& record, ExploreSummary& summary);
