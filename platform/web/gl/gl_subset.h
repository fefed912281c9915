// The OpenGL 1.1 subset over WebGL, as the web backend sees it: one set of
// subset state per WebGL context, made and dropped with the context.
#pragma once

// Sets up the subset's state (shaders, buffers, matrix stacks, lists, textures)
// for the WebGL context the backend has just created and made current; 1 on success.
int GlSubsetAttach(int context);   // an EMSCRIPTEN_WEBGL_CONTEXT_HANDLE
// Makes the context current (0: none) for WebGL and the subset; 1 on success.
int GlSubsetMakeCurrent(int context);
// Drops the state of a context the backend is about to delete.
void GlSubsetDetach(int context);
// Draws whatever is still batched; the backend calls it before a frame is presented.
void GlSubsetFlush();
// Makes every WebGL object and setting of a restored context again (program,
// buffer, textures with their images, enables, blending, clear colour,
// viewport), so that it draws what it drew before the loss; 1 on success.
int GlSubsetRestore(int context);
