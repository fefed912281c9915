// The render window and its GL context: open in a display mode, close with
// one teardown path, and the viewport/projection that follows every resize.
#pragma once

#include "platform/platform.h"

extern unsigned char FullscreenFlag;  // 1 at start
extern PlatformWindow* RenderWindow;
extern PlatformDevice* RenderDevice;
extern PlatformContext* RenderContext;
// Filled by the first open; every later open reuses it unchanged.
extern PlatformPixelFormat RenderPixelFormat;
extern bool PixelFormatFilled;

int OpenRenderWindow(const char* title, int width, int height, int bits, unsigned char fullscreen);
void CloseRenderWindow();
void ResizeView(int width, int height);
int InitRenderState();
