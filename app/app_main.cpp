// Program entry and the frame loop. The loop never waits: it drains the
// message queue, and whenever the queue is empty it runs one idle pass
// (draw if active, a save on F12 or M from the frame just drawn, present
// unless Esc, then the F1 switch). While an animation is saved, each pass
// draws its next frame instead.
#include "platform/platform.h"

#include "app/render_window.h"
#include "app/window_proc.h"
#include "frame/equation_line.h"
#include "frame/explore.h"
#include "frame/frame_state.h"
#include "frame/key_actions.h"
#include "frame/key_table.h"
#include "frame/page_text.h"
#include "frame/render_frame.h"
#include "platform/screen.h"
#include "save/save_animation.h"
#include "save/save_picture.h"
#include "scene/scene_table.h"

static const char* const Title = "Vendrasso";

// Exit status of a window that could not be opened: a failure, not success.
static const int OpenFailed = 1;

// Every key the program reads, for a system that acts on keys of its own. The
// equation line's come while the page's text field has the focus, whose keys
// are its own.
static void UseProgramKeys() {
    for (const SceneEntry& row : SceneTable) PlatformUseKey(row.key);
    for (const KeyRow& row : KeyRows)
        if (row.mode != EquationLineMode) PlatformUseKey(row.key);
}

int AppMain() {
    UseProgramKeys();
    if (PlatformMessageBox("Would You Like To Run In Fullscreen Mode?", "Start FullScreen?",
                           V_MB_YESNO | V_MB_ICONQUESTION) == V_IDNO)
        FullscreenFlag = 0;
    const int32_t shared = OpenSharedExplore();  // a shared page's address (the browser's only)
    if (shared >= 0) SceneId = shared;
    if (!OpenRenderWindow(Title, ScreenWidth, ScreenHeight, 16, FullscreenFlag)) return OpenFailed;

    PlatformMessage message = {};
    bool quit = false;
    for (;;) {
        if (PlatformPeekMessage(&message)) {
            if (message.message == V_WM_QUIT) break;
            PlatformDispatchMessage(&message);
            continue;
        }
        if (ActiveFlag && SavingAnimation()) {
            SaveAnimationFrame();
        } else if (ActiveFlag) {
            FollowChangedLink();
            RenderFrame();
            SavePictureOnKey();
            SaveAnimationOnKey();
        }
        if (ActiveFlag) ShowPageText();
        // Esc closes an open equation line instead (its key-down never reaches the table).
        if (KeyTable[KeyOf(Quit)] && !EquationLine.open)
            quit = true;
        else
            PlatformSwapBuffers(RenderDevice);
        if (KeyTable[KeyOf(SwitchFullscreen)]) {
            KeyTable[KeyOf(SwitchFullscreen)] = 0;
            CancelAnimation();
            CloseRenderWindow();
            FullscreenFlag = !FullscreenFlag;
            if (!OpenRenderWindow(Title, ScreenWidth, ScreenHeight, 16, FullscreenFlag)) return OpenFailed;
        }
        if (quit) break;
    }
    CancelAnimation();
    CloseRenderWindow();
    // Esc and the close request both end normally; the last message's
    // wParam means nothing to a shell.
    return 0;
}
