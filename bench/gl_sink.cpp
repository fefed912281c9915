// A GL that only consumes: every value the generators pass is written to a
// volatile sink, so the compiler keeps the work that produced it, and no
// drawing cost is added.
#include "gl_sink.h"

#include <GL/gl.h>

uint64_t GlSinkVertices;

static volatile float SinkFloat;
static volatile GLenum SinkEnum;

extern "C" {

void glBegin(GLenum mode) { SinkEnum = mode; }
void glEnd(void) { SinkEnum = 0; }
void glVertex3fv(const GLfloat* v) {
    SinkFloat = v[0];
    SinkFloat = v[1];
    SinkFloat = v[2];
    GlSinkVertices++;
}
void glColor3f(GLfloat r, GLfloat g, GLfloat b) {
    SinkFloat = r;
    SinkFloat = g;
    SinkFloat = b;
}
void glPushMatrix(void) { SinkEnum = 1; }
void glPopMatrix(void) { SinkEnum = 2; }
void glTranslatef(GLfloat x, GLfloat y, GLfloat z) {
    SinkFloat = x;
    SinkFloat = y;
    SinkFloat = z;
}

}  // extern "C"
