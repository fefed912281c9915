// Between the GL entry points and the WebGL drawing: the subset state of the
// current WebGL context, with the WebGL state the subset keeps a copy of so
// that it can skip calls that change nothing and rebuild every object after
// the context was lost and restored.
#pragma once

#include "gs_state.h"


// A texture the system made, by the name the subset gave it: its WebGL
// object, its parameters and its level-0 image as it was last given.
struct GlTexture {
    unsigned webgl;
    GsArray<int> parameters;  // name, value pairs in the order they were set
    int width, height;
    unsigned format, type;
    GsArray<unsigned char> pixels;
};

struct GlContext {
    GsState state;
    int handle;
    unsigned program, buffer;
    int texturingUniform;
    // What WebGL is set to now (texturing: the uniform, -1 before the first
    // draw). Draws bring it to their own state when they are issued; GL's
    // current state is state.drawState.
    GsDrawState applied;
    GsArray<GlTexture> textures;  // name i + 1 is textures[i]
    unsigned boundTexture;            // a subset name, 0 for none
    float clearColour[4];
};

// The current WebGL context's subset state; nullptr when no context is
// current or the current one was never attached.
GlContext* GlCurrent();
inline GsState* GlCurrentState() {
    GlContext* gl = GlCurrent();
    return gl ? &gl->state : nullptr;
}
// Draws the batch of the current context's state with WebGL and empties it:
// one upload, then each draw under its own state. Called before anything
// that must see the drawing (clear, read back, a texture's change, the swap).
void GlDrawBatch();
// Binds the GL-bound texture in WebGL, for a call that acts on it.
void GlApplyTexture(GlContext* gl);
