// Scene 13's state, its drawing and its panel texts. The equation and its
// letters' values live together: a letter's value is born with the equation
// that brings it into use and kept while the next equations use it.
#include "scene/typed_curve_scene.h"

#include "curves/curve_common.h"
#include "curves/typed_curve.h"
#include "decimal/decimal.h"
#include "equation/equation_examples.h"
#include "scene/explore_texts.h"
#include "scene/scene_draws.h"
#include "scene/scene_parameters.h"
#include "scene/typed_curve_figures_texts.h"
#include "scene/typed_curve_stray.h"

#include <GL/gl.h>

#include <cstdio>
#include <cstring>

static_assert(int(TypedCurveSegments) == int(EquationLetters), "the counts follow the letters");

namespace {

struct TypedCurveState {
    unsigned char started;  // 0: the first example is taken when first asked for
    Equation equation;
    float values[TypedCurveParameterCount];
    float start[TypedCurveParameterCount];
    unsigned char refused;
    TypedCurveRefusal refusal;
};
TypedCurveState State;
Equation Compiled;  // scratch, off the page's small stack

// letters: each letter's value where it comes into use; shared: whether the
// letters of the equation before keep theirs.
int Take(const char* text, const float* letters, bool shared, EquationError& error) {
    if (!CompileEquation(text, Compiled, error)) return 0;
    const uint32_t kept = shared && State.started ? State.equation.letters : 0;
    if (!State.started)
        for (int i = 0; i < TypedCurveParameterCount; i++)
            State.start[i] = State.values[i] = SceneStartValues.values[TypedCurveScene][i];
    State.equation = Compiled;
    for (int i = 0; i < EquationLetters; i++)
        if ((State.equation.letters >> i & 1) && !(kept >> i & 1))
            State.start[i] = State.values[i] = letters ? letters[i] : 1.0f;
    State.started = 1;
    return 1;
}

TypedCurveState& Started() {
    if (!State.started) {
        EquationError error;
        Take(EquationExamples[0].text, EquationExamples[0].letters, false, error);
    }
    return State;
}

}  // namespace

// An equation taken drops a link's refusal: the line has moved on.
int AcceptTypedCurve(const char* text, const float* exampleLetters, EquationError& error) {
    Started();
    if (!Take(text, exampleLetters, true, error)) return 0;
    State.refused = 0;
    return 1;
}

int OpenTypedCurve(const char* text, const float* letters, EquationError& error) {
    if (!Take(text, letters, false, error)) return 0;
    State.refused = 0;
    return 1;
}

const Equation& TypedCurve() { return Started().equation; }
float* TypedCurveValues() { return Started().values; }
const float* TypedCurveStartValues() { return Started().start; }

void RestoreTypedCurveValues() {
    TypedCurveState& state = Started();
    std::memcpy(state.values, state.start, sizeof state.values);
}

uint32_t TypedCurveParametersInUse() {
    const Equation& equation = TypedCurve();
    return equation.letters | 1u << (equation.form == ImplicitForm ? TypedCurveCells : TypedCurveSegments);
}

void RefuseTypedCurve(const char* text, const EquationError& error) {
    State.refused = 1;
    std::snprintf(State.refusal.text, sizeof State.refusal.text, "%s", text);
    State.refusal.error = error;
}

int TakeTypedCurveRefusal(TypedCurveRefusal& refusal) {
    if (!State.refused) return 0;
    refusal = State.refusal;
    State.refused = 0;
    return 1;
}

void ResetTypedCurve() { State = TypedCurveState{}; }

