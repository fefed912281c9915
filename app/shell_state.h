// The application shell's process-wide state (the active and fullscreen
// flags, the render window's handles and pixel format) back at its start values.
#pragma once

void ResetShellState();
