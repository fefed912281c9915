"""Explore mode under Wine: the Linux walk (E, N, '.', the wheel, the saves'
texts, Backspace, E off) on the Windows program, whose pictures go to the
prefix's own Pictures folder."""

from test_wine_save import prefix_pictures, replace_with
from winesession import WineSession, linux_test, main


def test_explore(wine, exe):
    explore = linux_test("test_explore")
    pictures = prefix_pictures(wine)
    replace_with(pictures)
    try:
        with WineSession(wine, "1024x768x24") as s:
            s.start_windowed(exe)
            explore.check_explore(s, pictures)
    finally:
        replace_with(pictures)


TESTS = [test_explore]

if __name__ == "__main__":
    main(TESTS)