// The axes in blue as the construction, over the implicit form's start
// range, which the start view shows whole.
void DrawTypedCurveScene(const SceneDrawing& drawing) {
    if (drawing.construction != ConstructionOff) {
        ConstructionColour();
        const float ends[4][3] = {{-4.0f, 0.0f, 0.0f}, {4.0f, 0.0f, 0.0f}, {0.0f, -3.0f, 0.0f}, {0.0f, 3.0f, 0.0f}};
        glBegin(GL_LINES);
        for (const auto& end : ends) glVertex3fv(end);
        glEnd();
        CurveColourWhite();
    }
    const float* p = drawing.values;
    double letters[EquationLetters];
    for (int i = 0; i < EquationLetters; i++) letters[i] = double(p[TypedCurveLetterFirst + i]);
    DrawTypedCurve(TypedCurve(), letters, int32_t(p[TypedCurveSegments]), int32_t(p[TypedCurveCells]));
}

namespace {

const double Pi = 3.14159265358979323846;
const int Columns = 72;
const int MaxMeanings = int(sizeof SceneTexts{}.meaning / sizeof SceneTexts{}.meaning[0]);

// A range's end: "2*pi" for a whole multiple of pi as the language folds it,
// else as "%g" writes it.
void WriteEnd(double value, char* text, size_t size) {
    for (int k = -8; k <= 8; k++) {
        if (k == 0 || double(k) * Pi != value) continue;
        if (k == 1 || k == -1)
            std::snprintf(text, size, "%spi", k < 0 ? "-" : "");
        else
            std::snprintf(text, size, "%d*pi", k);
        return;
    }
    WriteGeneralDecimal(value, text, size);
}

}  // namespace

// The equation with the values put in on the equation's row and, past 72
// columns, on the first meaning lines; then the form and its range, what
// the count means, and what the curve is.
void DescribeTypedCurve(const float* values, int32_t, SceneTexts& texts) {
    const Equation& equation = TypedCurve();
    SceneTexts figures = {}, star = {};
    DescribeTypedCurveFigures(equation, values, figures);
    StarTypedCurve(equation, values, star);
    char written[Columns * 4 + 1];
    WriteEquationWithValues(equation, values + TypedCurveLetterFirst, written, int(sizeof written));
    const int length = int(std::strlen(written));
    std::snprintf(texts.equation, sizeof texts.equation, "%.*s", Columns, written);
    const int overflow = MaxMeanings - 2 - figures.meaningCount - star.meaningCount;
    for (int at = Columns; at < length && texts.meaningCount < overflow; at += Columns)
        std::snprintf(texts.meaning[texts.meaningCount++], sizeof texts.meaning[0], "%.*s", Columns, written + at);
    char from[24], to[24], yFrom[24], yTo[24];
    WriteEnd(equation.from, from, sizeof from);
    WriteEnd(equation.to, to, sizeof to);
    WriteEnd(equation.yFrom, yFrom, sizeof yFrom);
    WriteEnd(equation.yTo, yTo, sizeof yTo);
    char form[160];
    switch (equation.form) {
    case FunctionForm:
        std::snprintf(form, sizeof form, "Function graph y = f(x), x from %s to %s", from, to);
        break;
    case PolarForm:
        std::snprintf(form, sizeof form, "Polar curve r = f(t), t from %s to %s", from, to);
        break;
    case ParametricForm:
        std::snprintf(form, sizeof form, "Parametric curve x = f(t), y = g(t), t from %s to %s", from, to);
        break;
    case ImplicitForm:
        std::snprintf(form, sizeof form, "Implicit curve F(x, y) = G(x, y), x from %s to %s, y from %s to %s", from,
                      to, yFrom, yTo);
        break;
    }
    std::snprintf(texts.meaning[texts.meaningCount++], sizeof texts.meaning[0], "%.*s", Columns, form);
    std::snprintf(texts.meaning[texts.meaningCount++], sizeof texts.meaning[0], "%s",
                  equation.form == ImplicitForm ? "Drawn over a grid of cells across, its rows as the view's 4:3"
                                                : "Drawn as n segments over the range");
    const SceneTexts* more[] = {&figures, &star};
    for (const SceneTexts* lines : more)
        for (int i = 0; i < lines->meaningCount && texts.meaningCount < MaxMeanings; i++)
            std::snprintf(texts.meaning[texts.meaningCount++], sizeof texts.meaning[0], "%s", lines->meaning[i]);
}
