// Pixel format, WGL rendering context and buffer swap. The descriptor is
// built from the fields the program asks for; everything else stays 0.
#include "platform/platform.h"
#include "platform/win32/win32_handles.h"

#include <windows.h>

// Chooses and sets a device's pixel format, creates, binds and deletes the OpenGL context on it,
// and swaps its buffers. The order matters: wglCreateContext needs a device whose format is
// already set, and a window's format can be set only once. No state is kept between calls.
static_assert(sizeof(PIXELFORMATDESCRIPTOR) == 40, "the descriptor's nSize is 40");

static PIXELFORMATDESCRIPTOR Descriptor(const PlatformPixelFormat* format) {
    PIXELFORMATDESCRIPTOR descriptor = {};
    descriptor.nSize = sizeof descriptor;
    descriptor.nVersion = 1;
    descriptor.dwFlags = PFD_DRAW_TO_WINDOW | PFD_SUPPORT_OPENGL |
                         (format->doubleBuffer ? PFD_DOUBLEBUFFER : 0);
    descriptor.iPixelType = PFD_TYPE_RGBA;
    // The field is one byte: 32 stays 32, but 256 would become 0.
    descriptor.cColorBits = static_cast<BYTE>(format->colorBits);
    descriptor.cDepthBits = static_cast<BYTE>(format->depthBits);
    descriptor.iLayerType = PFD_MAIN_PLANE;
    return descriptor;
}

int PlatformChoosePixelFormat(PlatformDevice* device, const PlatformPixelFormat* format) {
    PIXELFORMATDESCRIPTOR descriptor = Descriptor(format);
    return ChoosePixelFormat(ToWin32(device), &descriptor);
}

// The index alone selects the format; the descriptor does not alter that choice.
int PlatformSetPixelFormat(PlatformDevice* device, int index, const PlatformPixelFormat* format) {
    PIXELFORMATDESCRIPTOR descriptor = Descriptor(format);
    return SetPixelFormat(ToWin32(device), index, &descriptor) != 0;
}

PlatformContext* PlatformCreateContext(PlatformDevice* device) {
    return reinterpret_cast<PlatformContext*>(wglCreateContext(ToWin32(device)));
}

// A null context releases the calling thread's current one.
int PlatformMakeCurrent(PlatformDevice* device, PlatformContext* context) {
    return wglMakeCurrent(ToWin32(device), ToWin32(context)) != 0;
}

int PlatformDeleteContext(PlatformContext* context) {
    return wglDeleteContext(ToWin32(context)) != 0;
}

// Has no effect when the format set has no back buffer.
void PlatformSwapBuffers(PlatformDevice* device) { SwapBuffers(ToWin32(device)); }
