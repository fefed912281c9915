"""Every scene key and the camera under Wine: the Linux scene test as it is
(its probe points, keys and camera checks), on the Windows program, with
pictures of the client area."""

from winesession import linux_test, main, under_wine


def test_scenes(wine, exe):
    under_wine(linux_test("test_scenes"), wine, exe)


TESTS = [test_scenes]

if __name__ == "__main__":
    main(TESTS)
