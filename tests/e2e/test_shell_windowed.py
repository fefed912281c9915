"""Windowed start: No at the question opens an 800 x 600 "Vendrasso" window at
(0, 0) that shows frames and keeps the pointer at (400, 300); Esc ends it with
status 0, and so does the window manager's close request."""

import time

from harness import Session, check, count_pixels, run


def test(binary):
    with Session("1024x768x24") as s:
        s.start(binary)
        s.wait_stderr("Start FullScreen?: Would You Like To Run In Fullscreen Mode?")
        s.answer("Start FullScreen?", yes=False)
        w = s.wait_window("Vendrasso")
        check((w["x"], w["y"], w["width"], w["height"]) == (0, 0, 800, 600),
              "window geometry %r" % w)
        # Frames are presented: the gallery's white curves appear in the window.
        deadline = time.time() + 10
        white = 0
        while time.time() < deadline and white < 2000:
            white = count_pixels(s.pixels(), (0, 0, 800, 600), lambda r, g, b: r > 200 and g > 200 and b > 200)
        check(white >= 2000, "no frame shown (%d white pixels)" % white)
        s.mouse_move(120, 80)
        pulled_back = False
        deadline = time.time() + 5
        while time.time() < deadline and not pulled_back:
            pulled_back = s.mouse_location() == (400, 300)
        check(pulled_back, "pointer not pulled back to (400, 300): %r" % (s.mouse_location(),))
        check(s.running(), "program ended early")
        s.focus("Vendrasso")
        s.key("Escape")
        status = s.wait_exit()
        check(status == 0, "Esc exit status %r" % status)

    with Session("1024x768x24") as s:
        s.start(binary)
        s.answer("Start FullScreen?", yes=False)
        s.wait_window("Vendrasso")
        s.close_window("Vendrasso")
        status = s.wait_exit()
        check(status == 0, "close exit status %r" % status)


run(test)
