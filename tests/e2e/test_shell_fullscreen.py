"""Fullscreen: on an 800 x 600 x 16 screen, Yes gives a fullscreen window and
F1 switches to a window and back. On a 1024 x 768 screen the mode is refused:
"The graphics mode is not supported.", then the question; Yes goes on in a
window, No shows "Program se uzavrie." and ends with status 1.

The three flows are also the Windows build's under Wine
(wine/test_wine_fullscreen.py): what differs between the two (the framed
window's size, the fallback window, a picture check, how long the first box
may take) comes in as arguments."""

from harness import Session, check, run

WINDOW = "Vendrasso"
REFUSED = "Chyba pri inicializacii grafickeho rezimu: The graphics mode is not supported."
QUESTION = "Chyba: Chyba pri inicializacii grafickeho rezimu. Chcete pokracovat v okne?"
GIVE_UP = "ERROR: Program se uzavrie."


def granted(s, binary, windowed_ok, shown=lambda s: None, first_box=15):
    """Yes: fullscreen over the whole 800 x 600 screen; F1 framed, F1 fullscreen
    again (shown(s) checks the picture in each fullscreen); Esc ends with 0."""
    s.start(binary)
    s.answer("Start FullScreen?", yes=True, timeout=first_box)
    w = s.settle(True)
    check((w["x"], w["y"], w["width"], w["height"]) == (0, 0, 800, 600), "fullscreen %r" % w)
    shown(s)
    s.focus(WINDOW)
    w = s.switch(False)
    check(windowed_ok(w), "windowed %r" % w)
    s.focus(WINDOW)
    w = s.switch(True)
    check((w["x"], w["y"], w["width"], w["height"]) == (0, 0, 800, 600),
          "fullscreen again %r" % w)
    shown(s)
    s.focus(WINDOW)
    s.key("Escape")
    check(s.wait_exit() == 0, "Esc exit status")


def refused_go_on(s, binary, in_window, first_box=15):
    """The refusal, then the question answered Yes: in_window(s) checks the
    fallback window; Esc ends with 0."""
    s.start(binary)
    s.answer("Start FullScreen?", yes=True, timeout=first_box)
    s.wait_stderr(REFUSED)
    s.answer("Chyba pri inicializacii grafickeho rezimu", yes=True)
    s.wait_stderr(QUESTION)
    s.answer("Chyba", yes=True)
    in_window(s)
    s.focus(WINDOW)
    s.key("Escape")
    check(s.wait_exit() == 0, "Esc exit status after the fallback")


def refused_give_up(s, binary, first_box=15):
    """The refusal, then the question answered No: no window, the three boxes
    in order, status 1."""
    s.start(binary)
    s.answer("Start FullScreen?", yes=True, timeout=first_box)
    s.answer("Chyba pri inicializacii grafickeho rezimu", yes=True)
    s.answer("Chyba", yes=False)
    s.wait_stderr(GIVE_UP)
    check(s.window(WINDOW) is None, "a window was opened")
    s.answer("ERROR", yes=True)
    check(s.wait_exit() == 1, "declined fallback must end with status 1")
    lines = s.stderr_lines()
    check(lines.index(REFUSED) < lines.index(QUESTION) < lines.index(GIVE_UP),
          "boxes out of order: %r" % lines)


def framed(w):
    """The client area is 800 x 600, below the title bar of a frame at (0, 0)."""
    return (w["width"], w["height"]) == (800, 600) and w["y"] > 0


def fallback_window(s):
    w = s.wait_window(WINDOW)
    check((w["width"], w["height"]) == (800, 600), "fallback window %r" % w)
    check(not s.fullscreen(), "fallback window is fullscreen")


def test(binary):
    with Session("800x600x16", window_manager=True) as s:
        granted(s, binary, framed)
    with Session("1024x768x24") as s:
        refused_go_on(s, binary, fallback_window)
    with Session("1024x768x24") as s:
        refused_give_up(s, binary)


run(test)
