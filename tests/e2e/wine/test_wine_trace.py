"""Trace mode under Wine: the Linux walk (T, the motion, Space, P and O while
paused, T off) on the Windows program."""

from winesession import WineSession, linux_test, main


def test_trace(wine, exe):
    trace = linux_test("test_trace")
    with WineSession(wine, "1024x768x24") as s:
        s.start_windowed(exe)
        trace.check_trace(s)


TESTS = [test_trace]

if __name__ == "__main__":
    main(TESTS)
