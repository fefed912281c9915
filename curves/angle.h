// The one degree-to-radian factor of the whole program: the curves, the
// scenes' fixed angles and the camera all turn degrees into radians with it.
#pragma once

// The 32-bit float factor; fixed angles are degrees times this, in double.
constexpr float DegToRad = 0.017453292f;
