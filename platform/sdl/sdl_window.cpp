// Window, display mode, GL context, cursor and timers on SDL2. The "window
// class" is SDL's video subsystem; the device is the window itself, whose
// pixel format SDL fixes when it makes it; the display mode is applied by
// creating the window fullscreen in it.
#include "platform/emulated_window.h"
#include "platform/held_keys.h"
#include "platform/platform.h"
#include "platform/sdl/sdl_text.h"

#include <SDL.h>

#include <cstring>
#include <malloc.h>

static bool ModeChanged;
static SDL_DisplayMode FullscreenMode;
static SDL_Window* FullscreenWindow;

int PlatformRegisterClass(PlatformWindowProc proc) {
    // Signals keep their default meaning: a terminated viewer just ends.
    SDL_SetHint(SDL_HINT_NO_SIGNAL_HANDLERS, "1");
    SDL_SetHint(SDL_HINT_VIDEO_MINIMIZE_ON_FOCUS_LOSS, "0");
    // The GL driver frees and takes back a large block every frame; without a
    // higher trim threshold glibc returns it to the kernel each time and the
    // frame pays the page faults.
    mallopt(M_TRIM_THRESHOLD, 64 << 20);
    if (SDL_InitSubSystem(SDL_INIT_VIDEO) != 0) return 0;
    // When no display can be opened SDL falls back to drivers without a
    // screen; for the viewer that is no display at all.
    const char* driver = SDL_GetCurrentVideoDriver();
    if (!driver || std::strcmp(driver, "offscreen") == 0 || std::strcmp(driver, "dummy") == 0) {
        SDL_QuitSubSystem(SDL_INIT_VIDEO);
        return 0;
    }
    RegisterWindowProc(proc);
    SdlApplyTextInput();
    return 1;
}

int PlatformUnregisterClass() {
    if (!UnregisterWindowProc()) return 0;
    SDL_QuitSubSystem(SDL_INIT_VIDEO);
    return 1;
}

int PlatformChangeDisplayMode(int width, int height, int bits) {
    // X11 cannot change the depth: take the 800 x 600 mode nearest in depth.
    int count = SDL_GetNumDisplayModes(0);
    if (count < 1) return V_DISP_CHANGE_FAILED;
    bool found = false;
    for (int i = 0; i < count; i++) {
        SDL_DisplayMode mode;
        if (SDL_GetDisplayMode(0, i, &mode) != 0) continue;
        if (mode.w != width || mode.h != height) continue;
        int distance = SDL_abs(static_cast<int>(SDL_BITSPERPIXEL(mode.format)) - bits);
        int best = SDL_abs(static_cast<int>(SDL_BITSPERPIXEL(FullscreenMode.format)) - bits);
        if (!found || distance < best) FullscreenMode = mode;
        found = true;
    }
    if (!found) return V_DISP_CHANGE_BADMODE;
    ModeChanged = true;
    return V_DISP_CHANGE_SUCCESSFUL;
}

void PlatformRestoreDisplayMode() {
    if (FullscreenWindow) SDL_SetWindowFullscreen(FullscreenWindow, 0);
    ModeChanged = false;
}

PlatformWindow* PlatformCreateWindow(const char* title, int clientWidth, int clientHeight,
                                     PlatformWindowStyle style, const PlatformPixelFormat* format) {
    // SDL fixes the pixel format when the window is made, so it is asked for here.
    SDL_GL_ResetAttributes();
    SDL_GL_SetAttribute(SDL_GL_DOUBLEBUFFER, format->doubleBuffer);
    SDL_GL_SetAttribute(SDL_GL_RED_SIZE, format->colorBits >= 16 ? 5 : 3);
    SDL_GL_SetAttribute(SDL_GL_GREEN_SIZE, format->colorBits >= 16 ? 6 : 3);
    SDL_GL_SetAttribute(SDL_GL_BLUE_SIZE, format->colorBits >= 16 ? 5 : 2);
    SDL_GL_SetAttribute(SDL_GL_DEPTH_SIZE, format->depthBits);
    Uint32 flags = SDL_WINDOW_OPENGL | SDL_WINDOW_HIDDEN;
    bool fullscreen = style == STYLE_FULLSCREEN && ModeChanged;
    flags |= fullscreen ? SDL_WINDOW_FULLSCREEN : SDL_WINDOW_RESIZABLE;
    SDL_Window* window = SDL_CreateWindow(title, 0, 0, clientWidth, clientHeight, flags);
    if (!window) return nullptr;
    if (fullscreen) {
        SDL_SetWindowDisplayMode(window, &FullscreenMode);
        FullscreenWindow = window;
    }
    SdlApplyTextInput();
    return reinterpret_cast<PlatformWindow*>(window);
}

