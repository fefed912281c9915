"""A key-up that never reaches the key table: a key released while Alt is
held comes as a system key, so its slot stays set until the key is pressed
and released again. Shown through what the slot does:

- Up: the camera keeps flying. After R (reset) the gallery is back in view
  for a moment and then flown away from, so the window goes dark.
- H: the help screen stays, found by its credit line, the only text drawn in
  the tint (0.9, 0.9, 1.0).

Each key is first pressed and released normally (no effect afterwards), then
released with Alt held (the effect stays, checked twice), then pressed and
released normally once more (the effect is gone)."""

import time

from harness import Session, check, count_pixels, run

QUESTION = "Start FullScreen?: Would You Like To Run In Fullscreen Mode?"
# The window below the overlay's top row (the frame-rate readout).
SCENE = (0, 16, 800, 600)


def lit(image):
    return count_pixels(image, SCENE, lambda r, g, b: r + g + b > 120)


def gallery_lit(s):
    """Lit scene pixels of a frame drawn a second after the camera was reset
    (R held until the gallery shows): flown for that second, the camera is far
    past the curves, however few frames came in it."""
    s.hold_until(["r"], lambda image: None if lit(image) >= 50 else "R: no gallery")
    time.sleep(1.0)
    s.wait_frame()
    return lit(s.pixels())


def help_tint(s):
    """Pixels of the help screen's credit-line tint (blue above equal red and
    green) in a frame drawn after the keys so far."""
    s.wait_frame()
    return count_pixels(s.pixels(), (0, 48, 800, 96),
                        lambda r, g, b: r == g and 100 < r < 250 and b - r > 10)


# key, measure, whether the slot's effect shows in a measure, what the effect is.
CASES = [
    ("Up", gallery_lit, lambda lit: lit < 50, "the camera keeps flying"),
    ("h", help_tint, lambda tint: tint > 50, "the help screen stays"),
]


def test(binary):
    for key, measure, stuck, effect in CASES:
        with Session("1024x768x24") as s:
            s.start_windowed(binary)

            s.key(key, hold=0.15)
            value = measure(s)
            check(not stuck(value), "%s: after a normal release %s (%d)" % (key, effect, value))

            s.key_down(key)
            time.sleep(0.15)
            s.key_down("Alt_L")
            s.key_up(key)
            s.key_up("Alt_L")
            for attempt in (1, 2):
                value = measure(s)
                check(stuck(value), "%s: released with Alt held, yet not: %s (%d, check %d)"
                      % (key, effect, value, attempt))

            s.key(key, hold=0.15)
            value = measure(s)
            check(not stuck(value), "%s: pressed and released again, still %s (%d)"
                  % (key, effect, value))

            s.key("Escape", hold=0.15)
            check(s.wait_exit() == 0, "%s: Esc exit status" % key)
            check(s.stderr_lines() == [QUESTION], "%s: stderr %r" % (key, s.stderr_lines()))


run(test)
