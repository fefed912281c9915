// The fullscreen display mode: a temporary change with ChangeDisplaySettingsA,
// undone with (NULL, 0).
#include "platform/platform.h"

#include <windows.h>

// The record's size as the mode request gives it: the DEVMODEA without the
// panning fields, which every Windows accepts.
static const WORD ModeRecordSize = 148;

int PlatformChangeDisplayMode(int width, int height, int bits) {
    DEVMODEA mode = {};
    mode.dmSize = ModeRecordSize;
    mode.dmPelsWidth = static_cast<DWORD>(width);
    mode.dmPelsHeight = static_cast<DWORD>(height);
    mode.dmBitsPerPel = static_cast<DWORD>(bits);
    mode.dmFields = DM_BITSPERPEL | DM_PELSWIDTH | DM_PELSHEIGHT;
    return ChangeDisplaySettingsA(&mode, CDS_FULLSCREEN);
}

void PlatformRestoreDisplayMode() { ChangeDisplaySettingsA(nullptr, 0); }
