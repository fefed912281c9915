// The WebGL side of the subset: one shader pair and one stream buffer per
// context, and the drawing of a batch of clip-space vertices. The colour is
// modulated by the texel when texturing is on (GL's default environment).
#include "gl_context.h"
#include "gl_subset.h"

#include <emscripten/html5.h>
#include <webgl/webgl1.h>

#include <cstddef>
#include <map>

struct WebglContext {
    GsState state;
    GLuint program;
    GLuint buffer;
    GLint texturingUniform;
};

static std::map<int, WebglContext*> Contexts;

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

int GlSubsetAttach(int context) {
    if (!context || emscripten_webgl_get_current_context() != context) return 0;
    GLuint program = LinkProgram();
    if (!program) return 0;
    WebglContext* gl = new WebglContext{};
    int width = 0, height = 0;
    emscripten_webgl_get_drawing_buffer_size(context, &width, &height);
    GsReset(&gl->state, width, height);
    gl->program = program;
    emscripten_glUseProgram(program);
    emscripten_glUniform1i(emscripten_glGetUniformLocation(program, "image"), 0);
    gl->texturingUniform = emscripten_glGetUniformLocation(program, "texturing");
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
    delete Contexts[context];
    Contexts[context] = gl;
    return 1;
}

void GlSubsetDetach(int context) {
    auto found = Contexts.find(context);
    if (found == Contexts.end()) return;
    WebglContext* gl = found->second;
    // The context is still alive, though maybe not current: its objects go with it anyway.
    if (emscripten_webgl_get_current_context() == context) {
        emscripten_glDeleteBuffers(1, &gl->buffer);
        emscripten_glDeleteProgram(gl->program);
    }
    delete gl;
    Contexts.erase(found);
}

static WebglContext* CurrentContext() {
    auto found = Contexts.find(emscripten_webgl_get_current_context());
    return found == Contexts.end() ? nullptr : found->second;
}

GsState* GlCurrentState() {
    WebglContext* gl = CurrentContext();
    return gl ? &gl->state : nullptr;
}

void GlDrawBatch() {
    WebglContext* gl = CurrentContext();
    if (!gl || gl->state.draws.empty()) return;
    GsState* state = &gl->state;
    emscripten_glBindBuffer(GL_ARRAY_BUFFER, gl->buffer);
    emscripten_glBufferData(GL_ARRAY_BUFFER, GLsizeiptr(state->batch.size() * sizeof(GsVertex)),
                            state->batch.data(), GL_STREAM_DRAW);
    emscripten_glUniform1i(gl->texturingUniform, state->texturing);
    for (const GsDraw& draw : state->draws)
        emscripten_glDrawArrays(draw.kind == GS_DRAW_LINES ? GL_LINES : GL_TRIANGLES, draw.first,
                                draw.count);
    GsClearBatch(state);
}

void GlSubsetFlush() { GlDrawBatch(); }
