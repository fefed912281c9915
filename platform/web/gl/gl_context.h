// Between the GL entry points and the WebGL drawing: the subset state of the
// current WebGL context, with the WebGL state the subset keeps a copy of so
// that it can skip calls that change nothing and rebuild every object after
// the context was lost and restored.
#pragma once

#include "gs_state.h"

#include <vector>

// A texture the system made, by the name the subset gave it: its WebGL
// object, its parameters and its level-0 image as it was last given.
struct GlTexture {
    unsigned webgl;
    std::vector<int> parameters;  // name, value pairs in the order they were set
    int width, height;
    unsigned format, type;
    std::vector<unsigned char> pixels;
};

struct GlContext {
    GsState state;
    int handle;
    unsigned program, buffer;
    int texturingUniform;
    int texturingSet;  // the value the uniform holds, -1 before the first draw
    std::vector<GlTexture> textures;  // name i + 1 is textures[i]
    unsigned boundTexture;            // a subset name, 0 for none
    unsigned blendSource, blendDestination;
    float clearColour[4];
};

// The current WebGL context's subset state; nullptr when no context is
// current or the current one was never attached.
GlContext* GlCurrent();
inline GsState* GlCurrentState() {
    GlContext* gl = GlCurrent();
    return gl ? &gl->state : nullptr;
}
// Draws the batch of the current context's state with WebGL and empties it.
// Called before any WebGL state the batch was made under changes.
void GlDrawBatch();
