"""Soak: the real program on an 800 x 600 x 16 screen for a bounded time under
a bounded, seeded random stream of key presses and holds (every scene key,
keypad + and -, the flight and turn keys, Shift, R, H), pointer moves and
button presses, with F1 switches spread over the run. Each switch must
happen (the window manager's fullscreen state flips), the program must never
end or stop answering, Esc must end it with status 0 and nothing on stderr
but the start-up question, and its resident memory must not grow beyond a
generous bound. Memory is read at the start, after every switch and at the
end: the end may exceed the highest reading of the first half of the run
(by then the drivers have met most of their states) only by that bound.
The figures are printed.

Environment: VENDRASSO_SOAK_SECONDS (default 180; 1200 with VENDRASSO_LONG=1),
VENDRASSO_SOAK_SWITCHES (default 200), VENDRASSO_SOAK_SEED (default 5)."""

import os
import random
import time

from harness import Session, check, run
from xinput import XInput

LONG = os.environ.get("VENDRASSO_LONG") == "1"
SECONDS = float(os.environ.get("VENDRASSO_SOAK_SECONDS") or (1200 if LONG else 180))
SWITCHES = int(os.environ.get("VENDRASSO_SOAK_SWITCHES") or 200)
SEED = int(os.environ.get("VENDRASSO_SOAK_SEED") or 5)

SCENE_KEYS = ["1", "2", "3", "4", "5", "6", "7", "8", "9", "0", "q", "w", "a"]
OTHER_KEYS = ["KP_Add", "KP_Subtract", "Up", "Down", "Left", "Right", "Prior", "Next",
              "Shift_L", "r", "h"]
# Left and right move the camera; middle and the wheel are ignored by the program.
BUTTONS = [1, 3, 1, 3, 2, 4, 5]
MAX_HELD = 3
# Growth allowed over the second half of the run. The GL and X libraries
# drift by about 8 to 50 KiB per switch (every switch opens a new X
# connection); one font image leaked per switch would be 192 KiB.
GROWTH_BASE_KIB = 8 * 1024
GROWTH_PER_SWITCH_KIB = 48


def test(binary):
    check(SWITCHES >= 2, "the soak needs at least 2 F1 switches")
    rng = random.Random(SEED)
    counts = {"key presses": 0, "pointer moves": 0, "button presses": 0, "F1 switches": 0}
    pressed = {key: 0 for key in SCENE_KEYS + OTHER_KEYS}
    with Session("800x600x16", window_manager=True) as s:
        s.start(binary)
        s.answer("Start FullScreen?", yes=True)
        mode = True
        w = s.settle(mode)
        time.sleep(3)  # first frames drawn, font loaded, driver warmed up
        rss_start, _ = s.memory_kib()
        rss_samples = []
        started = time.time()
        end = started + SECONDS
        switch_times = [started + SECONDS * (i + 1) / (SWITCHES + 1) for i in range(SWITCHES)]
        held = {}  # ("key", name) or ("button", n) -> release time

        with XInput(s.display) as xi:
            def release(item):
                kind, what = item
                (xi.key_up if kind == "key" else xi.button_up)(what)
                del held[item]

            def area():
                # The visible part of the client area: clicks never reach the frame.
                return (w["x"], w["y"], min(w["x"] + w["width"], 800) - 1,
                        min(w["y"] + w["height"], 600) - 1)

            while time.time() < end:
                now = time.time()
                for item, when in list(held.items()):
                    if when <= now:
                        release(item)
                if counts["F1 switches"] < SWITCHES and now >= switch_times[counts["F1 switches"]]:
                    for item in list(held):
                        release(item)
                    mode = not mode
                    w = s.switch(mode)
                    counts["F1 switches"] += 1
                    rss_samples.append(s.memory_kib()[0])
                    continue

                choice = rng.random()
                if choice < 0.45:
                    key = rng.choice(SCENE_KEYS if rng.random() < 0.5 else OTHER_KEYS)
                    item = ("key", key)
                    if item in held:
                        release(item)
                    elif len(held) < MAX_HELD:
                        xi.key_down(key)
                        counts["key presses"] += 1
                        pressed[key] += 1
                        held[item] = now + rng.choice([0.0, 0.02, 0.1, 0.5])
                elif choice < 0.85:
                    x0, y0, x1, y1 = area()
                    xi.move(rng.randint(x0, x1), rng.randint(y0, y1))
                    counts["pointer moves"] += 1
                else:
                    button = rng.choice(BUTTONS)
                    item = ("button", button)
                    if item not in held and len(held) < MAX_HELD:
                        x0, y0, x1, y1 = area()
                        xi.move(rng.randint(x0, x1), rng.randint(y0, y1))
                        xi.button_down(button)
                        counts["button presses"] += 1
                        held[item] = now + (0.0 if button > 3 else rng.choice([0.02, 0.2, 0.6]))
                time.sleep(rng.uniform(0.002, 0.02))
                if counts["pointer moves"] % 500 == 0:
                    check(s.running(), "program ended; stderr:\n" + s.stderr_text())
            for item in list(held):
                release(item)

        check(counts["F1 switches"] == SWITCHES,
              "only %d of %d switches fitted in %ss" % (counts["F1 switches"], SWITCHES, SECONDS))
        missing = [key for key, n in pressed.items() if n == 0]
        check(not missing, "the random stream never pressed %r" % missing)
        w = s.settle(mode)
        time.sleep(2)
        rss_end, hwm = s.memory_kib()
        elapsed = time.time() - started
        s.key("Escape")
        status = s.wait_exit(30)
        check(status == 0, "Esc exit status %r" % status)
        extra = [line for line in s.stderr_lines()
                 if line != "Start FullScreen?: Would You Like To Run In Fullscreen Mode?"]
        check(not extra, "unexpected stderr: %r" % extra)

        print("soak: seed %d, %.0f s, %d key presses, %d pointer moves, %d button presses, "
              "%d F1 switches" % (SEED, elapsed, counts["key presses"], counts["pointer moves"],
                                  counts["button presses"], counts["F1 switches"]))
        half = SWITCHES // 2
        first_half_peak = max([rss_start] + rss_samples[:half])
        print("soak: resident memory KiB: start %d, after switch 1 %d, highest in the first "
              "half %d, after switch %d %d, end %d, peak (VmHWM) %d" %
              (rss_start, rss_samples[0], first_half_peak, half, rss_samples[half - 1],
               rss_end, hwm))
        limit = GROWTH_BASE_KIB + GROWTH_PER_SWITCH_KIB * (SWITCHES - half)
        check(rss_end - first_half_peak <= limit,
              "resident memory grew from %d KiB (highest in the first half) to %d KiB at the "
              "end; limit %d KiB" % (first_half_peak, rss_end, limit))


run(test)
