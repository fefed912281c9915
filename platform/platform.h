// Every OS service the viewer uses, in one place. The system code calls only
// these; each backend folder under platform/ implements all of them (sdl/ on
// SDL2, win32/ on Win32 and WGL, web/ in the browser; see platform/README.md),
// and the unit tests link a scripted fake instead. No backend type crosses
// this header.
//
// Message ids, virtual-key codes and result codes keep the values the key
// table and the window procedure are written in (the Windows values), under
// names with the prefix V_ so that this header compiles beside any system
// header (windows.h defines the unprefixed names as macros).
#pragma once

#include "platform/keys.h"

#include <cstddef>
#include <cstdint>
#include <cstdio>

// ---- Handles (opaque; each backend defines what they point to) ----
struct PlatformWindow;
struct PlatformDevice;   // the window's drawing surface ("device context")
struct PlatformContext;  // an OpenGL rendering context

// ---- Message boxes ----
// A type is one set of buttons (V_MB_TYPEMASK) or'ed with one icon (V_MB_ICONMASK)
// and our own flags above them.
enum : unsigned {
    V_MB_OK = 0x00,
    V_MB_YESNO = 0x04,
    V_MB_TYPEMASK = 0x0F,
    V_MB_ICONERROR = 0x10,
    V_MB_ICONQUESTION = 0x20,
    V_MB_ICONWARNING = 0x30,
    V_MB_ICONINFORMATION = 0x40,
    V_MB_ICONMASK = 0xF0,
    // Not a Windows flag: the box is owned by the window that has the keyboard
    // focus where a backend has owner windows (Win32); elsewhere it is ignored.
    V_MB_OWNED_BY_FOCUS = 0x80000000u,
};
enum : int { V_IDOK = 1, V_IDYES = 6, V_IDNO = 7 };

// ---- Window messages (the virtual keys are in keys.h) ----
enum : unsigned {
    V_WM_SIZE = 0x0005,
    V_WM_ACTIVATE = 0x0006,
    V_WM_CLOSE = 0x0010,
    V_WM_QUIT = 0x0012,
    V_WM_KEYDOWN = 0x0100,
    V_WM_KEYUP = 0x0101,
    V_WM_CHAR = 0x0102,  // one typed character in wParam (see PlatformTextInput)
    V_WM_SYSKEYDOWN = 0x0104,
    V_WM_SYSKEYUP = 0x0105,
    V_WM_LBUTTONDOWN = 0x0201,
    V_WM_LBUTTONUP = 0x0202,
    V_WM_RBUTTONDOWN = 0x0204,
    V_WM_RBUTTONUP = 0x0205,
    V_WM_MOUSEWHEEL = 0x020A,  // the delta in the high word of wParam, signed, 120 a notch up
};
enum : int { V_WA_INACTIVE = 0, V_WA_ACTIVE = 1 };
// Bit 30 of a key-down message's lParam: the key was down already (an auto-repeat).
const intptr_t V_KEY_WAS_DOWN = intptr_t(1) << 30;

// The program reads vk's slot: a system that acts on keys of its own (the
// browser: scrolling, its shortcuts) leaves that key to the program. Told for
// every key of the program before its window opens; nothing on the desktop.
void PlatformUseKey(int vk);

// The message words as Windows packs them: the backends that make messages
// pack with these, the window procedure unpacks with them.
// WM_SIZE's lParam: the client height in the high word, the width in the low word.
inline intptr_t SizeParam(int width, int height) {
    return static_cast<intptr_t>((static_cast<uint32_t>(height) & 0xFFFF) << 16 |
                                 (static_cast<uint32_t>(width) & 0xFFFF));
}
inline int SizeParamWidth(intptr_t lParam) {
    return static_cast<int>(static_cast<uintptr_t>(lParam) & 0xFFFF);
}
inline int SizeParamHeight(intptr_t lParam) {
    return static_cast<int>((static_cast<uintptr_t>(lParam) >> 16) & 0xFFFF);
}
// WM_ACTIVATE's wParam: nonzero in the high word while the window is
// minimised, the V_WA_ state in the low word.
inline uintptr_t ActivateParam(int state, bool minimised) {
    return (minimised ? uintptr_t(1) << 16 : 0) | static_cast<uintptr_t>(state & 0xFFFF);
}
inline bool ActivateParamMinimised(uintptr_t wParam) { return ((wParam >> 16) & 0xFFFF) != 0; }
// WM_MOUSEWHEEL's wParam: the signed wheel delta in the high word (120 a notch
// up), the buttons held in the low word (none from our backends).
inline uintptr_t WheelParam(int delta) {
    return static_cast<uintptr_t>(static_cast<uint16_t>(static_cast<int16_t>(delta))) << 16;
}
inline int WheelParamDelta(uintptr_t wParam) {
    return static_cast<int16_t>(static_cast<uint16_t>((wParam >> 16) & 0xFFFF));
}

