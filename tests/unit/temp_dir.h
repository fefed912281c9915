// Fresh temporary directories for tests that write files, on every OS the
// tests run on (the system's temporary folder, not a fixed /tmp).
#pragma once

#include <string>

// Creates a new empty directory named prefix plus a random number in the
// temporary folder and returns its path.
std::string MakeTempDir(const char* prefix);
