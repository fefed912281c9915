"""The equation line under Wine: the Linux walk (Y, Enter, typed text with an
é refused, the curve drawn, an error kept, a held Esc closing the line, Esc
quitting) on the Windows program, whose characters come as WM_CHAR."""

from winesession import WineSession, linux_test, main


def test_equation_line(wine, exe):
    line = linux_test("test_equation_line")
    with WineSession(wine, "1024x768x24") as s:
        s.start_windowed(exe)
        line.check_line(s, line.load_glyphs())


TESTS = [test_equation_line]

if __name__ == "__main__":
    main(TESTS)
