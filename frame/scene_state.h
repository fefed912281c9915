// The scene subsystem's process-wide state (key table, camera, clock and
// frame rate, scene and spin, rate readout) back at its start values.
#pragma once

void ResetSceneState();
