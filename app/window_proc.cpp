// Every message the render window handles; all others go to default handling,
// among them the system keys (so Alt combinations never reach the key table).
// A typed character is taken and still handed to default handling.
#include "app/window_proc.h"

#include "app/render_window.h"
#include "frame/equation_line.h"
#include "frame/key_table.h"
#include "save/save_animation.h"

static void SetKey(uintptr_t code, unsigned char down) {
    if (code < 256) KeyTable[code] = down;
}

intptr_t MainWindowProc(PlatformWindow* window, unsigned message, uintptr_t wParam,
                        intptr_t lParam) {
    switch (message) {
        case V_WM_SIZE:
            ResizeView(SizeParamWidth(lParam), SizeParamHeight(lParam));
            AnimationResized(SizeParamWidth(lParam), SizeParamHeight(lParam));
            return 0;
        case V_WM_ACTIVATE:
            ActiveFlag = ActivateParamMinimised(wParam) ? 0 : 1;
            return 0;
        case V_WM_CLOSE:
            PlatformPostQuitMessage(0);
            return 0;
        case V_WM_KEYDOWN:
            // The equation line, while open, takes the keys before anyone.
            if (EquationLineTakesKeyDown(wParam, (lParam & V_KEY_WAS_DOWN) != 0)) return 0;
            // Every key-down sets the slot, repeats included (F1 and keypad
            // + / - take each repeat as a press); the once-per-press readers
            // take their presses from the count instead.
            SetKey(wParam, 1);
            CountKeyDown(wParam, (lParam & V_KEY_WAS_DOWN) != 0);
            return 0;
        case V_WM_KEYUP:
            SetKey(wParam, 0);
            EquationLineKeyUp(wParam);
            return 0;
        case V_WM_CHAR:
            // Kept while the line is open; default handling as for any other.
            EquationLineCharacter(wParam);
            return PlatformDefWindowProc(window, message, wParam, lParam);
        case V_WM_LBUTTONDOWN: KeyTable[V_VK_LBUTTON] = 1; return 0;
        case V_WM_LBUTTONUP: KeyTable[V_VK_LBUTTON] = 0; return 0;
        case V_WM_RBUTTONDOWN: KeyTable[V_VK_RBUTTON] = 1; return 0;
        case V_WM_RBUTTONUP: KeyTable[V_VK_RBUTTON] = 0; return 0;
        case V_WM_MOUSEWHEEL:
            WheelDelta += WheelParamDelta(wParam);
            return 0;
        default:
            return PlatformDefWindowProc(window, message, wParam, lParam);
    }
}
