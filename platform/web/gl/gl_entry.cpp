// The OpenGL 1.1 and GLU entry points the system code calls, by their own
// names. Each acts on the subset state of the current WebGL context and has
// no effect when there is none. The state draws are made under reaches WebGL
// with the batch; calls that must see what was drawn before them first draw
// the batch; calls that would change nothing reach neither the batch nor WebGL.
#include "gl_context.h"

#include <GL/gl.h>
#include <GL/glu.h>
#include <webgl/webgl1.h>

#include <cstdlib>
#include <cstring>

// Rows of glReadPixels start at multiples of this (GL_PACK_ALIGNMENT).
static int PackAlignment = 4;

extern "C" {

void glBegin(GLenum mode) {
    if (GsState* state = GlCurrentState()) GsBegin(state, int(mode));
}
void glEnd(void) {
    if (GsState* state = GlCurrentState()) GsEnd(state);
}
void glVertex2i(GLint x, GLint y) {
    if (GsState* state = GlCurrentState()) GsVertex3(state, float(x), float(y), 0.0f);
}
void glVertex3fv(const GLfloat* v) {
    if (GsState* state = GlCurrentState()) GsVertex3(state, v[0], v[1], v[2]);
}
void glColor3f(GLfloat r, GLfloat g, GLfloat b) {
    if (GsState* state = GlCurrentState()) GsColor(state, r, g, b);
}
void glTexCoord2f(GLfloat s, GLfloat t) {
    if (GsState* state = GlCurrentState()) GsTexCoord(state, s, t);
}
void glLineWidth(GLfloat width) {
    if (GsState* state = GlCurrentState()) GsLineWidth(state, width);
}
void glShadeModel(GLenum mode) {
    if (GsState* state = GlCurrentState()) GsShadeModel(state, int(mode));
}

void glMatrixMode(GLenum mode) {
    if (GsState* state = GlCurrentState()) GsMatrixMode(state, int(mode));
}
void glLoadIdentity(void) {
    if (GsState* state = GlCurrentState()) GsLoadIdentity(state);
}
void glPushMatrix(void) {
    if (GsState* state = GlCurrentState()) GsPushMatrix(state);
}
void glPopMatrix(void) {
    if (GsState* state = GlCurrentState()) GsPopMatrix(state);
}
void glTranslatef(GLfloat x, GLfloat y, GLfloat z) {
    if (GsState* state = GlCurrentState()) GsTranslate(state, x, y, z);
}
void glRotatef(GLfloat angle, GLfloat x, GLfloat y, GLfloat z) {
    if (GsState* state = GlCurrentState()) GsRotate(state, angle, x, y, z);
}
void glOrtho(GLdouble left, GLdouble right, GLdouble bottom, GLdouble top, GLdouble zNear,
             GLdouble zFar) {
    if (GsState* state = GlCurrentState()) GsOrtho(state, left, right, bottom, top, zNear, zFar);
}
void gluPerspective(GLdouble fovy, GLdouble aspect, GLdouble zNear, GLdouble zFar) {
    if (GsState* state = GlCurrentState()) GsPerspective(state, fovy, aspect, zNear, zFar);
}

GLuint glGenLists(GLsizei range) {
    GsState* state = GlCurrentState();
    return state ? GsGenLists(state, range) : 0;
}
void glNewList(GLuint list, GLenum mode) {
    // GL_COMPILE_AND_EXECUTE is not needed by the system and not emulated.
    GsState* state = GlCurrentState();
    if (state && mode == GL_COMPILE) GsNewList(state, list);
}
void glEndList(void) {
    if (GsState* state = GlCurrentState()) GsEndList(state);
}
void glDeleteLists(GLuint list, GLsizei range) {
    if (GsState* state = GlCurrentState()) GsDeleteLists(state, list, range);
}
void glListBase(GLuint base) {
    if (GsState* state = GlCurrentState()) GsListBase(state, base);
}
void glCallLists(GLsizei n, GLenum type, const GLvoid* lists) {
    if (GsState* state = GlCurrentState()) GsCallLists(state, n, int(type), lists);
}

// Enables, the blend function and the bound texture only change GL's
// current state: each draw takes the state it was made under to WebGL when
// the batch is drawn, so a change undone before the next draw costs nothing.
static void SetCapability(GLenum cap, int on) {
    GsState* state = GlCurrentState();
    if (!state) return;
    GsDrawState& now = state->drawState;
    int* flag = cap == GL_TEXTURE_2D ? &now.texturing
              : cap == GL_DEPTH_TEST ? &now.depthTest
              : cap == GL_BLEND      ? &now.blending
                                     : nullptr;
    if (flag) *flag = on;
}
void glEnable(GLenum cap) { SetCapability(cap, 1); }
void glDisable(GLenum cap) { SetCapability(cap, 0); }

void glBlendFunc(GLenum source, GLenum destination) {
    if (GsState* state = GlCurrentState())
        state->drawState.blendSource = source, state->drawState.blendDestination = destination;
}
void glClearColor(GLclampf r, GLclampf g, GLclampf b, GLclampf a) {
    GlContext* gl = GlCurrent();
    if (!gl) return;
    const float colour[4] = {r, g, b, a};
    if (std::memcmp(colour, gl->clearColour, sizeof colour) == 0) return;
    std::memcpy(gl->clearColour, colour, sizeof colour);
    emscripten_glClearColor(r, g, b, a);
}
void glClear(GLbitfield mask) {
    if (!GlCurrentState()) return;
    GlDrawBatch();
    emscripten_glClear(mask);
}
void glViewport(GLint x, GLint y, GLsizei width, GLsizei height) {
    GsState* state = GlCurrentState();
    if (!state) return;
    GlDrawBatch();
    GsViewport(state, x, y, width, height);
    emscripten_glViewport(x, y, width, height);
}

// Textures by names of the subset's own, so that a restored context can
// give each name a new WebGL object; only GL_TEXTURE_2D exists.
static GlTexture* BoundTexture(GlContext* gl) {
    return gl->boundTexture ? &gl->textures[gl->boundTexture - 1] : nullptr;
}
void glGenTextures(GLsizei n, GLuint* textures) {
    GlContext* gl = GlCurrent();
    if (!gl) return;
    for (GLsizei i = 0; i < n; i++) {
        GlTexture texture = {};
        emscripten_glGenTextures(1, &texture.webgl);
        gl->textures.push_back(static_cast<GlTexture&&>(texture));
        textures[i] = GLuint(gl->textures.size());
    }
}
void glBindTexture(GLenum target, GLuint texture) {
    GlContext* gl = GlCurrent();
    if (!gl || target != GL_TEXTURE_2D || texture > gl->textures.size()) return;
    gl->boundTexture = texture;
    gl->state.drawState.texture = texture ? gl->textures[texture - 1].webgl : 0;
}
// A texture's change comes after the draws made before it, which may show
// its old image.
void glTexParameteri(GLenum target, GLenum name, GLint value) {
    GlContext* gl = GlCurrent();
    GlTexture* texture = gl ? BoundTexture(gl) : nullptr;
    if (!texture || target != GL_TEXTURE_2D) return;
    GlDrawBatch();
    GlApplyTexture(gl);
    texture->parameters.push_back(int(name));
    texture->parameters.push_back(value);
    emscripten_glTexParameteri(target, name, value);
}
void glTexImage2D(GLenum target, GLint level, GLint internalFormat, GLsizei width, GLsizei height,
                  GLint border, GLenum format, GLenum type, const GLvoid* pixels) {
    GlContext* gl = GlCurrent();
    GlTexture* texture = gl ? BoundTexture(gl) : nullptr;
    if (!texture || target != GL_TEXTURE_2D) return;
    GlDrawBatch();
    GlApplyTexture(gl);
    // GL 1.1 takes a component count (3) as the internal format; WebGL wants
    // the format itself, and the texels are stored the same either way.
    (void)internalFormat;
    emscripten_glTexImage2D(target, level, GLint(format), width, height, border, format, type,
                            pixels);
    // Level 0 of bytes in rows without gaps is kept for a restore.
    const int channels = format == GL_RGBA ? 4 : format == GL_RGB ? 3
                       : format == GL_LUMINANCE_ALPHA ? 2 : 1;
    if (level != 0 || type != GL_UNSIGNED_BYTE || width < 0 || height < 0) return;
    const unsigned char* bytes = static_cast<const unsigned char*>(pixels);
    texture->width = width, texture->height = height;
    texture->format = format, texture->type = type;
    if (bytes)
        texture->pixels.assign(bytes, bytes + size_t(width) * size_t(height) * size_t(channels));
    else
        texture->pixels.clear();
}

void glFeedbackBuffer(GLsizei size, GLenum type, GLfloat* buffer) {
    if (GsState* state = GlCurrentState()) GsFeedbackBuffer(state, size, int(type), buffer);
}
GLint glRenderMode(GLenum mode) {
    GsState* state = GlCurrentState();
    if (!state) return 0;
    GlDrawBatch();
    return GsRenderMode(state, int(mode));
}
void glPassThrough(GLfloat token) {
    if (GsState* state = GlCurrentState()) GsPassThrough(state, token);
}

// The state the system reads back: the current colour, the line width, the viewport.
void glGetFloatv(GLenum name, GLfloat* values) {
    GsState* state = GlCurrentState();
    if (!state) return;
    if (name == GL_CURRENT_COLOR) std::memcpy(values, state->color, sizeof state->color);
    if (name == GL_LINE_WIDTH) values[0] = state->lineWidth;
}
void glGetIntegerv(GLenum name, GLint* values) {
    GsState* state = GlCurrentState();
    if (state && name == GL_VIEWPORT) std::memcpy(values, state->viewport, sizeof state->viewport);
}
void glPixelStorei(GLenum name, GLint value) {
    if (name == GL_PACK_ALIGNMENT && (value == 1 || value == 2 || value == 4 || value == 8))
        PackAlignment = value;
}
// WebGL reads RGBA only: read that, then keep the channels asked for (GL_RGB).
void glReadPixels(GLint x, GLint y, GLsizei width, GLsizei height, GLenum format, GLenum type,
                  GLvoid* pixels) {
    if (!GlCurrentState() || width <= 0 || height <= 0 || type != GL_UNSIGNED_BYTE) return;
    if (format != GL_RGB && format != GL_RGBA) return;
    GlDrawBatch();
    const size_t count = size_t(width) * size_t(height);
    unsigned char* rgba = static_cast<unsigned char*>(std::malloc(count * 4));
    if (!rgba) return;
    emscripten_glReadPixels(x, y, width, height, GL_RGBA, GL_UNSIGNED_BYTE, rgba);
    const size_t channels = format == GL_RGB ? 3 : 4;
    const size_t row = (size_t(width) * channels + size_t(PackAlignment) - 1) /
                       size_t(PackAlignment) * size_t(PackAlignment);
    unsigned char* out = static_cast<unsigned char*>(pixels);
    for (GLsizei r = 0; r < height; r++)
        for (GLsizei c = 0; c < width; c++)
            std::memcpy(out + size_t(r) * row + size_t(c) * channels,
                        rgba + (size_t(r) * size_t(width) + size_t(c)) * 4, channels);
    std::free(rgba);
}

}  // extern "C"
