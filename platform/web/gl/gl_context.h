// Between the GL entry points and the WebGL drawing: which subset state the
// current WebGL context has, and drawing its batch.
#pragma once

#include "gs_state.h"

// The subset state of the current WebGL context; nullptr when no context is
// current or the current one was never attached.
GsState* GlCurrentState();
// Draws the batch of the current context's state with WebGL and empties it.
// Called before any WebGL state the batch was made under changes.
void GlDrawBatch();
