// The table of scenes: for each scene its key, its caption rows and its
// drawing. Everything that loops over the scenes (selection, captions, the
// benchmarks, the tests) takes the count and the rows from here, so a new
// scene is one row and its generator calls.
#pragma once

#include <cstdint>

// How one pass draws a scene: the frame's and the SVG export's differ only here.
struct SceneDrawing {
    float spinAngle;     // degrees about z, for the scene that spins
    int markLineWidths;  // 1 into the feedback buffer: every line width also passes through
};

struct SceneEntry {
    int key;                  // the virtual-key code that holds the scene
    const char* captions[2];  // rows 0 and 1 at column 6 in glyph set 1; null for none
    void (*draw)(const SceneDrawing& drawing);  // the calls into the current model-view frame
    float spinRate;           // degrees per second the frame turns it by; 0 for none
};

constexpr int32_t SceneCount = 13;
extern const SceneEntry SceneTable[SceneCount];

// The scene of the i-th key in the order in which the scene keys win over each
// other: 1 ... 12, then the gallery last.
constexpr int32_t SceneOfKeyRank(int rank) { return (rank + 1) % SceneCount; }
