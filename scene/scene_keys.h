// The scene keys as the program's texts name them: a key by its character
// (scene keys are letters and digits; a row without a key of its own has 0).
#pragma once

#include <cstddef>

// keys as a list, in their order: a run of three or more keys in a row
// ("1", "2", "3") is written as its first and last ("1-3"), the others one by one.
void WriteKeyList(const int* keys, int count, char* text, size_t size);
// The keys of scenes 1 to SceneCount - 1 as WriteKeyList writes them: "1-9, 0, Q, W".
void WriteSceneKeyList(char* text, size_t size);
