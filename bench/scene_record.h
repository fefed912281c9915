// Recording one steady frame's scene drawing through the unit tests' recording GL.
#pragma once

// Runs two frames of scene on the scripted platform, then leaves in GlLog the
// calls that a third frame makes between its camera and its overlay.
void RecordSteadyScene(int scene);
