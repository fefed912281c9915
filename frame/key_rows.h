// The rows of the key table, one an action of the program, in the order of
// the page's key list: its name, its key (a virtual-key code), whether Shift
// is part of it, the mode it belongs to (or Specified, the keys read in every
// mode), whether it acts on auto-repeat, the key's name on the key lines and
// the page's buttons, its word on its mode's key line (null: not on the line;
// "": shares the next one's) and its place there (0: none), whether the page
// has a button for it, and the text of the page's row it begins (null: its
// button joins the row above). A list of ROW(...) calls, so that
// key_actions.h makes the table, the readers' keys and the key lines of them
// and the page's side makes its buttons.
//
// Who reads a key first: each key has one reader for each of its Shift
// states, so the order of the frame (camera, scene selection, trace mode,
// explore mode, then the saves and the shell's keys) decides nothing. The
// equation line takes the whole keyboard while it is open: its key-downs go
// to the line alone (F1 excepted), every auto-repeat of a row that says so
// acting, and the others see no key; its Esc closes the line instead of
// quitting. Its rows share keys with the others' for that reason.
#pragma once

#include "platform/keys.h"

#define KEY_ROWS(ROW)                                                                                            \
    ROW(FlyForward, V_VK_UP, EitherShift, Specified, 0, "Up", nullptr, 0, 1,                                     \
        "fly forward (also the left mouse button)")                                                              \
    ROW(FlyBackward, V_VK_DOWN, EitherShift, Specified, 0, "Down", nullptr, 0, 1,                                \
        "fly backward (also the right mouse button)")                                                            \
    ROW(LookUp, V_VK_PRIOR, EitherShift, Specified, 0, "Page Up", nullptr, 0, 1,                                 \
        "look up / down by 1 degree per frame")                                                                  \
    ROW(LookDown, V_VK_NEXT, EitherShift, Specified, 0, "Page Down", nullptr, 0, 1, nullptr)                     \
    ROW(TurnLeft, V_VK_LEFT, EitherShift, Specified, 0, "Left", nullptr, 0, 1,                                   \
        "turn left / right by 1 degree per frame")                                                               \
    ROW(TurnRight, V_VK_RIGHT, EitherShift, Specified, 0, "Right", nullptr, 0, 1, nullptr)                       \
    ROW(FlySlowly, V_VK_SHIFT, EitherShift, Specified, 0, "Shift", nullptr, 0, 1,                                \
        "fly slowly (5 instead of 25 units per second)")                                                         \
    ROW(ResetCamera, V_VK_R, EitherShift, Specified, 0, "R", nullptr, 0, 1, "reset the camera")                  \
    ROW(NextScene, V_VK_ADD, EitherShift, Specified, 0, "+", nullptr, 0, 1,                                      \
        "next / previous scene (keypad + / \u2212)")                                                             \
    ROW(PreviousScene, V_VK_SUBTRACT, EitherShift, Specified, 0, "\u2212", nullptr, 0, 1, nullptr)               \
    ROW(HelpScreen, V_VK_H, EitherShift, Specified, 0, "H", nullptr, 0, 1, "help screen (hold)")                 \
    ROW(SwitchFullscreen, V_VK_F1, EitherShift, Specified, 0, "F1", nullptr, 0, 1,                               \
        "switch between fullscreen and windowed")                                                                \
    ROW(SaveFramePicture, V_VK_F12, NoShift, Specified, 0, "F12", nullptr, 0, 1,                                 \
        "save the frame as a PNG picture (a download)")                                                          \
    ROW(SaveFrameDrawing, V_VK_F12, WithShift, Specified, 0, "F12", nullptr, 0, 1,                               \
        "save the curves and captions as an SVG drawing (a download)")                                           \
    ROW(Quit, V_VK_ESCAPE, EitherShift, Specified, 0, "Esc", nullptr, 0, 1, "quit")                              \
    ROW(ExploreSwitch, V_VK_E, EitherShift, ExploreMode, 0, "E", "off", 7, 1,                                    \
        "explore mode on / off: change the scene's curves live")                                                 \
    ROW(NextParameter, V_VK_N, NoShift, ExploreMode, 1, "N", "next", 1, 1,                                       \
        "explore mode: next / previous parameter")                                                               \
    ROW(PreviousParameter, V_VK_N, WithShift, ExploreMode, 1, "N", nullptr, 0, 1, nullptr)                       \
    ROW(StepUp, V_VK_OEM_PERIOD, NoShift, ExploreMode, 1, ".", "", 2, 1,                                         \
        "explore mode: the parameter one step up / down (also the wheel; Shift: a tenth)")                       \
    ROW(StepDown, V_VK_OEM_COMMA, NoShift, ExploreMode, 1, ",", "or wheel step", 3, 1, nullptr)                  \
    ROW(FineStepUp, V_VK_OEM_PERIOD, WithShift, ExploreMode, 1, ".", "fine", 4, 0, nullptr)                      \
    ROW(FineStepDown, V_VK_OEM_COMMA, WithShift, ExploreMode, 1, ",", nullptr, 0, 0, nullptr)                    \
    ROW(CycleConstruction, V_VK_C, EitherShift, ExploreMode, 0, "C", "lines", 5, 1,                              \
        "explore mode: construction geometry as specified / on / off")                                           \
    ROW(RestoreParameters, V_VK_BACK, EitherShift, ExploreMode, 0, "Backspace", "start", 6, 1,                   \
        "explore mode: the scene's parameters back to their start")                                              \
    ROW(TraceSwitch, V_VK_T, EitherShift, TraceMode, 0, "T", "off", 1, 1,                                        \
        "trace mode on / off: each curve drawn by its moving point and mechanism")                               \
    ROW(PauseTrace, V_VK_SPACE, EitherShift, TraceMode, 0, "Space", "pause", 2, 1, "trace mode: pause / resume") \
    ROW(RestartTrace, V_VK_HOME, EitherShift, TraceMode, 0, "Home", "start", 3, 1,                               \
        "trace mode: back to the start")                                                                         \
    ROW(StepBack, V_VK_O, NoShift, TraceMode, 0, "O", "", 4, 1,                                                  \
        "trace mode, paused: the point one step back / forward (Shift: a tenth)")                                \
    ROW(StepForward, V_VK_P, NoShift, TraceMode, 0, "P", "step", 5, 1, nullptr)                                  \
    ROW(FineStepBack, V_VK_O, WithShift, TraceMode, 0, "O", nullptr, 0, 0, nullptr)                              \
    ROW(FineStepForward, V_VK_P, WithShift, TraceMode, 0, "P", nullptr, 0, 0, nullptr)                           \
    ROW(SlowerTrace, V_VK_S, EitherShift, TraceMode, 0, "S", "", 6, 1,                                           \
        "trace mode: slower / faster (the period doubles / halves)")                                             \
    ROW(FasterTrace, V_VK_F, EitherShift, TraceMode, 0, "F", "speed", 7, 1, nullptr)                             \
    ROW(SaveTraceAnimation, V_VK_M, EitherShift, TraceMode, 0, "M", "save", 8, 1,                                \
        "trace mode: save one whole period as an animated PNG (a download)")                                     \
    ROW(OpenLine, V_VK_RETURN, EitherShift, Specified, 0, "Enter", nullptr, 0, 1,                                \
        "your curve (scene 13): open the equation line; Enter again draws the equation")                        \
    ROW(AcceptLine, V_VK_RETURN, EitherShift, EquationLineMode, 0, "Enter", "draw", 1, 0, nullptr)                \
    ROW(CloseLine, V_VK_ESCAPE, EitherShift, EquationLineMode, 0, "Esc", "close", 2, 0, nullptr)                  \
    ROW(CaretLeft, V_VK_LEFT, EitherShift, EquationLineMode, 1, "Left", nullptr, 0, 0, nullptr)                   \
    ROW(CaretRight, V_VK_RIGHT, EitherShift, EquationLineMode, 1, "Right", nullptr, 0, 0, nullptr)                \
    ROW(CaretHome, V_VK_HOME, EitherShift, EquationLineMode, 0, "Home", nullptr, 0, 0, nullptr)                   \
    ROW(CaretEnd, V_VK_END, EitherShift, EquationLineMode, 0, "End", nullptr, 0, 0, nullptr)                      \
    ROW(EraseBack, V_VK_BACK, EitherShift, EquationLineMode, 1, "Backspace", nullptr, 0, 0, nullptr)              \
    ROW(EraseForward, V_VK_DELETE, EitherShift, EquationLineMode, 1, "Delete", nullptr, 0, 0, nullptr)            \
    ROW(EarlierEquation, V_VK_UP, EitherShift, EquationLineMode, 1, "Up", "", 3, 0, nullptr)                      \
    ROW(LaterEquation, V_VK_DOWN, EitherShift, EquationLineMode, 1, "Down", "earlier", 4, 0, nullptr)             \
    ROW(PasteLine, V_VK_V, WithControl, EquationLineMode, 0, "Ctrl+V", "paste", 5, 0, nullptr)                    \
    ROW(PasteLineShifted, V_VK_INSERT, WithShift, EquationLineMode, 0, "Insert", nullptr, 0, 0, nullptr)
