// Opening and closing the render window. Every step that can fail is checked
// at once; a failure releases what was made (through CloseRenderWindow, the
// one teardown path) and then tells the user.
#include "app/render_window.h"

#include "app/window_proc.h"
#include "frame/frame_clock.h"
#include "platform/screen.h"
#include "text/font.h"

#include <GL/gl.h>
#include <GL/glu.h>

static void Warn(const char* text) { PlatformMessageBox(text, "ERROR", V_MB_ICONWARNING); }
static void Inform(const char* text) { PlatformMessageBox(text, "ERROR", V_MB_ICONINFORMATION); }

// Always returns 0, so a failing step in OpenRenderWindow can tear down, report and leave in one
// return statement. The teardown comes first, so a fullscreen mode is restored and the cursor
// shown before the box waits for an answer.
static int FailOpen(const char* text) {
    CloseRenderWindow();
    Warn(text);
    return 0;
}

// A null result means there is no text for the code; RequestDisplayMode then skips the reason and
// goes straight to its question.
static const char* DisplayChangeText(int result) {
    switch (result) {
        case V_DISP_CHANGE_RESTART:
            return "The computer must be restarted in order for the graphics mode to work.";
        case V_DISP_CHANGE_FAILED: return "The display driver failed the specified graphics mode.";
        case V_DISP_CHANGE_BADMODE: return "The graphics mode is not supported.";
        case V_DISP_CHANGE_BADFLAGS: return "An invalid set of flags was passed in.";
        default: return nullptr;
    }
}

// 1 to go on (fullscreen, or windowed after the user agreed), 0 to give up.
static int RequestDisplayMode(int width, int height, int bits, PlatformWindowStyle* style) {
    int result = PlatformChangeDisplayMode(width, height, bits);
    if (result == V_DISP_CHANGE_SUCCESSFUL) {
        *style = STYLE_FULLSCREEN;
        return 1;
    }
    const char* text = DisplayChangeText(result);
    if (text) PlatformMessageBox(text, "Chyba pri inicializacii grafickeho rezimu", V_MB_ICONERROR);
    int answer = PlatformMessageBox(
        "Chyba pri inicializacii grafickeho rezimu. Chcete pokracovat v okne?", "Chyba",
        V_MB_YESNO | V_MB_ICONWARNING);
    if (answer == V_IDYES) {
        // Later code reads this flag as the mode really in use: CloseRenderWindow then restores no
        // display mode, and the next F1 in AppMain flips 0 to 1 and tries fullscreen again.
        FullscreenFlag = 0;
        *style = STYLE_WINDOWED;
        return 1;
    }
    PlatformMessageBox("Program se uzavrie.", "ERROR", V_MB_ICONERROR);
    return 0;
}

