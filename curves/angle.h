// The one degree-to-radian factor of the whole program: the curves, the
// scenes' fixed angles and the camera all turn degrees into radians with it;
// and the one pi.
#pragma once

// The 32-bit float factor; fixed angles are degrees times this, in double.
constexpr float DegToRad = 0.017453292f;
// pi in double, for the curves' own turns and the texts worked out from them.
constexpr double Pi = 3.14159265358979323846;
