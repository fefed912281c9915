// Each scene's generator and matrix calls as a function of its parameter
// values, written from the scenes' call lists: which argument each value is,
// and what the explore-only values (arches, turns, the folium's range, the
// involute's curve) change. Shared by the scene tests and the explore tests.
#pragma once

#include "scene/scene_table.h"

#include <cstdint>
#include <functional>
#include <string>
#include <vector>

using SceneValues = std::vector<float>;

struct SceneCallList {
    std::vector<std::string> names;  // the row's parameters, in its order
    SceneValues specified;           // the arguments of the scene's own calls
    std::function<void(const SceneValues&, Construction)> calls;
};

// One list per row of the scene table, in its order: the gallery first.
const std::vector<SceneCallList>& SceneCallLists();
// The calls of scene at values as GlLogText (the log is cleared first), the
// scene drawn with its spin angle 0.
std::string ExpectedSceneLog(int32_t scene, const SceneValues& values,
                             Construction construction = ConstructionAsSpecified);
