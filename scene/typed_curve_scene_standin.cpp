// Stand-in for the typed curve's scene until the real one lands: a text that
// begins with "y =", "r =" or "x =" is accepted (and drawn as a circle of
// radius 1, 2 or 1.5, so that a test can tell them apart); any other is
// refused at column 1.
#include "curves/circle_ellipse.h"
#include "equation/equation_examples.h"
#include "scene/scene_table.h"
#include "scene/typed_curve_scene.h"

#include <cstdio>
#include <cstring>

namespace {

Equation Accepted;
bool Started;

float RadiusOf(const char* text) {
    if (std::strncmp(text, "y =", 3) == 0) return 1.0f;
    if (std::strncmp(text, "r =", 3) == 0) return 2.0f;
    return 1.5f;
}

}  // namespace

int AcceptTypedCurve(const char* text, const float*, EquationError& error) {
    if (std::strncmp(text, "y =", 3) != 0 && std::strncmp(text, "r =", 3) != 0 && std::strncmp(text, "x =", 3) != 0) {
        error.column = 1;
        std::snprintf(error.message, sizeof error.message, "stand-in: begin with y =, r = or x =");
        return 0;
    }
    std::snprintf(Accepted.text, sizeof Accepted.text, "%s", text);
    Started = true;
    return 1;
}

const Equation& TypedCurve() {
    if (!Started) std::snprintf(Accepted.text, sizeof Accepted.text, "%s", EquationExamples[0].text);
    return Accepted;
}

void DrawTypedCurveStandin(const SceneDrawing&) { DrawCircle(RadiusOf(TypedCurve().text), 60); }
