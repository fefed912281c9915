// Our texts and paths are UTF-8; the wide Win32 calls take UTF-16.
#pragma once

#include <string>

// The UTF-16 form of a UTF-8 string (empty when it cannot be converted).
std::wstring Wide(const char* text);
