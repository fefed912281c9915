// Recording scenes through the unit tests' recording GL and scripted platform.
#pragma once

// Every subsystem's state back at its start, by the resets the tests use, with
// the clock started and scene chosen.
void ResetRecordingState(int scene);
// Runs two frames of scene on the scripted platform, then leaves in GlLog the
// calls that a third frame makes between its camera and its overlay.
void RecordSteadyScene(int scene);
