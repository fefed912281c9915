// Recording implementation of the GL and GLU calls the system makes.
// Each entry point appends one GlCall; glGenLists and glGenTextures hand out
// names the test chose.
#include "gl_recorder.h"

#include "support_scope.h"

#include <GL/gl.h>
#include <GL/glu.h>

#include <cstdio>
#include <cstring>
#include <initializer_list>

// Replaces the drawing library with functions that draw nothing and append their name and
// arguments to GlLog through Record. Tests clear the log, run the drawing code, then compare
// entries directly or as text. The two name counters are separate from the log, so GlLogClear does
// not reset them.
std::vector<GlCall> GlLog;

static unsigned nextListBase = 1000;
// Unlike the list base, this does not advance: each glGenTextures call starts from the same name
// until the test sets another.
static unsigned nextTexture = 7;

void GlLogClear() { GlLog.clear(); }
void GlSetNextListBase(unsigned base) { nextListBase = base; }
void GlSetNextTexture(unsigned name) { nextTexture = name; }

// Every entry point records through here; the log's own allocations happen
// inside the support scope.
static void Record(const char* name, std::initializer_list<double> args,
                   const unsigned char* data = nullptr, size_t size = 0) {
    const SupportScope inside;
    // Pointed-to bytes are copied, so the caller may free or reuse its buffer after the call. The
    // defaults, null and 0, form an empty range.
    GlLog.push_back(GlCall{name, std::vector<double>(args),
                           std::vector<unsigned char>(data, data + size)});
}

std::string GlCallText(const GlCall& call) {
    std::string text = call.name + "(";
    for (size_t i = 0; i < call.args.size(); i++) {
        char number[40];
        // Seventeen significant digits tell any two doubles apart, so different arguments never
        // print alike: 0.1f gives 0.10000000149011612. The bytes in data are not part of the text.
        std::snprintf(number, sizeof number, "%.17g", call.args[i]);
        if (i) text += ", ";
        text += number;
    }
    return text + ")";
}

std::string GlLogText(size_t from, size_t to) {
    std::string text;
    // Both bounds are held to the log's size, so the default end means everything and a start past
    // the end gives an empty string.
    for (size_t i = from; i < GlLog.size() && i < to; i++) text += GlCallText(GlLog[i]) + "\n";
    return text;
}

std::vector<GlCall> GlCallsNamed(const std::string& name) {
    // Returns copies, which stay valid when the log is cleared or grows.
    std::vector<GlCall> calls;
    for (const GlCall& call : GlLog)
        if (call.name == name) calls.push_back(call);
    return calls;
}

