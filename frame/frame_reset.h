// The frame subsystem's process-wide state (key table and presses, camera,
// clock and frame rate, scene, spin and the drawn frame, rate readout, save
// message, explore and trace mode, the panel's view hint) back at its start
// values.
#pragma once

void ResetFrameState();
