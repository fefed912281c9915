"""Scenes, camera and overlay under Wine: the Linux scene test (its probe
points, keys and camera checks) and overlay test (readout, caption and the
help screen while H is held, read glyph by glyph) as they are, on the
Windows program, with pictures of the client area."""

from winesession import linux_test, main, under_wine


def test_scenes(wine, exe):
    under_wine(linux_test("test_scenes"), wine, exe)


def test_overlay(wine, exe):
    under_wine(linux_test("test_overlay"), wine, exe)


TESTS = [test_scenes, test_overlay]

if __name__ == "__main__":
    main(TESTS)
