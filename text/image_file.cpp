// LoadImageFile: the font's way to the platform's BMP loader. A file that
// cannot even be opened is reported by the font alone, so it is probed first.
#include "text/font.h"

#include <cstdio>

RgbImage* LoadImageFile(const char* path) {
    if (!path) return nullptr;
    FILE* probe = std::fopen(path, "r");
    if (!probe) return nullptr;
    std::fclose(probe);
    return PlatformLoadBmp(path);
}
