// The program's keys in the page: the keys the page leaves to the program,
// and the rows of the page's key list with a button for each, which the build
// writes into the page (write_key_rows.cpp). The program's side of the page,
// not the backend's: it reads the key table and the scene table, which the
// backend knows nothing of.
#pragma once

#include <string>

// Every key of the key table and of the scene table is a key the program
// reads (UseKey).
void UseProgramKeys();
// The key list's rows (entries of the script's KeyRows), in the key table's
// order: a row a page text, with a button for each key of it; the scene
// table's rows (scenes 1 to the last one with a key, then the gallery's) stand
// before the keypad's + and -, which choose the scene too.
std::string PageKeyRows();
