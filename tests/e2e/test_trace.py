"""Trace mode end to end in scene 7 (the epicycloid, which does not spin): T
makes the picture move; Space holds it still; P and O, paused, step it; T off
gives back exactly the start picture below the readout. With the key repeat
off each key is one press, held until the picture shows that a frame has
taken it."""

import time

from harness import Session, check, run
from scene_rows import press, scene_rows, wait_picture, wait_steady

# The point stays at the end of its way for half a second: a picture still
# for less than that may be that stay, not the pause.
STILL_SECONDS = 1.5


def still(s, rows):
    """rows again in every screenshot for STILL_SECONDS (the pointer is left
    alone: a frame that finds it off the centre turns the view)."""
    since = time.time()
    shots = 0
    while time.time() - since < STILL_SECONDS or shots < 3:
        shots += 1
        if scene_rows(s.pixels()) != rows:
            return False
    return True


def check_trace(s):
    """The walk through trace mode in a started, focused program; ends it with Esc."""
    s.no_key_repeat()
    gallery = wait_steady(s, "the gallery settles")
    press(s, "7", lambda rows: rows != gallery, "7 shows scene 7")
    start = wait_steady(s, "scene 7 settles")

    first = press(s, "t", lambda rows: rows != start, "T shows the trace")
    wait_picture(s, lambda rows: rows not in (start, first), "the traced point moves on")

    # Held until a picture stays still past the stay at the end of the way.
    last = [None]

    def paused(rows):
        if rows != last[0]:
            last[0] = rows
            return False
        return still(s, rows)
    held = press(s, "space", paused, "Space pauses the trace")
    check(still(s, held), "the paused trace moved after Space was released")

    forward = press(s, "p", lambda rows: rows != held, "P steps the paused point forward")
    check(still(s, forward), "the paused trace moved after one step forward")
    press(s, "o", lambda rows: rows != forward, "O steps the paused point back")

    press(s, "t", lambda rows: rows == start, "T off gives back the start picture")
    s.key("Escape")
    check(s.wait_exit() == 0, "Esc exit status")


def test(binary):
    with Session("1024x768x24") as s:
        s.start_windowed(binary)
        check_trace(s)


run(test)