extern "C" {

// Integer arguments need the explicit cast because braces reject a narrowing conversion; a double
// holds any 32-bit integer exactly. Floats widen without one.
void glBegin(GLenum mode) { Record("glBegin", {double(mode)}); }
void glEnd(void) { Record("glEnd", {}); }
// Reads exactly three floats and logs the values, not the pointer, under its own name, so it stays
// distinct from glVertex3f.
void glVertex3fv(const GLfloat* v) { Record("glVertex3fv", {v[0], v[1], v[2]}); }
void glVertex3f(GLfloat x, GLfloat y, GLfloat z) { Record("glVertex3f", {x, y, z}); }
void glVertex2i(GLint x, GLint y) { Record("glVertex2i", {double(x), double(y)}); }
void glTexCoord2f(GLfloat s, GLfloat t) { Record("glTexCoord2f", {s, t}); }
void glColor3f(GLfloat r, GLfloat g, GLfloat b) { Record("glColor3f", {r, g, b}); }
void glLineWidth(GLfloat width) { Record("glLineWidth", {width}); }
void glPushMatrix(void) { Record("glPushMatrix", {}); }
void glPopMatrix(void) { Record("glPopMatrix", {}); }
void glTranslatef(GLfloat x, GLfloat y, GLfloat z) { Record("glTranslatef", {x, y, z}); }
void glRotatef(GLfloat a, GLfloat x, GLfloat y, GLfloat z) { Record("glRotatef", {a, x, y, z}); }
void glLoadIdentity(void) { Record("glLoadIdentity", {}); }
void glMatrixMode(GLenum mode) { Record("glMatrixMode", {double(mode)}); }
void glViewport(GLint x, GLint y, GLsizei w, GLsizei h) {
    Record("glViewport", {double(x), double(y), double(w), double(h)});
}
void glClear(GLbitfield mask) { Record("glClear", {double(mask)}); }
void glClearColor(GLclampf r, GLclampf g, GLclampf b, GLclampf a) {
    Record("glClearColor", {r, g, b, a});
}
void glShadeModel(GLenum mode) { Record("glShadeModel", {double(mode)}); }
void glEnable(GLenum cap) { Record("glEnable", {double(cap)}); }
void glDisable(GLenum cap) { Record("glDisable", {double(cap)}); }
void glBlendFunc(GLenum s, GLenum d) { Record("glBlendFunc", {double(s), double(d)}); }
void glBindTexture(GLenum target, GLuint name) {
    Record("glBindTexture", {double(target), double(name)});
}
void glGenTextures(GLsizei n, GLuint* names) {
    // Names are consecutive: with 7 set, a request for two yields 7 and 8. The log entry holds
    // only the count; the names show up in later glBindTexture entries.
    for (GLsizei i = 0; i < n; i++) names[i] = nextTexture + unsigned(i);
    Record("glGenTextures", {double(n)});
}
void glTexParameteri(GLenum target, GLenum name, GLint value) {
    Record("glTexParameteri", {double(target), double(name), double(value)});
}
void glTexImage2D(GLenum target, GLint level, GLint internal, GLsizei w, GLsizei h, GLint border,
                  GLenum format, GLenum type, const GLvoid* pixels) {
    size_t size = 0;
    // Only RGB bytes are captured, counted at three per pixel without row padding: 64 x 64 gives
    // 12288 bytes. For other formats or a null pointer just the arguments are logged.
    if (pixels && format == GL_RGB && type == GL_UNSIGNED_BYTE && w > 0 && h > 0)
        size = size_t(w) * size_t(h) * 3;
    Record("glTexImage2D", {double(target), double(level), double(internal), double(w), double(h),
                            double(border), double(format), double(type)},
           static_cast<const unsigned char*>(pixels), size);
}
GLuint glGenLists(GLsizei range) {
    Record("glGenLists", {double(range)});
    GLuint base = nextListBase;
    // Reserves the whole range, so successive blocks do not overlap: a base of 1000 and a range of
    // 256 make the next base 1256.
    nextListBase += unsigned(range);
    return base;
}
// No list is really compiled: calls made before glEndList are logged as they happen, and
// glCallLists does not replay them.
void glNewList(GLuint list, GLenum mode) { Record("glNewList", {double(list), double(mode)}); }
void glEndList(void) { Record("glEndList", {}); }
void glListBase(GLuint base) { Record("glListBase", {double(base)}); }
void glCallLists(GLsizei n, GLenum type, const GLvoid* lists) {
    size_t size = 0;
    // With these two types each list index is one byte, so n is also the byte count; a
    // five-character string logs five bytes. Other types are logged without data.
    if (lists && n > 0 && (type == GL_BYTE || type == GL_UNSIGNED_BYTE)) size = size_t(n);
    Record("glCallLists", {double(n), double(type)}, static_cast<const unsigned char*>(lists),
           size);
}
void glDeleteLists(GLuint list, GLsizei range) {
    Record("glDeleteLists", {double(list), double(range)});
}
void glOrtho(GLdouble l, GLdouble r, GLdouble b, GLdouble t, GLdouble n, GLdouble f) {
    Record("glOrtho", {l, r, b, t, n, f});
}
// Logged as a single call, with no matrix calls following from it.
void gluPerspective(GLdouble fovy, GLdouble aspect, GLdouble zNear, GLdouble zFar) {
    Record("gluPerspective", {fovy, aspect, zNear, zFar});
}

}  // extern "C"
