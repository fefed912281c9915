// A desktop program has no address: nothing is kept between runs.
#include "platform/platform.h"

void PlatformSetUrlFragment(const char*) {}

int PlatformUrlFragment(char*, size_t) { return 0; }