// One message as the queue hands it out.
struct PlatformMessage {
    PlatformWindow* window;
    unsigned message;
    uintptr_t wParam;
    intptr_t lParam;
};

typedef intptr_t (*PlatformWindowProc)(PlatformWindow* window, unsigned message,
                                       uintptr_t wParam, intptr_t lParam);

// ---- Display-mode change results ----
enum : int {
    V_DISP_CHANGE_SUCCESSFUL = 0,
    V_DISP_CHANGE_RESTART = 1,
    V_DISP_CHANGE_FAILED = -1,
    V_DISP_CHANGE_BADMODE = -2,
    V_DISP_CHANGE_NOTUPDATED = -3,
    V_DISP_CHANGE_BADFLAGS = -4,
};

// Window frame kinds: a resizable framed window, or a borderless one that
// covers the display in the changed mode.
enum PlatformWindowStyle { STYLE_WINDOWED = 0, STYLE_FULLSCREEN = 1 };

// The pixel format the program asks for (the fields it sets).
struct PlatformPixelFormat {
    int doubleBuffer;  // 1
    int colorBits;     // 16
    int depthBits;     // 16
};

// A decoded image: RGB bytes, rows without gaps, bottom row first.
// Allocated with malloc; the receiver frees pixels, then the record.
struct RgbImage {
    int32_t width;
    int32_t height;
    unsigned char* pixels;
};

// ---- The services ----

// Modal box without owner (with V_MB_OWNED_BY_FOCUS in type: see there); answer V_IDOK,
// V_IDYES or V_IDNO, or 0 when no box could be shown (the start then takes the default,
// fullscreen). Text and caption are UTF-8.
int PlatformMessageBox(const char* text, const char* caption, unsigned type);

// Register the window class with its procedure; 1 on success, 0 if there is no display.
int PlatformRegisterClass(PlatformWindowProc proc);
// Unregister the class; 1 on success, 0 when it was not registered.
int PlatformUnregisterClass();

// Ask for a temporary full-screen mode; V_DISP_CHANGE_SUCCESSFUL or the refusal.
int PlatformChangeDisplayMode(int width, int height, int bits);
// Put the desktop mode back (no-op when it was never changed).
void PlatformRestoreDisplayMode();

// Create the hidden window at the screen's top-left corner with the given
// client size; fullscreen style uses the changed display mode. Null on failure.
PlatformWindow* PlatformCreateWindow(const char* title, int clientWidth, int clientHeight,
                                     PlatformWindowStyle style, const PlatformPixelFormat* format);
// Show, raise and give the keyboard focus to the window.
void PlatformShowWindow(PlatformWindow* window);
void PlatformSetForegroundWindow(PlatformWindow* window);
void PlatformSetFocus(PlatformWindow* window);
// Destroy the window; 1 on success.
int PlatformDestroyWindow(PlatformWindow* window);
// Current client-area size in pixels.
void PlatformGetClientSize(PlatformWindow* window, int* width, int* height);

// The window's drawing surface; null on failure. Release gives 1 on success.
PlatformDevice* PlatformGetDevice(PlatformWindow* window);
int PlatformReleaseDevice(PlatformWindow* window, PlatformDevice* device);
// Pick a pixel format for the surface: its index, 0 on failure.
int PlatformChoosePixelFormat(PlatformDevice* device, const PlatformPixelFormat* format);
// Apply the chosen format; 1 on success.
int PlatformSetPixelFormat(PlatformDevice* device, int index, const PlatformPixelFormat* format);

// OpenGL context: create (null on failure), make current (both null releases; 1 on success), delete (1 on success).
PlatformContext* PlatformCreateContext(PlatformDevice* device);
int PlatformMakeCurrent(PlatformDevice* device, PlatformContext* context);
int PlatformDeleteContext(PlatformContext* context);
// Present the back buffer.
void PlatformSwapBuffers(PlatformDevice* device);

