// Puts every piece of process-wide state back to its start value, and gives
// tests a working directory with (or without) a small data/font.bmp.
#pragma once

#include <string>

void ResetSystemState();
// Make a fresh temporary directory the working directory; with withFont it
// holds a valid 4 x 4 data/font.bmp. Returns its path.
std::string EnterWorkDir(bool withFont);
