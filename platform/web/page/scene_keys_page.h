// The scene table's keys in the page: keys the page leaves to the program, and
// the rows of the page's key list with a button for each, which the build
// writes into the page (write_scene_key_rows.cpp). The program's side of the
// page, not the backend's: the backend knows no scenes.
#pragma once

#include <string>

// Every scene key of the table is a key the program reads (UseKey).
void UseSceneKeys();
// The key list's rows (entries of the script's KeyRows) for the scene keys:
// scenes 1 to the last one with a key, a button each, then the gallery's.
std::string SceneKeyRows();
