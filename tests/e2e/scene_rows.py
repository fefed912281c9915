"""The picture below the readout row and above the save message's rows, and
waits and key holds that end when it shows what a test checks."""

import time

from harness import TestFailure


SHOT_ROWS = (16, 560)  # below the readout row, above the rows the save message uses


def scene_rows(image):
    width, _, raw = image
    first, last = SHOT_ROWS
    return raw[first * width * 3:last * width * 3]


def wait_picture(s, predicate, what, timeout=15):
    """The first screenshot for which predicate(rows) holds; fails after timeout."""
    deadline = time.time() + timeout
    while True:
        image = s.pixels()
        if predicate(scene_rows(image)):
            return scene_rows(image)
        if time.time() > deadline:
            raise TestFailure("no picture where " + what)
        time.sleep(0.1)


def press(s, key, predicate, what):
    """Hold key until a frame has taken it, seen as a picture for which
    predicate holds, and return that picture. The key repeat is off, so a key
    that acts on every key-down ('.', N) acts once however long it is held."""
    problem = lambda image: None if predicate(scene_rows(image)) else "no picture where " + what
    return scene_rows(s.hold_until([key], problem))


def wait_steady(s, what):
    """A picture that two screenshots in a row agree on (a key's effect has arrived)."""
    last = [None]

    def same(rows):
        steady = rows == last[0]
        last[0] = rows
        return steady
    return wait_picture(s, same, what)
