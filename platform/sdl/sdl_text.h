// The text input's state, put in force again where SDL may have changed it.
#pragma once

// SDL's text input on while the program asks for characters, else off; after
// the video subsystem starts and after a window is made.
void SdlApplyTextInput();
