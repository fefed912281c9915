// Typed text and the clipboard on SDL2. SDL starts its text input with the
// video subsystem: it is stopped there, and started only while the program
// asks for characters, again after a new window (F1) while it does.
#include "platform/platform.h"
#include "platform/sdl/sdl_text.h"

#include <SDL.h>

#include <cstring>

static bool TextWanted;

void SdlApplyTextInput() {
    if (!SDL_WasInit(SDL_INIT_VIDEO)) return;
    if (TextWanted)
        SDL_StartTextInput();
    else
        SDL_StopTextInput();
}

void PlatformTextInput(int on) {
    TextWanted = on != 0;
    SdlApplyTextInput();
}

int PlatformClipboardLine(char* text, size_t size) {
    if (size == 0 || !SDL_WasInit(SDL_INIT_VIDEO) || !SDL_HasClipboardText()) return 0;
    char* clipboard = SDL_GetClipboardText();
    if (!clipboard) return 0;
    size_t length = std::strcspn(clipboard, "\r\n");
    if (length > size - 1) length = size - 1;
    std::memcpy(text, clipboard, length);
    text[length] = 0;
    SDL_free(clipboard);
    return 1;
}
