// The program's screen: the 800 x 600 window and fullscreen mode, the overlay
// grid of the same size, and the screen point the pointer is pulled back to.
#pragma once

constexpr int ScreenWidth = 800;
constexpr int ScreenHeight = 600;
constexpr int ScreenCentreX = ScreenWidth / 2;   // 400
constexpr int ScreenCentreY = ScreenHeight / 2;  // 300
