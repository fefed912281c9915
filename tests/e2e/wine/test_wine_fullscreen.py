"""Fullscreen under Wine. On an 800 x 600 x 16 screen Wine grants the mode
(ChangeDisplaySettingsA succeeds): Yes gives a popup covering the screen in
the window manager's fullscreen state, drawing the gallery; F1 switches to
a framed window and back. On a 1024 x 768 screen Wine refuses the mode with
DISP_CHANGE_BADMODE: "The graphics mode is not supported.", then the
question; Yes goes on in a window, No ends with "Program se uzavrie." and
status 1."""

from winesession import WINDOW, WineSession, check, linux_test, main

probes = linux_test("test_scenes")
shell = linux_test("test_shell_fullscreen")


def gallery_shown(s):
    """The gallery's probe points are white (waited for while the first frames come)."""
    s.wait_picture(lambda image: probes.scene_problem(image, 0))


def test_granted(wine, exe):
    with WineSession(wine, "800x600x16", window_manager=True) as s:
        s.start(exe)
        s.answer("Start FullScreen?", yes=True, timeout=60)
        w = s.settle(True)
        check((w["x"], w["y"], w["width"], w["height"]) == (0, 0, 800, 600), "fullscreen %r" % w)
        gallery_shown(s)
        s.focus(WINDOW)
        w = s.switch(False)
        # Framed, below its title bar. The window manager fits the frame into
        # the 800 x 600 screen, so the client area is a little smaller than asked.
        check(w["y"] > 0 and 780 <= w["width"] <= 800 and 560 <= w["height"] <= 600,
              "windowed %r" % w)
        s.focus(WINDOW)
        w = s.switch(True)
        check((w["x"], w["y"], w["width"], w["height"]) == (0, 0, 800, 600),
              "fullscreen again %r" % w)
        gallery_shown(s)
        s.focus(WINDOW)
        s.key("Escape")
        check(s.wait_exit() == 0, "Esc exit status")


def test_refused_go_on(wine, exe):
    with WineSession(wine, "1024x768x24") as s:
        s.start(exe)
        s.answer("Start FullScreen?", yes=True, timeout=60)
        s.wait_stderr(shell.REFUSED)
        s.answer("Chyba pri inicializacii grafickeho rezimu", yes=True)
        s.wait_stderr(shell.QUESTION)
        s.answer("Chyba", yes=True)
        check(s.client()[2:] == (800, 600), "fallback client area %r" % (s.client(),))
        gallery_shown(s)
        s.focus(WINDOW)
        s.key("Escape")
        check(s.wait_exit() == 0, "Esc exit status after the fallback")


def test_refused_give_up(wine, exe):
    with WineSession(wine, "1024x768x24") as s:
        s.start(exe)
        s.answer("Start FullScreen?", yes=True, timeout=60)
        s.answer("Chyba pri inicializacii grafickeho rezimu", yes=True)
        s.answer("Chyba", yes=False)
        s.wait_stderr("ERROR: Program se uzavrie.")
        check(s.window(WINDOW) is None, "a window was opened")
        s.answer("ERROR", yes=True)
        check(s.wait_exit() == 1, "declined fallback must end with status 1")
        lines = s.stderr_lines()
        check(lines.index(shell.REFUSED) < lines.index(shell.QUESTION)
              < lines.index("ERROR: Program se uzavrie."), "boxes out of order: %r" % lines)


TESTS = [test_granted, test_refused_go_on, test_refused_give_up]

if __name__ == "__main__":
    main(TESTS)
