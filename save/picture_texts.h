// What a saved picture says about itself, built once from the record of its
// frame and handed to each writer: in explore mode the title, the scene's
// number, the typed curve's equation and every parameter's value; in trace mode where the trace is.
#pragma once

#include "frame/explore.h"
#include "equation/equation.h"
#include "frame/frame_state.h"
#include "save/save_png.h"

struct PictureTexts {
    ExploreSummary summary;
    int summarised;
    char trace[96];  // "" without a trace to tell
    // The PNG's tEXt chunks: Title, Scene, Equation, each parameter as its name, Trace.
    PngText chunks[4 + MaxSceneParameters];
    int chunkCount;
    // The SVG's <title> and <desc>, each null when there is nothing to say.
    const char* title;
    const char* description;
    char describing[MaxSceneParameters * 48 + EquationMaxText + 180];
};

// The texts of record's frame into texts, with trace the trace's line (null
// for none). The texts point into texts itself: it is not to be copied.
void BuildPictureTexts(const FrameRecord& record, const char* trace, PictureTexts& texts);
