// The table of scenes: for each scene its key, its caption rows, its drawing
// and its parameters. Everything that loops over the scenes (selection,
// captions, explore mode, the page's scene keys, the benchmarks, the tests)
// takes the count and the rows from here, so a new scene is one row
// (scene_rows.h) and its generator calls; README.md has the steps.
#pragma once

#include "scene/scene_rows.h"

#include <cstddef>
#include <cstdint>

struct TracedStrip;

// How a parameter steps: a real value by its step (Shift: a tenth of it), a
// whole number by one, a segment count by ten (Shift: one).
enum ParameterKind : unsigned char { RealParameter, WholeParameter, SegmentParameter };

// One value a scene draws from, as the generators take it (a float; whole
// numbers and counts hold integers). The start value is the scene's own
// argument, so a scene at its start values makes the calls it always made.
struct SceneParameter {
    const char* name;
    float start, low, high;
    float step;           // real parameters only; the others step as their kind says
    ParameterKind kind;
    unsigned char notZero;  // a step that lands within half a step of 0 goes on past it
};

// The C key's cycle over the construction geometry.
enum Construction : int32_t { ConstructionAsSpecified, ConstructionOn, ConstructionOff };

// How one pass draws a scene: the frame's and the SVG export's differ only in
// the marking of line widths.
struct SceneDrawing {
    const float* values;  // the scene's parameter values, in the order of its row
    float spinAngle;      // degrees about z, for the scene that spins
    int markLineWidths;   // 1 into the feedback buffer: every line width also passes through
    Construction construction;
    int32_t marked;       // the selected parameter while explore mode is on, else -1
};

// The explore panel's texts of a scene at its values.
struct SceneTexts {
    char equation[96];
    char meaning[6][96];  // at most 72 characters each
    int meaningCount;
};

struct SceneEntry {
    int key;                  // the virtual-key code that holds the scene
    const char* name;         // short, in English: the page's scene button
    const char* captions[2];  // rows 0 and 1 at column 6 in glyph set 1; null for none
    void (*draw)(const SceneDrawing& drawing);  // the calls into the current model-view frame
    const SceneParameter* parameters;
    int32_t parameterCount;
    int32_t spinParameter;    // the parameter of the frame's spin in degrees per second, or -1
    // The panel's texts at values (all MaxSceneParameters of them) with
    // parameter selected chosen; null for none.
    void (*describe)(const float* values, int32_t selected, SceneTexts& texts);
    // Trace mode's readout at values, from where the scene's first strip
    // stopped, into line (size bytes); null for none.
    void (*describeTrace)(const float* values, const TracedStrip& stopped, char* line, size_t size);
};

#define SCENE_COUNT_ROW(...) +1
constexpr int32_t SceneCount = 0 SCENE_ROWS(SCENE_COUNT_ROW);
#undef SCENE_COUNT_ROW
constexpr int32_t MaxSceneParameters = 25;
extern const SceneEntry SceneTable[SceneCount];

// Every scene's parameter values, in the order of its row.
struct SceneValueTable {
    float values[SceneCount][MaxSceneParameters];
};
// Each scene's start values: what the frame draws with explore mode off.
extern const SceneValueTable SceneStartValues;

// Keypad + stops at this scene: the one after it, the typed curve, is reached
// by its key or a link only.
constexpr int32_t LastSteppedScene = 12;

// The scene of the i-th key in the order in which the scene keys win over each
// other: 1 ... 12, then the gallery last.
constexpr int32_t SceneOfKeyRank(int rank) { return (rank + 1) % SceneCount; }
