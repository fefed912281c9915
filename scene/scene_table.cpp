// The scene table made of its rows (scene_rows.h), and each scene's
// parameters with their start values (the scene's own arguments), ranges and
// steps. The ranges show each family's shapes and keep
// every value a generator can be given finite and every frame short: the
// segment caps keep the heaviest scene at a third or more of the frame rate
// of the slowest scene at its start values (bench/README.md).
#include "scene/scene_table.h"

#include "scene/explore_texts.h"
#include "scene/scene_draws.h"
#include "scene/scene_parameters.h"
#include "scene/trace_texts.h"

#include <cstddef>

namespace {

#define COUNT(name, start, cap) {name, start, 3.0f, cap, 10.0f, SegmentParameter, 0}
#define REAL(name, start, low, high, step) {name, start, low, high, step, RealParameter, 0}
#define WHOLE(name, start, low, high) {name, start, low, high, 1.0f, WholeParameter, 0}
#define POINT(label, x, y) REAL(label " x", x, -5.0f, 5.0f, 0.1f), REAL(label " y", y, -5.0f, 5.0f, 0.1f)

constexpr SceneParameter BezierParameters[] = {
    POINT("A1", 0.0f, 0.0f),  POINT("A2", 0.0f, 1.0f),  POINT("A3", 0.5f, 2.0f),
    POINT("A4", 1.0f, 2.0f),  POINT("A5", 1.5f, 1.5f),  POINT("A6", 2.0f, 0.0f),
    POINT("A7", 2.0f, -1.0f), POINT("A8", 2.0f, -2.0f), POINT("B1", -2.3f, -2.0f),
    POINT("B2", -2.3f, 4.3f), POINT("B3", 2.3f, 4.3f),  POINT("B4", 2.3f, -2.0f),
    COUNT("n", 50.0f, 300.0f),
};
constexpr SceneParameter CircleParameters[] = {
    REAL("r", 1.0f, 0.1f, 5.0f, 0.1f),
    COUNT("n", 50.0f, 5000.0f),
};
constexpr SceneParameter EllipseParameters[] = {
    REAL("a", 3.0f, 0.1f, 5.0f, 0.1f),
    REAL("b", 1.0f, 0.1f, 5.0f, 0.1f),
    COUNT("n", 50.0f, 5000.0f),
};
constexpr SceneParameter ParabolaParameters[] = {
    REAL("a", 1.0f, -5.0f, 5.0f, 0.1f),
    REAL("x from", 2.0f, -5.0f, 5.0f, 0.1f),
    REAL("x to", -2.0f, -5.0f, 5.0f, 0.1f),
    COUNT("n", 50.0f, 5000.0f),
};
constexpr SceneParameter HyperbolaParameters[] = {
    REAL("a", 1.0f, 0.1f, 5.0f, 0.1f),
    REAL("b", 1.0f, 0.1f, 5.0f, 0.1f),
    REAL("x from", -2.5f, -10.0f, 10.0f, 0.1f),
    REAL("x to", 2.5f, -10.0f, 10.0f, 0.1f),
    COUNT("n", 20.0f, 5000.0f),
};
constexpr SceneParameter CycloidParameters[] = {
    REAL("r", 1.0f, 0.1f, 3.0f, 0.1f),
    REAL("d1", 1.0f, 0.0f, 3.0f, 0.1f),
    REAL("d2", 1.6f, 0.0f, 3.0f, 0.1f),
    REAL("d3", 0.4f, 0.0f, 3.0f, 0.1f),
    COUNT("n", 40.0f, 5000.0f),
    WHOLE("arches", 1.0f, 1.0f, 10.0f),
};
// r's sign says outside (epicycloid) or inside (hypocycloid); it never reaches 0.
#define ROLLING(k, r, R, d, n)                                                         \
    {"r" k, r, -1.0f, 1.0f, 0.01f, RealParameter, 1}, REAL("R" k, R, 0.1f, 5.0f, 0.1f), \
        REAL("d" k, d, 0.0f, 5.0f, 0.1f), COUNT("n" k, n, 2000.0f)
constexpr SceneParameter EpicycloidParameters[] = {
    ROLLING("1", -0.1f, 0.6f, 3.0f, 100.0f),
    ROLLING("2", -0.2f, 1.2f, 0.5f, 100.0f),
    ROLLING("3", 0.2f, 1.4f, 1.8f, 150.0f),
    ROLLING("4", 0.22f, 2.2f, 0.5f, 100.0f),
};
constexpr SceneParameter InvoluteParameters[] = {
    REAL("a", 0.5f, 0.1f, 3.0f, 0.1f),
    REAL("t from", -6.0f, -30.0f, 30.0f, 0.5f),
    REAL("t to", 6.0f, -30.0f, 30.0f, 0.5f),
    COUNT("n", 100.0f, 5000.0f),
    WHOLE("involute", 0.0f, 0.0f, 1.0f),
};
constexpr SceneParameter LemniscateParameters[] = {
    REAL("a", 2.5f, 0.1f, 5.0f, 0.1f),
    REAL("t from", 0.0f, -100.0f, 100.0f, 0.5f),
    REAL("t to", 100.0f, -1000.0f, 1000.0f, 5.0f),
    COUNT("n", 2000.0f, 20000.0f),
};
// t never reaches -1, where 1 + t^3 is 0: at -0.98 the arms of a = 0.1 already
// run out of the start view (x = -5, y = 4.9), and at 10 the loop has come
// back to within 0.3 a of the node.
constexpr SceneParameter FoliumParameters[] = {
    REAL("a", 1.0f, 0.1f, 3.0f, 0.1f),
    COUNT("n", 100.0f, 5000.0f),
    REAL("t from", -0.7f, -0.98f, 10.0f, 0.1f),
    REAL("t to", 1.0f, -0.98f, 10.0f, 0.1f),
};
#define SPIRAL                                                                   \
    REAL("a", 0.03f, 0.005f, 0.2f, 0.005f),                                      \
        WHOLE("turns", 15.0f, 1.0f, 50.0f), COUNT("n", 1000.0f, 8000.0f)
constexpr SceneParameter SpiralParameters[] = {SPIRAL};
constexpr SceneParameter SpinningSpiralParameters[] = {
    SPIRAL,
    REAL("spin", 720.0f, -3600.0f, 3600.0f, 30.0f),
};
// The typed curve's letters, any sign (a term may be subtracted), then its
// counts; the cells' cap keeps the slowest implicit example within the
// heaviest scene's frame time (bench/README.md).
#define LETTER(name) REAL(name, 1.0f, -20.0f, 20.0f, 0.1f)
constexpr SceneParameter TypedCurveParameters[] = {
    LETTER("a"), LETTER("b"), LETTER("c"), LETTER("d"), LETTER("k"), LETTER("m"),
    COUNT("n", 1000.0f, 20000.0f),
    {"cells", 200.0f, 20.0f, 800.0f, 10.0f, SegmentParameter, 0},
};

constexpr int32_t CountOf(std::nullptr_t) { return 0; }
template <int32_t N>
constexpr int32_t CountOf(const SceneParameter (&)[N]) {
    return N;
}

}  // namespace

#define SCENE_ENTRY(key, name, caption0, caption1, draw, parameters, spin, describe, describeTrace) \
    {key, name, {caption0, caption1}, draw, parameters, CountOf(parameters), spin, describe, describeTrace},
constexpr SceneEntry SceneTable[] = {SCENE_ROWS(SCENE_ENTRY)};

namespace {

constexpr SceneValueTable StartValuesOf(const SceneEntry (&table)[SceneCount]) {
    SceneValueTable start{};
    for (int32_t scene = 0; scene < SceneCount; scene++)
        for (int32_t i = 0; i < table[scene].parameterCount; i++)
            start.values[scene][i] = table[scene].parameters[i].start;
    return start;
}

}  // namespace

// Made when the program is compiled: no start-up fills it.
constexpr SceneValueTable SceneStartValues = StartValuesOf(SceneTable);
