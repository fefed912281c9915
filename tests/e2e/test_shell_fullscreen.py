"""Fullscreen: on an 800 x 600 x 16 screen, Yes gives a fullscreen window and
F1 switches to a window and back. On a 1024 x 768 screen the mode is refused:
"The graphics mode is not supported.", then the question; Yes goes on in a
window, No shows "Program se uzavrie." and ends with status 1."""

from harness import Session, check, run

REFUSED = "Chyba pri inicializacii grafickeho rezimu: The graphics mode is not supported."
QUESTION = "Chyba: Chyba pri inicializacii grafickeho rezimu. Chcete pokracovat v okne?"


def test(binary):
    with Session("800x600x16", window_manager=True) as s:
        s.start(binary)
        s.answer("Start FullScreen?", yes=True)
        w = s.settle(True)
        check((w["x"], w["y"], w["width"], w["height"]) == (0, 0, 800, 600), "fullscreen %r" % w)
        s.focus("Vendrasso")
        w = s.switch(False)
        # Framed: the client area is 800 x 600, below the title bar of a frame at (0, 0).
        check((w["width"], w["height"]) == (800, 600) and w["y"] > 0, "windowed %r" % w)
        s.focus("Vendrasso")
        w = s.switch(True)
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
        check(not s.fullscreen(), "fallback window is fullscreen")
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
