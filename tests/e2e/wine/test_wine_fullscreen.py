"""Fullscreen under Wine: the Linux fullscreen test as it is. On an
800 x 600 x 16 screen Wine grants the mode (ChangeDisplaySettingsA succeeds)
and the popup window covers the screen in the window manager's fullscreen
state; F1 switches to a framed window and back. On a 1024 x 768 screen Wine
refuses the mode with DISP_CHANGE_BADMODE: its message, the question, Yes
goes on in a window, No ends with "Program se uzavrie." and status 1."""

from winesession import linux_test, main, under_wine


def test_fullscreen(wine, exe):
    under_wine(linux_test("test_shell_fullscreen"), wine, exe)


TESTS = [test_fullscreen]

if __name__ == "__main__":
    main(TESTS)
