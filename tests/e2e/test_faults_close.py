"""The window closed (WM_DELETE_WINDOW, as a window manager sends it) while a
scene is being drawn, with its scene key held and, in some cases, the camera
flying, a button down or the help screen shown: the program ends at once with
status 0 and says nothing."""

from harness import Session, check, count_pixels, run

QUESTION = "Start FullScreen?: Would You Like To Run In Fullscreen Mode?"

# name, keys held while the window is closed (the scene key first), pointer button held.
CASES = [
    ("gallery", ["a"], None),
    ("Bezier curves", ["1"], None),
    ("epicycloids, flying forward", ["7", "Up"], None),
    ("spinning spiral, help shown", ["w", "h"], None),
    ("lemniscate, left button down", ["9"], 1),
]


def lit(r, g, b):
    return r + g + b > 120


def test(binary):
    for name, keys, button in CASES:
        with Session("1024x768x24") as s:
            s.start_windowed(binary)
            s.key_down(keys[0])
            s.wait_picture(lambda image: None if count_pixels(image, (0, 0, 800, 600), lit) > 500
                           else "%s: scene not drawn before the close" % name)
            for key in keys[1:]:
                s.key_down(key)
            if button:
                s.button_down(button)
            s.wait_frame()  # drawn with everything held
            s.close_window("Vendrasso")
            status = s.wait_exit()
            for key in keys:
                s.key_up(key)
            if button:
                s.button_up(button)
            check(status == 0, "%s: exit status %r" % (name, status))
            check(s.stderr_lines() == [QUESTION], "%s: stderr %r" % (name, s.stderr_lines()))


run(test)