static SDL_Window* Sdl(PlatformWindow* window) { return reinterpret_cast<SDL_Window*>(window); }

void PlatformShowWindow(PlatformWindow* window) { SDL_ShowWindow(Sdl(window)); }
void PlatformSetForegroundWindow(PlatformWindow* window) { SDL_RaiseWindow(Sdl(window)); }
void PlatformSetFocus(PlatformWindow* window) { SDL_SetWindowInputFocus(Sdl(window)); }

int PlatformDestroyWindow(PlatformWindow* window) {
    if (!window) return 0;
    if (Sdl(window) == FullscreenWindow) FullscreenWindow = nullptr;
    SDL_DestroyWindow(Sdl(window));
    return 1;
}

void PlatformGetClientSize(PlatformWindow* window, int* width, int* height) {
    SDL_GL_GetDrawableSize(Sdl(window), width, height);
}

PlatformDevice* PlatformGetDevice(PlatformWindow* window) {
    return reinterpret_cast<PlatformDevice*>(window);
}
int PlatformReleaseDevice(PlatformWindow*, PlatformDevice* device) { return device != nullptr; }

static SDL_Window* Window(PlatformDevice* device) { return reinterpret_cast<SDL_Window*>(device); }

PlatformContext* PlatformCreateContext(PlatformDevice* device) {
    SDL_GLContext context = SDL_GL_CreateContext(Window(device));
    // SDL makes a new context current at once; the caller makes it current itself.
    if (context) SDL_GL_MakeCurrent(Window(device), nullptr);
    return reinterpret_cast<PlatformContext*>(context);
}

int PlatformMakeCurrent(PlatformDevice* device, PlatformContext* context) {
    return SDL_GL_MakeCurrent(Window(device), reinterpret_cast<SDL_GLContext>(context)) == 0;
}

int PlatformDeleteContext(PlatformContext* context) {
    if (!context) return 0;
    SDL_GL_DeleteContext(reinterpret_cast<SDL_GLContext>(context));
    return 1;
}

void PlatformSwapBuffers(PlatformDevice* device) {
    SDL_GL_SwapWindow(Window(device));
    KeysFrameShown();
}

void PlatformShowCursor(int show) { SDL_ShowCursor(show ? SDL_ENABLE : SDL_DISABLE); }

int PlatformGetCursorPos(int32_t* x, int32_t* y) {
    int px = 0, py = 0;
    // SDL refreshes its global pointer position from the events it has read:
    // read them first, or a move that came after the message drain is lost.
    SDL_PumpEvents();
    SDL_GetGlobalMouseState(&px, &py);
    *x = px;
    *y = py;
    return 1;
}

int PlatformSetCursorPos(int32_t x, int32_t y) { return SDL_WarpMouseGlobal(x, y) == 0; }

int PlatformQueryPerformanceFrequency(int64_t* frequency) {
    *frequency = static_cast<int64_t>(SDL_GetPerformanceFrequency());
    return *frequency != 0;
}

int PlatformQueryPerformanceCounter(int64_t* count) {
    *count = static_cast<int64_t>(SDL_GetPerformanceCounter());
    return 1;
}

uint32_t PlatformTimeGetTime() { return SDL_GetTicks(); }
