"""Faults under Wine: the Linux tests as they are. A key released while Alt
is held comes as WM_SYSKEYUP (here from Windows' own keyboard handling, not
an emulation) and leaves its slot set; the window closed while a scene is
drawn, keys or a button held, ends the program at once with status 0."""

from winesession import linux_test, main, under_wine


def test_keyup(wine, exe):
    under_wine(linux_test("test_faults_keyup"), wine, exe)


def test_close(wine, exe):
    under_wine(linux_test("test_faults_close"), wine, exe)


TESTS = [test_keyup, test_close]

if __name__ == "__main__":
    main(TESTS)
