// A desktop program has no page: no address kept between runs, no text
// beside the picture, no motion preference of a page.
#include "platform/platform.h"

void PlatformSetUrlFragment(const char*) {}

int PlatformUrlFragment(char*, size_t) { return 0; }

int PlatformUrlFragmentChanged() { return 0; }

void PlatformSetPictureText(const char*, const char*, int, const char*) {}

int PlatformPrefersReducedMotion() { return 0; }
