// The WebGL side of the subset: one shader pair and one stream buffer per
// context, bound once, and the drawing of a batch of clip-space vertices:
// one buffer upload and one draw per run of lines or triangles. The colour is
// modulated by the texel when texturing is on (GL's default environment).
#include "gl_context.h"
#include "gl_subset.h"

#include <emscripten/html5.h>
#include <webgl/webgl1.h>

#include <cstddef>

// A page has a context or two: a list, searched by handle.
static GsArray<GlContext*> Contexts;
// Looked up once per make-current, not once per GL call.
static GlContext* Current;

static GlContext** Find(int context) {
    for (GlContext*& gl : Contexts)
        if (gl->handle == context) return &gl;
    return nullptr;
}

static const char* VertexShader =
    "attribute vec4 position;\n"
    "attribute vec4 colour;\n"
    "attribute vec2 texCoord;\n"
    "varying vec4 fragmentColour;\n"
    "varying vec2 fragmentTexCoord;\n"
    "void main() {\n"
    "    gl_Position = position;\n"
    "    fragmentColour = colour;\n"
    "    fragmentTexCoord = texCoord;\n"
    "}\n";

static const char* FragmentShader =
    "precision mediump float;\n"
    "uniform sampler2D image;\n"
    "uniform bool texturing;\n"
    "varying vec4 fragmentColour;\n"
    "varying vec2 fragmentTexCoord;\n"
    "void main() {\n"
    "    gl_FragColor = texturing ? fragmentColour * texture2D(image, fragmentTexCoord)\n"
    "                             : fragmentColour;\n"
    "}\n";

enum { POSITION = 0, COLOUR = 1, TEXCOORD = 2 };

static GLuint CompileShader(GLenum type, const char* source) {
    GLuint shader = emscripten_glCreateShader(type);
    emscripten_glShaderSource(shader, 1, &source, nullptr);
    emscripten_glCompileShader(shader);
    GLint compiled = 0;
    emscripten_glGetShaderiv(shader, GL_COMPILE_STATUS, &compiled);
    if (!compiled) {
        emscripten_glDeleteShader(shader);
        return 0;
    }
    return shader;
}

static GLuint LinkProgram() {
    GLuint vertex = CompileShader(GL_VERTEX_SHADER, VertexShader);
    GLuint fragment = CompileShader(GL_FRAGMENT_SHADER, FragmentShader);
    GLuint program = 0;
    if (vertex && fragment) {
        program = emscripten_glCreateProgram();
        emscripten_glAttachShader(program, vertex);
        emscripten_glAttachShader(program, fragment);
        emscripten_glBindAttribLocation(program, POSITION, "position");
        emscripten_glBindAttribLocation(program, COLOUR, "colour");
        emscripten_glBindAttribLocation(program, TEXCOORD, "texCoord");
        emscripten_glLinkProgram(program);
        GLint linked = 0;
        emscripten_glGetProgramiv(program, GL_LINK_STATUS, &linked);
        if (!linked) {
            emscripten_glDeleteProgram(program);
            program = 0;
        }
    }
    if (vertex) emscripten_glDeleteShader(vertex);
    if (fragment) emscripten_glDeleteShader(fragment);
    return program;
}

// The program, the stream buffer and its attributes, the sampler and the
// unpack alignment: what a new or restored context needs before it draws.
static int SetUpPipeline(GlContext* gl) {
    GLuint program = LinkProgram();
    if (!program) return 0;
    gl->program = program;
    emscripten_glUseProgram(program);
    emscripten_glUniform1i(emscripten_glGetUniformLocation(program, "image"), 0);
    gl->texturingUniform = emscripten_glGetUniformLocation(program, "texturing");
    // A new context's state, as WebGL gives it; the uniform is set at the first draw.
    gl->applied = GsDrawState{};
    gl->applied.texturing = -1;
    gl->applied.blendSource = GL_ONE, gl->applied.blendDestination = GL_ZERO;
    emscripten_glGenBuffers(1, &gl->buffer);
    emscripten_glBindBuffer(GL_ARRAY_BUFFER, gl->buffer);
    const GLsizei stride = sizeof(GsVertex);
    emscripten_glVertexAttribPointer(POSITION, 4, GL_FLOAT, GL_FALSE, stride,
                                     reinterpret_cast<void*>(offsetof(GsVertex, x)));
    emscripten_glVertexAttribPointer(COLOUR, 4, GL_FLOAT, GL_FALSE, stride,
                                     reinterpret_cast<void*>(offsetof(GsVertex, r)));
    emscripten_glVertexAttribPointer(TEXCOORD, 2, GL_FLOAT, GL_FALSE, stride,
                                     reinterpret_cast<void*>(offsetof(GsVertex, s)));
    emscripten_glEnableVertexAttribArray(POSITION);
    emscripten_glEnableVertexAttribArray(COLOUR);
    emscripten_glEnableVertexAttribArray(TEXCOORD);
    // Image rows come without gap bytes (RgbImage); WebGL's default expects
    // rows padded to 4 bytes.
    emscripten_glPixelStorei(GL_UNPACK_ALIGNMENT, 1);
    return 1;
}

