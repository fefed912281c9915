// Message boxes on SDL2: modal, no owner, Yes the Return default and No the
// Escape default. Every box is also written to stderr, so a terminal (or a
// machine without a display) still learns what the program said.
#include "platform/message_echo.h"
#include "platform/platform.h"

#include <SDL.h>

// SDL has no question icon: a question shows the information icon.
static Uint32 IconFlag(unsigned type) {
    switch (type & V_MB_ICONMASK) {
        case V_MB_ICONERROR: return SDL_MESSAGEBOX_ERROR;
        case V_MB_ICONWARNING: return SDL_MESSAGEBOX_WARNING;
        default: return SDL_MESSAGEBOX_INFORMATION;
    }
}

int PlatformMessageBox(const char* text, const char* caption, unsigned type) {
    EchoMessageBox(text, caption);
    SDL_MessageBoxButtonData yesNo[] = {
        {SDL_MESSAGEBOX_BUTTON_RETURNKEY_DEFAULT, V_IDYES, "Yes"},
        {SDL_MESSAGEBOX_BUTTON_ESCAPEKEY_DEFAULT, V_IDNO, "No"},
    };
    SDL_MessageBoxButtonData ok[] = {
        {SDL_MESSAGEBOX_BUTTON_RETURNKEY_DEFAULT | SDL_MESSAGEBOX_BUTTON_ESCAPEKEY_DEFAULT, V_IDOK,
         "OK"},
    };
    bool askYesNo = (type & V_MB_TYPEMASK) == V_MB_YESNO;
    SDL_MessageBoxData box = {};
    box.flags = IconFlag(type);
    box.window = nullptr;
    box.title = caption;
    box.message = text;
    box.numbuttons = askYesNo ? 2 : 1;
    box.buttons = askYesNo ? yesNo : ok;
    int answer = 0;
    if (SDL_ShowMessageBox(&box, &answer) != 0) return 0;  // no box could be shown
    return answer;
}
