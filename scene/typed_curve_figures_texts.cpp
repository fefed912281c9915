// Each figure with its true digits only: four significant ones where the
// bounds decide them, fewer where they do not (scene/exact_figures.h).
#include "scene/typed_curve_figures_texts.h"

#include "curves/typed_curve_figures.h"
#include "decimal/rational.h"
#include "scene/exact_figures.h"
#include "scene/scene_parameters.h"

#include <cstdio>
#include <cstring>

namespace {

const int Columns = 72;
// Taken from the array itself (6 rows), so the limit follows SceneTexts if its size changes;
// sizeof does not evaluate its operand, so no object is built.
const int MaxMeanings = int(sizeof SceneTexts{}.meaning / sizeof SceneTexts{}.meaning[0]);

// What the figures were last worked out for.
struct Worked {
    unsigned char valid;
    char text[EquationMaxText + 1];
    float letters[EquationLetters];
    float count;  // n, or the cells for the implicit form: the other does not count
    TypedCurveFigures figures;
};
// A cache of one entry, zeroed at program start, so valid is 0 and the first call works the
// figures out. FiguresFor hands out a reference into it, which the next call with other inputs
// overwrites.
Worked Last;

const TypedCurveFigures& FiguresFor(const Equation& equation, const float* values) {
    const float* letters = values + TypedCurveLetterFirst;
    const bool implicit = equation.form == ImplicitForm;
    const float count = values[implicit ? TypedCurveCells : TypedCurveSegments];
    // The letters are compared as bytes and all of them count, even ones the equation does not
    // use: 0 against -0 is a mismatch, which costs only a recalculation.
    if (Last.valid && std::strcmp(Last.text, equation.text) == 0 &&
        std::memcmp(Last.letters, letters, sizeof Last.letters) == 0 && Last.count == count)
        return Last.figures;
    double run[EquationLetters];
    for (int i = 0; i < EquationLetters; i++) run[i] = double(letters[i]);
    if (implicit)
        ImplicitCurveFiguresOf(equation, run, int32_t(count), Last.figures);
    else
        TypedCurveFiguresOf(equation, run, int32_t(count), Last.figures);
    Last.valid = 1;
    std::snprintf(Last.text, sizeof Last.text, "%s", equation.text);
    std::memcpy(Last.letters, letters, sizeof Last.letters);
    Last.count = count;
    return Last.figures;
}

// Four significant digits of a figure between low and high, both at least 0.
Number Significant(double low, double high) {
    // Low is then 0 as well. Without this return the second loop below would divide power until it
    // underflowed to 0.
    if (high == 0.0) return {"0"};
    int digits = 1;  // before the point, or minus the zeros after it
    double power = 1.0;
    if (high >= 1.0) {
        while (power * 10.0 <= high) power *= 10.0, digits++;
    } else {
        while (power > high) power /= 10.0, digits--;
    }
    // High alone sets the places: 123.4 takes power to 100, digits to 3 and leaves 1 place; 0.05
    // takes power to 0.01, digits to -1 and leaves 5.
    int places = 4 - digits;
    // From 10000 up the difference is negative and the figure is asked for as a whole number; a
    // tiny figure stops at MostPlaces.
    places = places < 0 ? 0 : places > MostPlaces ? MostPlaces : places;
    return BoundedFigure(RationalOfDouble(low), RationalOfDouble(high), places);
}

// Lines past the last row are dropped silently, so callers add the most important line first.
void AddLine(SceneTexts& texts, const char* line) {
    if (texts.meaningCount < MaxMeanings)
        std::snprintf(texts.meaning[texts.meaningCount++], sizeof texts.meaning[0], "%.*s", Columns, line);
}

// "1 piece, closed", "3 pieces: 2 closed, 1 open", then the length.
void DescribePieces(const TypedCurveFigures& f, SceneTexts& texts) {
    if (f.empty) return AddLine(texts, "No piece of the curve in its range");
    char pieces[64];
    // With several pieces, 3 of which 3 closed gives open 0 and "all closed"; 3 of which 2 closed
    // gives open 1 and the mixed wording.
    const int open = int(f.pieces - f.closedPieces);
    if (f.pieces == 1)
        std::snprintf(pieces, sizeof pieces, "1 piece, %s", f.closed ? "closed" : "open");
    else if (open == 0 || f.closedPieces == 0)
        std::snprintf(pieces, sizeof pieces, "%d pieces, all %s", int(f.pieces), open ? "open" : "closed");
    else
        std::snprintf(pieces, sizeof pieces, "%d pieces: %d closed, %d open", int(f.pieces), int(f.closedPieces), open);
    char line[160];
    if (f.hasLength) {
        const Number length = Significant(f.lengthLow, f.lengthHigh);
        std::snprintf(line, sizeof line, "%s, length %s", pieces, length.text);
    } else {
        std::snprintf(line, sizeof line, "%s, no length found at these cells", pieces);
    }
    AddLine(texts, line);
}

}  // namespace

void DescribeTypedCurveFigures(const Equation& equation, const float* values, SceneTexts& texts) {
    const TypedCurveFigures& f = FiguresFor(equation, values);
    char line[160];
    // The implicit form leaves here, so it gets neither an area nor a line of undefined stretches.
    if (equation.form == ImplicitForm) return DescribePieces(f, texts);
    if (f.empty) return AddLine(texts, "Not defined anywhere over its range");
    // Tested before hasLength, so a point gets its own wording whatever that flag says.
    if (f.point) {
        std::snprintf(line, sizeof line, "A single point: length 0, no area");
    } else if (!f.hasLength) {
        std::snprintf(line, sizeof line, "%s, no length: it runs past 1e6 or to a pole", f.closed ? "Closed" : "Open");
    } else {
        const Number length = Significant(f.lengthLow, f.lengthHigh);
        char area[64] = "";
        if (f.area != NoTypedArea) {
            const Number a = Significant(f.areaLow, f.areaHigh);
            // An area is written only beside a length, since this branch needs hasLength.
            std::snprintf(area, sizeof area, ", %s area %s", f.area == SweptTypedArea ? "swept" : "enclosed", a.text);
        } else if (f.closed) {
            // A closed curve without an area is told why, a break taking precedence over a
            // crossing; an open one gets no remark.
            std::snprintf(area, sizeof area, ", no area: %s",
                          f.undefinedStretches ? "it is broken" : "it crosses or touches itself");
        }
        std::snprintf(line, sizeof line, "%s, length %s%s", f.closed ? "Closed" : "Open", length.text, area);
    }
    AddLine(texts, line);
    // Also reached after the point and no-length wordings; only the empty curve has returned
    // before it.
    if (f.undefinedStretches) {
        std::snprintf(line, sizeof line, "Not defined for %s in %d stretch%s",
                      equation.form == FunctionForm ? "x" : "t", int(f.undefinedStretches),
                      f.undefinedStretches == 1 ? "" : "es");
        AddLine(texts, line);
    }
}
