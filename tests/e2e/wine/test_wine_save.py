"""Saving the picture under Wine: the Linux save test's checks on the Windows
program, whose pictures folder is the prefix's own Pictures (FOLDERID_Pictures):
first a fresh folder there, then a link from there to a folder that refuses
new files; then F12 held for two seconds saves one picture, and links
planted at the names a save could take are not followed."""

import glob
import os
import shutil

from winesession import WineSession, check, linux_test, main


def prefix_pictures(wine):
    users = [p for p in glob.glob(wine.drive_c("users", "*")) if os.path.basename(p) != "Public"]
    check(len(users) == 1, "users in the prefix: %s" % users)
    return os.path.join(users[0], "Pictures")


def replace_with(path, target=None):
    """Make path a fresh empty folder, or a link to target (never touching
    what an existing link points to)."""
    if os.path.islink(path) or os.path.isfile(path):
        os.remove(path)
    elif os.path.isdir(path):
        shutil.rmtree(path)
    if target:
        os.symlink(target, path)
    else:
        os.mkdir(path)


def test_save(wine, exe):
    save = linux_test("test_save")
    glyphs = save.load_glyphs()
    pictures = prefix_pictures(wine)
    replace_with(pictures)
    with WineSession(wine, "1024x768x24") as s:
        s.start_windowed(exe)
        save.check_saves(s, pictures, glyphs)
    reason = save.refusal_reason(save.LOCKED)
    replace_with(pictures, save.LOCKED)
    try:
        with WineSession(wine, "1024x768x24") as s:
            s.start_windowed(exe)
            save.check_refused(s, save.LOCKED, reason, glyphs)
    finally:
        replace_with(pictures)


def test_held_and_planted(wine, exe):
    save = linux_test("test_save")
    glyphs = save.load_glyphs()
    pictures = prefix_pictures(wine)
    replace_with(pictures)
    with WineSession(wine, "1024x768x24") as s:
        s.start_windowed(exe)
        save.check_held(s, pictures)
    replace_with(pictures)
    target = os.path.join(wine.prefix, "vendrasso-target")
    with open(target, "wb") as f:
        f.write(b"another user's file")
    try:
        planted = save.plant_links(pictures, target)
        with WineSession(wine, "1024x768x24") as s:
            s.start_windowed(exe)
            save.check_planted(s, pictures, target, planted, glyphs)
    finally:
        replace_with(pictures)
        os.remove(target)


TESTS = [test_save, test_held_and_planted]

if __name__ == "__main__":
    main(TESTS)
