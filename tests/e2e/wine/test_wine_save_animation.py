"""The animated save under Wine: the Linux test's walk (scene 2, T, Space, P
half the way and F12, Home and F12, then M held until the file arrives,
decoded by Pillow: the period and the hold in frames of 1/10 s looping for ever, frame 0 and half the
way against F12's pictures, the readout's cells black) on the Windows
program, whose file is written under a temporary name in the prefix's
Pictures and moved to its own when complete: the three pictures are all the
folder holds afterwards."""

import os

from test_wine_save import prefix_pictures, replace_with
from winesession import WineSession, check, linux_test, main


def test_save_animation(wine, exe):
    animation = linux_test("test_save_animation")
    glyphs = animation.load_glyphs()
    pictures = prefix_pictures(wine)
    replace_with(pictures)
    try:
        with WineSession(wine, "1024x768x24") as s:
            s.start_windowed(exe)
            animation.check_saved(s, pictures, glyphs)
        left = sorted(os.listdir(pictures))
        check(left == animation.pngs(pictures) and len(left) == 3, "files: %s" % left)
    finally:
        replace_with(pictures)


TESTS = [test_save_animation]

if __name__ == "__main__":
    main(TESTS)
