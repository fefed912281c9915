// The rules of a parameter's values that the keys keep and a link must keep too.
#pragma once

#include "decimal/decimal.h"
#include "scene/scene_table.h"

// 1 when value, exactly as written, is one the keys can give parameter: within
// its range, whole unless the parameter is real, and for one that never
// reaches 0 at least half its Shift step away from 0.
int KeysCanGive(const SceneParameter& parameter, const Decimal& value);
