"""Fullscreen: on an 800 x 600 x 16 screen, Yes gives a fullscreen window and
F1 switches to a window and back. On a 1024 x 768 screen the mode is refused:
"The graphics mode is not supported.", then the question; Yes goes on in a
window, No shows "Program se uzavrie." and ends with status 1."""

import time

from harness import Session, TestFailure, check, run

REFUSED = "Chyba pri inicializacii grafickeho rezimu: The graphics mode is not supported."
QUESTION = "Chyba: Chyba pri inicializacii grafickeho rezimu. Chcete pokracovat v okne?"


def fullscreen_state(s):
    """True when the window manager has put the Vendrasso window in the fullscreen state."""
    w = s.wait_window("Vendrasso")
    out = s.x("xprop", "-id", w["id"], "_NET_WM_STATE", check_rc=False)
    return "_NET_WM_STATE_FULLSCREEN" in out


def wait_mode(s, fullscreen, timeout=15):
    deadline = time.time() + timeout
    while time.time() < deadline:
        if s.window("Vendrasso") and fullscreen_state(s) == fullscreen:
            return s.wait_window("Vendrasso")
        time.sleep(0.1)
    raise TestFailure("window did not become %s" % ("fullscreen" if fullscreen else "windowed"))


def test(binary):
    with Session("800x600x16", window_manager=True) as s:
        s.start(binary)
        s.answer("Start FullScreen?", yes=True)
        w = wait_mode(s, True)
        check((w["x"], w["y"], w["width"], w["height"]) == (0, 0, 800, 600), "fullscreen %r" % w)
        s.focus("Vendrasso")
        s.key("F1")
        w = wait_mode(s, False)
        # Framed: the client area is 800 x 600, below the title bar of a frame at (0, 0).
        check((w["width"], w["height"]) == (800, 600) and w["y"] > 0, "windowed %r" % w)
        s.focus("Vendrasso")
        s.key("F1")
        w = wait_mode(s, True)
        check((w["x"], w["y"]) == (0, 0), "fullscreen again %r" % w)
        s.focus("Vendrasso")
        s.key("Escape")
        check(s.wait_exit() == 0, "Esc exit status")

    with Session("1024x768x24") as s:
        s.start(binary)
        s.answer("Start FullScreen?", yes=True)
        s.wait_stderr(REFUSED)
        s.answer("Chyba pri inicializacii grafickeho rezimu", yes=True)
        s.wait_stderr(QUESTION)
        s.answer("Chyba", yes=True)
        w = s.wait_window("Vendrasso")
        check((w["width"], w["height"]) == (800, 600), "fallback window %r" % w)
        check(not fullscreen_state(s), "fallback window is fullscreen")
        s.focus("Vendrasso")
        s.key("Escape")
        check(s.wait_exit() == 0, "Esc exit status after fallback")

    with Session("1024x768x24") as s:
        s.start(binary)
        s.answer("Start FullScreen?", yes=True)
        s.answer("Chyba pri inicializacii grafickeho rezimu", yes=True)
        s.answer("Chyba", yes=False)
        s.wait_stderr("ERROR: Program se uzavrie.")
        s.answer("ERROR", yes=True)
        check(s.wait_exit() == 1, "declined fallback must end with status 1")
        lines = s.stderr_lines()
        check(lines.index(REFUSED) < lines.index(QUESTION) < lines.index("ERROR: Program se uzavrie."),
              "boxes out of order: %r" % lines)


run(test)