int GlSubsetAttach(int context) {
    if (!context || emscripten_webgl_get_current_context() != context) return 0;
    GlContext* gl = new GlContext{};
    gl->handle = context;
    if (!SetUpPipeline(gl)) {
        delete gl;
        return 0;
    }
    int width = 0, height = 0;
    emscripten_webgl_get_drawing_buffer_size(context, &width, &height);
    GsReset(&gl->state, width, height);
    if (GlContext** old = Find(context)) {
        delete *old;
        *old = gl;
    } else {
        Contexts.push_back(gl);
    }
    Current = gl;
    return 1;
}

int GlSubsetMakeCurrent(int context) {
    if (emscripten_webgl_make_context_current(context) != EMSCRIPTEN_RESULT_SUCCESS) return 0;
    GlContext** found = Find(context);
    Current = found ? *found : nullptr;
    return 1;
}

void GlSubsetDetach(int context) {
    GlContext** found = Find(context);
    if (!found) return;
    GlContext* gl = *found;
    // The context is still alive, though maybe not current: its objects go with it anyway.
    if (emscripten_webgl_get_current_context() == context) {
        emscripten_glDeleteBuffers(1, &gl->buffer);
        emscripten_glDeleteProgram(gl->program);
        for (GlTexture& texture : gl->textures) emscripten_glDeleteTextures(1, &texture.webgl);
    }
    if (Current == gl) Current = nullptr;
    delete gl;
    Contexts.erase(Contexts.begin() + (found - Contexts.data()));
}

GlContext* GlCurrent() { return Current; }

int GlSubsetRestore(int context) {
    GlContext** found = Find(context);
    if (!found || emscripten_webgl_get_current_context() != context) return 0;
    GlContext* gl = *found;
    // The lost objects are gone; their names only need freeing.
    emscripten_glDeleteBuffers(1, &gl->buffer);
    emscripten_glDeleteProgram(gl->program);
    if (!SetUpPipeline(gl)) return 0;
    for (GlTexture& texture : gl->textures) {
        emscripten_glDeleteTextures(1, &texture.webgl);
        emscripten_glGenTextures(1, &texture.webgl);
        emscripten_glBindTexture(GL_TEXTURE_2D, texture.webgl);
        for (size_t i = 0; i + 1 < texture.parameters.size(); i += 2)
            emscripten_glTexParameteri(GL_TEXTURE_2D, GLenum(texture.parameters[i]),
                                       texture.parameters[i + 1]);
        if (!texture.pixels.empty())
            emscripten_glTexImage2D(GL_TEXTURE_2D, 0, GLint(texture.format), texture.width,
                                    texture.height, 0, texture.format, texture.type,
                                    texture.pixels.data());
    }
    GsState& state = gl->state;
    // The texture names now stand for new WebGL objects; the enables and the
    // blend function come back with the next draw.
    state.drawState.texture = gl->boundTexture ? gl->textures[gl->boundTexture - 1].webgl : 0;
    gl->applied.texture = gl->textures.empty() ? 0 : gl->textures.back().webgl;
    emscripten_glClearColor(gl->clearColour[0], gl->clearColour[1], gl->clearColour[2],
                            gl->clearColour[3]);
    emscripten_glViewport(state.viewport[0], state.viewport[1], state.viewport[2],
                          state.viewport[3]);
    // What was batched while the context was lost went nowhere.
    GsClearBatch(&state);
    return 1;
}

void GlApplyTexture(GlContext* gl) {
    const unsigned texture = gl->state.drawState.texture;
    if (gl->applied.texture == texture) return;
    emscripten_glBindTexture(GL_TEXTURE_2D, texture);
    gl->applied.texture = texture;
}

static void SetEnabled(GLenum cap, int on) {
    if (on)
        emscripten_glEnable(cap);
    else
        emscripten_glDisable(cap);
}

// Brings WebGL to the state a draw was made under, with the calls that change something.
static void Apply(GlContext* gl, const GsDrawState& want) {
    GsDrawState& have = gl->applied;
    if (have.texturing != want.texturing) {
        // Texturing is the shader's uniform; WebGL has no such capability.
        emscripten_glUniform1i(gl->texturingUniform, want.texturing);
        have.texturing = want.texturing;
    }
    if (have.depthTest != want.depthTest) SetEnabled(GL_DEPTH_TEST, have.depthTest = want.depthTest);
    if (have.blending != want.blending) SetEnabled(GL_BLEND, have.blending = want.blending);
    if (have.blendSource != want.blendSource || have.blendDestination != want.blendDestination) {
        emscripten_glBlendFunc(want.blendSource, want.blendDestination);
        have.blendSource = want.blendSource, have.blendDestination = want.blendDestination;
    }
    if (want.texturing && have.texture != want.texture) {
        emscripten_glBindTexture(GL_TEXTURE_2D, want.texture);
        have.texture = want.texture;
    }
}

void GlDrawBatch() {
    GlContext* gl = Current;
    if (!gl || gl->state.draws.empty()) return;
    GsState* state = &gl->state;
    emscripten_glBufferData(GL_ARRAY_BUFFER, GLsizeiptr(state->batch.size() * sizeof(GsVertex)),
                            state->batch.data(), GL_STREAM_DRAW);
    for (const GsDraw& draw : state->draws) {
        Apply(gl, draw.under);
        emscripten_glDrawArrays(draw.kind == GS_DRAW_LINES ? GL_LINES : GL_TRIANGLES, draw.first,
                                draw.count);
    }
    GsClearBatch(state);
}

void GlSubsetFlush() { GlDrawBatch(); }
