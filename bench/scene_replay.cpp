// Replay of the recorded scene calls: one switch per call, the arguments read
// in order from the float array.
#include "scene_calls.h"

#include <GL/gl.h>

// The opcodes carry no lengths, so each case must advance arg by exactly the count given in
// SceneCallOp; one wrong step would shift the values of every later call. A Begin, a Vertex and an
// End, for instance, use 1 + 3 + 0 = 4 floats.
void ReplaySceneCalls(int scene) {
    const SceneCallRange& range = SceneCallRanges[scene];
    const unsigned char* op = SceneCallOps + range.firstOp;
    const unsigned char* const end = op + range.opCount;
    const float* arg = SceneCallArgs + range.firstArg;
    for (; op != end; op++) {
        switch (*op) {
        case SceneCallBegin:
            // The mode is kept as a float like the other arguments; primitive modes are small
            // whole numbers, which a float holds exactly.
            glBegin(GLenum(arg[0]));
            arg += 1;
            break;
        case SceneCallEnd:
            glEnd();
            break;
        case SceneCallVertex:
            glVertex3fv(arg);
            arg += 3;
            break;
        case SceneCallColor:
            glColor3f(arg[0], arg[1], arg[2]);
            arg += 3;
            break;
        case SceneCallLineWidth:
            glLineWidth(arg[0]);
            arg += 1;
            break;
        case SceneCallPushMatrix:
            glPushMatrix();
            break;
        case SceneCallPopMatrix:
            glPopMatrix();
            break;
        case SceneCallTranslate:
            glTranslatef(arg[0], arg[1], arg[2]);
            arg += 3;
            break;
        case SceneCallRotate:
            glRotatef(arg[0], arg[1], arg[2], arg[3]);
            arg += 4;
            break;
        }
    }
}
