"""Windowed start under Wine: the question answered No opens a window titled
"Vendrasso" at the screen's top-left corner with an 800 x 600 client area
that shows the gallery and pulls the pointer back to (400, 300); Esc ends
the program with status 0, and so does closing the window."""

import time

from winesession import WINDOW, WineSession, check, main
from harness import count_pixels


def white(r, g, b):
    return r > 200 and g > 200 and b > 200


def test_esc(wine, exe):
    with WineSession(wine) as s:
        s.start(exe)
        # The box is echoed to stderr, as on Linux.
        s.wait_stderr("Start FullScreen?: Would You Like To Run In Fullscreen Mode?", timeout=60)
        s.answer("Start FullScreen?", yes=False)
        x, y, width, height = s.client()
        check((width, height) == (800, 600), "client area %dx%d" % (width, height))
        # The frame's outer corner is at (0, 0): the client sits inside it by the
        # frame's width across and by the frame and title bar down (no window
        # manager draws them here, Wine keeps their room).
        check(0 < x < y <= 40, "client area at (%d, %d)" % (x, y))
        deadline = time.time() + 10
        count = 0
        while time.time() < deadline and count < 2000:
            count = count_pixels(s.pixels(), (0, 0, 800, 600), white)
        check(count >= 2000, "no frame shown (%d white pixels)" % count)
        s.mouse_move(120, 80)
        deadline = time.time() + 5
        while time.time() < deadline and s.mouse_location() != (400, 300):
            time.sleep(0.02)
        check(s.mouse_location() == (400, 300),
              "pointer not pulled back to (400, 300): %r" % (s.mouse_location(),))
        s.focus(WINDOW)
        s.key("Escape")
        status = s.wait_exit()
        check(status == 0, "Esc exit status %r" % status)


def test_close(wine, exe):
    with WineSession(wine) as s:
        s.start_windowed(exe)
        s.wait_frame()
        s.close_window(WINDOW)
        status = s.wait_exit()
        check(status == 0, "close exit status %r" % status)


TESTS = [test_esc, test_close]

if __name__ == "__main__":
    main(TESTS)
