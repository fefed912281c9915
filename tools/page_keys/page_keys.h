// The program's keys in the page: the rows of the page's key list with a
// button for each, which the browser build writes into the page
// (write_key_rows.cpp, under Node). A tool of the build, not the backend's:
// it reads the key table and the scene table, which the backend knows nothing
// of, and the backend's KeyboardEvent names of the keys.
#pragma once

#include <string>

// The key list's rows (entries of the script's KeyRows), in the key table's
// order: a row a page text, 1 for a mode's row (0 for the keys of every
// mode), and a button for each key of it (its label, its spoken name or ""
// where the label says it, its keys' codes). The scene table's rows (scenes
// 1 to the last one with a key, then the gallery's; a button shows the
// scene's key and name) stand before the keypad's + and -, which choose the
// scene too.
std::string PageKeyRows();
