"""Fullscreen under Wine. On an 800 x 600 x 16 screen Wine grants the mode
(ChangeDisplaySettingsA succeeds): Yes gives a popup covering the screen in
the window manager's fullscreen state, drawing the gallery; F1 switches to
a framed window and back. On a 1024 x 768 screen Wine refuses the mode with
DISP_CHANGE_BADMODE: "The graphics mode is not supported.", then the
question; Yes goes on in a window, No ends with "Program se uzavrie." and
status 1. The flows are the Linux test's; the checks that differ are here."""

from winesession import WineSession, check, linux_test, main

probes = linux_test("test_scenes")
shell = linux_test("test_shell_fullscreen")
# The first box of a session comes after Wine has set itself up.
FIRST_BOX = 60


def gallery_shown(s):
    """The gallery's probe points are white (waited for while the first frames come)."""
    s.wait_picture(lambda image: probes.scene_problem(image, 0))


def framed(w):
    """Below its title bar. The window manager fits the frame into the 800 x 600
    screen, so the client area is a little smaller than asked."""
    return w["y"] > 0 and 780 <= w["width"] <= 800 and 560 <= w["height"] <= 600


def fallback_window(s):
    check(s.client()[2:] == (800, 600), "fallback client area %r" % (s.client(),))
    gallery_shown(s)


def test_granted(wine, exe):
    with WineSession(wine, "800x600x16", window_manager=True) as s:
        shell.granted(s, exe, framed, shown=gallery_shown, first_box=FIRST_BOX)


def test_refused_go_on(wine, exe):
    with WineSession(wine, "1024x768x24") as s:
        shell.refused_go_on(s, exe, fallback_window, first_box=FIRST_BOX)


def test_refused_give_up(wine, exe):
    with WineSession(wine, "1024x768x24") as s:
        shell.refused_give_up(s, exe, first_box=FIRST_BOX)


TESTS = [test_granted, test_refused_go_on, test_refused_give_up]

if __name__ == "__main__":
    main(TESTS)
