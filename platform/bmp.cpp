// PLACEHOLDER until the font lands.
#include "platform/platform.h"
RgbImage* PlatformLoadBmp(const char*) { return nullptr; }