// Take one message off the queue without waiting; 1 if one was read.
int PlatformPeekMessage(PlatformMessage* message);
// Hand a message to the window procedure; its result.
intptr_t PlatformDispatchMessage(const PlatformMessage* message);
// Default handling of a message the window procedure does not handle.
intptr_t PlatformDefWindowProc(PlatformWindow* window, unsigned message, uintptr_t wParam,
                               intptr_t lParam);
// Queue V_WM_QUIT with the exit code as wParam.
void PlatformPostQuitMessage(int exitCode);

// Cursor: visibility, global screen position read and warp; 1 on success.
void PlatformShowCursor(int show);
int PlatformGetCursorPos(int32_t* x, int32_t* y);
int PlatformSetCursorPos(int32_t x, int32_t y);

// High-resolution counter (0 when there is none) and the 32-bit millisecond timer.
int PlatformQueryPerformanceFrequency(int64_t* frequency);
int PlatformQueryPerformanceCounter(int64_t* count);
uint32_t PlatformTimeGetTime();

// Decode a BMP file into a new RgbImage; on failure shows its own box
// (caption "Error") and returns null.
RgbImage* PlatformLoadBmp(const char* path);

// The user's pictures folder, an absolute path without a trailing separator,
// into path (at most size bytes with the terminating zero); 1, or 0 with errno
// ENOENT when there is none and ENAMETOOLONG when its path does not fit (it is
// never cut).
int PlatformPicturesFolder(char* path, size_t size);
// The page's URL fragment (the browser's address after '#'): replaced by text
// without adding to the history ("" removes it); nothing off the browser.
void PlatformSetUrlFragment(const char* text);
// The fragment the page was opened with, without '#', into text (size bytes
// with the terminating zero); 0 when there is none, when it does not fit, and
// always off the browser.
int PlatformUrlFragment(char* text, size_t size);
// 1 once after the page's fragment was changed from outside the program (a
// link or the address bar in the open tab): PlatformUrlFragment then gives
// the new one. Always 0 off the browser.
int PlatformUrlFragmentChanged();
// The overlay's words as the page's own text, for a small screen and a screen
// reader; given only when they change, nothing off the browser: caption says
// what the picture shows, lines are the words in the order drawn (each ended
// by '\n'), the line at index marked (-1: none) is marked as the picture
// marks it, and news is to be told at once ("" for nothing new).
void PlatformSetPictureText(const char* caption, const char* lines, int marked, const char* news);
// 1 when the user has asked the system for less motion on the screen (the
// browser's prefers-reduced-motion); 0 off the browser.
int PlatformPrefersReducedMotion();
// The file of a save, one at a time, by UTF-8 path. Create it in folder so
// that no other name leads to it and no other process shares it (without any
// name where the system allows); null with errno set on failure.
std::FILE* PlatformCreateFile(const char* folder);
// Everything written to the file, through to the disk: 0, or the errno value.
// Nothing more is written to it afterwards.
int PlatformFlushFile();
// Give the flushed file the name path, never replacing a file (or a link) of
// that name, and put it in the user's hands (the browser hands it over as a
// download of the MIME type type); 0 on success, EEXIST when path is taken,
// else the errno value.
int PlatformPublishFile(const char* path, const char* type);
// Close the file; unless published, nothing of it is left.
void PlatformCloseFile();
// The most bytes one file of a save can hold: UINT64_MAX where it goes to a
// disk (whose room shows only when written), less where it is kept in memory.
uint64_t PlatformLargestFile();

// Typed text. While on, every character typed into the window comes as one
// V_WM_CHAR after the key-down that made it: wParam is its ASCII code below
// 128, and anything from 128 up is a character outside ASCII (a code-page
// byte from Win32's ANSI window, a Unicode code point from the others: one
// message for each UTF-8 sequence). SDL's text input is on only meanwhile;
// the page's text field takes the keyboard's focus meanwhile, and gives it
// back to the canvas when off. Win32 makes the messages always (the loop's
// TranslateMessage): the window procedure takes them only while it wants them.
void PlatformTextInput(int on);
// The clipboard's text up to its first line end (CR or LF) into text, at most
// size bytes with the terminating zero (cut to fit, bytes as the clipboard
// holds them: UTF-8, or Win32's ANSI code page): 1, or 0 when there is no
// text, and always in the page (whose paste goes into its text field).
int PlatformClipboardLine(char* text, size_t size);

// ---- The program ----
// The one entry into the system code, which every backend's main calls and
// whose exit status it returns: the start-up question, the frame loop and its
// idle pass (app/). Declared here so that a backend needs no header of the
// system code's.
int AppMain();
