// Keys as the window procedure receives them, for tests that press keys
// between frames.
#pragma once

// A key-down message; an auto-repeat carries the repeat bit.
void KeyDown(int key, bool repeat = false);
void KeyUp(int key);
// key pressed and released, with Shift held around it when shift: a press
// that begins and ends between two frames.
void Tap(int key, bool shift = false);
