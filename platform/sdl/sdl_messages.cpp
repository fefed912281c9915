// The message queue on SDL2: SDL events become the window messages the window
// procedure is written for.
#include "platform/held_keys.h"
#include "platform/message_queue.h"
#include "platform/platform.h"
#include "platform/sdl/sdl_characters.h"
#include "platform/sdl/sdl_keys.h"

#include <SDL.h>

static void Queue(SDL_Window* window, unsigned message, uintptr_t wParam, intptr_t lParam) {
    QueueMessage(reinterpret_cast<PlatformWindow*>(window), message, wParam, lParam);
}

static void TranslateKey(const SDL_KeyboardEvent& key) {
    int vk = VirtualKeyOf(key.keysym.sym);
    if (vk < 0 || vk > 255) return;
    bool down = key.type == SDL_KEYDOWN;
    // Auto-repeats carry the key-was-down bit, as on Windows.
    intptr_t lParam = down && key.repeat ? V_KEY_WAS_DOWN : 0;
    QueueKeyEvent(reinterpret_cast<PlatformWindow*>(SDL_GetWindowFromID(key.windowID)), vk, down,
                  IsSystemKey(vk, key.keysym.mod & KMOD_ALT), lParam);
}

// One V_WM_CHAR for each character of the text, in order.
static void TranslateText(const SDL_TextInputEvent& input) {
    SDL_Window* window = SDL_GetWindowFromID(input.windowID);
    const char* at = input.text;
    while (uint32_t character = TakeCharacter(&at)) Queue(window, V_WM_CHAR, character, 0);
}

// Only the left and right buttons become messages, and these carry no pointer position: both
// parameters are 0.
static void TranslateButton(const SDL_MouseButtonEvent& button) {
    bool down = button.type == SDL_MOUSEBUTTONDOWN;
    unsigned message;
    if (button.button == SDL_BUTTON_LEFT)
        message = down ? V_WM_LBUTTONDOWN : V_WM_LBUTTONUP;
    else if (button.button == SDL_BUTTON_RIGHT)
        message = down ? V_WM_RBUTTONDOWN : V_WM_RBUTTONUP;
    else
        return;
    Queue(SDL_GetWindowFromID(button.windowID), message, 0, 0);
}

// WM_MOUSEWHEEL: 120 a notch up in the high word of wParam.
static void TranslateWheel(const SDL_MouseWheelEvent& wheel) {
    // A flipped wheel reports y with its sign reversed, so y = -2 becomes 2 notches up, a delta of
    // 240.
    int notches = wheel.direction == SDL_MOUSEWHEEL_FLIPPED ? -wheel.y : wheel.y;
    if (notches == 0) return;
    // The delta must fit a signed 16-bit word: 100 notches make 12000, while 300 would make 36000
    // and wrap to a negative turn.
    if (notches > 100) notches = 100;
    if (notches < -100) notches = -100;
    Queue(SDL_GetWindowFromID(wheel.windowID), V_WM_MOUSEWHEEL, WheelParam(notches * 120), 0);
}

// WM_ACTIVATE with the window's real minimised state in the high word, as on
// Windows: SDL reports the focus loss after the minimise, and a plain
// "inactive" there would start the frames again.
static void QueueActivate(SDL_Window* window, int state) {
    bool minimised = (SDL_GetWindowFlags(window) & SDL_WINDOW_MINIMIZED) != 0;
    Queue(window, V_WM_ACTIVATE, ActivateParam(state, minimised), 0);
}

// An event can outlast its window; the ID then finds no window and the event is dropped.
static void TranslateWindowEvent(const SDL_WindowEvent& event) {
    SDL_Window* window = SDL_GetWindowFromID(event.windowID);
    if (!window) return;
    int width = 0, height = 0;
    switch (event.event) {
        case SDL_WINDOWEVENT_CLOSE:
            Queue(window, V_WM_CLOSE, 0, 0);
            break;
        case SDL_WINDOWEVENT_SIZE_CHANGED:
            Queue(window, V_WM_SIZE, 0, SizeParam(event.data1, event.data2));
            break;
        case SDL_WINDOWEVENT_MINIMIZED:
            QueueActivate(window, V_WA_INACTIVE);
            // A minimised window is reported as 0 x 0, after its deactivation.
            Queue(window, V_WM_SIZE, 0, 0);
            break;
        case SDL_WINDOWEVENT_RESTORED:
            // The restore event carries no size, so the window is asked for it.
            SDL_GL_GetDrawableSize(window, &width, &height);
            QueueActivate(window, V_WA_ACTIVE);
            Queue(window, V_WM_SIZE, 0, SizeParam(width, height));
            break;
        case SDL_WINDOWEVENT_FOCUS_LOST:
            QueueActivate(window, V_WA_INACTIVE);
            break;
        default:
            break;
    }
}

static void Translate(const SDL_Event& event) {
    switch (event.type) {
        case SDL_KEYDOWN:
        case SDL_KEYUP:
            TranslateKey(event.key);
            break;
        case SDL_TEXTINPUT:
            TranslateText(event.text);
            break;
        case SDL_MOUSEBUTTONDOWN:
        case SDL_MOUSEBUTTONUP:
            TranslateButton(event.button);
            break;
        case SDL_MOUSEWHEEL:
            TranslateWheel(event.wheel);
            break;
        case SDL_WINDOWEVENT:
            TranslateWindowEvent(event.window);
            break;
        default:
            break;
    }
}

// Queued messages go out before SDL is polled again, because one event can queue two (a minimise)
// or none (an unmapped key), in which case the loop polls on. It never waits.
int PlatformPeekMessage(PlatformMessage* message) {
    SDL_Event event;
    while (!TakeQueuedMessage(message)) {
        // Messages still queued after the video subsystem has quit are delivered; only the polling
        // stops.
        if (!SDL_WasInit(SDL_INIT_VIDEO) || !SDL_PollEvent(&event)) return 0;
        Translate(event);
    }
    return 1;
}

// A window of the desktop leaves every key to the program.
void PlatformUseKey(int) {}
