// Storage and start values of the application shell's process-wide state,
// written once: the definitions and the reset both take them from here.
#include "app/shell_state.h"

#include "app/render_window.h"
#include "app/window_proc.h"

static const unsigned char ActiveStart = 1;
static const unsigned char FullscreenStart = 1;

unsigned char ActiveFlag = ActiveStart;
unsigned char FullscreenFlag = FullscreenStart;
PlatformWindow* RenderWindow;
PlatformDevice* RenderDevice;
PlatformContext* RenderContext;
PlatformPixelFormat RenderPixelFormat;
bool PixelFormatFilled;

void ResetShellState() {
    ActiveFlag = ActiveStart;
    FullscreenFlag = FullscreenStart;
    RenderWindow = nullptr;
    RenderDevice = nullptr;
    RenderContext = nullptr;
    RenderPixelFormat = PlatformPixelFormat{};
    PixelFormatFilled = false;
}