int OpenRenderWindow(const char* title, int width, int height, int bits, unsigned char fullscreen) {
    FullscreenFlag = fullscreen;
    if (!PlatformRegisterClass(MainWindowProc)) {
        Warn("Chyba pri registracii triedy okna.");
        return 0;
    }
    PlatformWindowStyle style = STYLE_WINDOWED;
    if (FullscreenFlag && !RequestDisplayMode(width, height, bits, &style)) return 0;

    // The platform fixes the pixel format when it makes the window, so the
    // descriptor is ready before the window rather than after it.
    if (!PixelFormatFilled) {
        // Only the first call's bits reach the pixel format; on later opens the argument affects
        // just the display mode request.
        RenderPixelFormat = PlatformPixelFormat{1, bits, 16};
        PixelFormatFilled = true;
    }
    RenderWindow = PlatformCreateWindow(title, width, height, style, &RenderPixelFormat);
    if (!RenderWindow) return FailOpen("Chyba pri tvorbe okna.");
    RenderDevice = PlatformGetDevice(RenderWindow);
    if (!RenderDevice) return FailOpen("Nejde vytvorit GL Device Context.");
    int format = PlatformChoosePixelFormat(RenderDevice, &RenderPixelFormat);
    if (!format) return FailOpen("Nejde nájst PixelFormat.");
    if (!PlatformSetPixelFormat(RenderDevice, format, &RenderPixelFormat))
        return FailOpen("Nejde nastavit PixelFormat.");
    RenderContext = PlatformCreateContext(RenderDevice);
    if (!RenderContext) return FailOpen("Nejde vytvorit GL Rendering Context.");
    // The context has to be current before ResizeView, InitRenderState and BuildGlyphLists, since
    // GL calls act on the current context.
    if (!PlatformMakeCurrent(RenderDevice, RenderContext))
        return FailOpen("Nejde aktivovat GL Rendering Context.");

    PlatformShowWindow(RenderWindow);
    PlatformSetForegroundWindow(RenderWindow);
    PlatformSetFocus(RenderWindow);

    // A window accepted after a refused mode is set up with the requested size.
    if (!fullscreen) {
        int clientWidth = 0, clientHeight = 0;
        PlatformGetClientSize(RenderWindow, &clientWidth, &clientHeight);
        ResizeView(clientWidth, clientHeight);
    } else {
        // The test reads the parameter, not FullscreenFlag: after a refused mode the parameter is
        // still 1 while the flag is already 0, so this branch runs.
        ResizeView(width, height);
    }
    if (!InitRenderState()) return FailOpen("Chyba pri inicializácii.");
    BuildGlyphLists();
    // Runs on every successful open, so an F1 switch starts the clock again too.
    ClockStart(ProgramClock);
    PlatformShowCursor(0);
    PlatformSetCursorPos(ScreenCentreX, ScreenCentreY);
    return 1;
}

// Also works on a half-opened window: each handle is tested before its release and cleared after
// it. The order reverses the opening, context, device, window, then class, because each depends on
// the next.
void CloseRenderWindow() {
    FreeGlyphLists();
    PlatformShowCursor(1);
    // FullscreenFlag must still describe the window being closed, which is why AppMain flips it
    // only after this call.
    if (FullscreenFlag) PlatformRestoreDisplayMode();
    if (RenderContext) {
        if (!PlatformMakeCurrent(nullptr, nullptr)) Inform("DC a RC chyba.");
        if (!PlatformDeleteContext(RenderContext)) Inform("Chyba: Delete Rendering Context.");
        RenderContext = nullptr;
    }
    if (RenderDevice) {
        if (!PlatformReleaseDevice(RenderWindow, RenderDevice))
            Inform("Chyba: Uvolnenia Device Context.");
        RenderDevice = nullptr;
    }
    if (RenderWindow) {
        if (!PlatformDestroyWindow(RenderWindow)) Inform("Chyba: hWnd.");
        RenderWindow = nullptr;
    }
    // A window class can be unregistered only once its windows are gone; the next open registers
    // it again.
    if (!PlatformUnregisterClass()) Inform("Nejde odregistrovat okno.");
}

void ResizeView(int width, int height) {
    // Size messages can come while no context exists; they must not touch GL then.
    if (!RenderContext) return;
    // A zero height would make the aspect ratio below divide by zero.
    if (height == 0) height = 1;
    glViewport(0, 0, width, height);
    glMatrixMode(GL_PROJECTION);
    glLoadIdentity();
    // The casts keep the ratio fractional: 800 by 600 gives 1.333, where integer division would
    // give 1.
    gluPerspective(45.0, static_cast<double>(width) / static_cast<double>(height),
                   static_cast<double>(0.1f), 100.0);
    // Leaves the modelview matrix selected, so later matrix calls do not change the projection.
    glMatrixMode(GL_MODELVIEW);
    glLoadIdentity();
}

// Needed on every open, because a new context starts with GL's default state. Returns 0 when the
// font texture fails to load, which makes the whole open fail.
int InitRenderState() {
    if (!LoadFontTexture()) return 0;
    glShadeModel(GL_FLAT);
    glClearColor(0.0f, 0.0f, 0.0f, 0.5f);
    return 1;
}
