"""Real X input through the XTEST extension on one kept-open connection, for
tests that send thousands of events (xdotool starts a process per call).

    with XInput(session.display) as x:
        x.key_down("Up"); x.key_up("Up")
        x.move(120, 80)
        x.button_down(1); x.button_up(1)

Keys are X keysym names ("a", "5", "KP_Add", "Prior", "Shift_L", "F1").
"""

import ctypes
import ctypes.util


class XInput:
    def __init__(self, display):
        self.name = display.encode()
        self.x11 = ctypes.cdll.LoadLibrary(ctypes.util.find_library("X11") or "libX11.so.6")
        self.xtst = ctypes.cdll.LoadLibrary(ctypes.util.find_library("Xtst") or "libXtst.so.6")
        x11, xtst = self.x11, self.xtst
        x11.XOpenDisplay.restype = ctypes.c_void_p
        x11.XOpenDisplay.argtypes = [ctypes.c_char_p]
        x11.XCloseDisplay.argtypes = [ctypes.c_void_p]
        x11.XFlush.argtypes = [ctypes.c_void_p]
        x11.XSync.argtypes = [ctypes.c_void_p, ctypes.c_int]
        x11.XAutoRepeatOn.argtypes = [ctypes.c_void_p]
        x11.XAutoRepeatOff.argtypes = [ctypes.c_void_p]
        x11.XStringToKeysym.restype = ctypes.c_ulong
        x11.XStringToKeysym.argtypes = [ctypes.c_char_p]
        x11.XKeysymToKeycode.restype = ctypes.c_ubyte
        x11.XKeysymToKeycode.argtypes = [ctypes.c_void_p, ctypes.c_ulong]
        xtst.XTestFakeKeyEvent.argtypes = [ctypes.c_void_p, ctypes.c_uint, ctypes.c_int,
                                           ctypes.c_ulong]
        xtst.XTestFakeButtonEvent.argtypes = [ctypes.c_void_p, ctypes.c_uint, ctypes.c_int,
                                              ctypes.c_ulong]
        xtst.XTestFakeMotionEvent.argtypes = [ctypes.c_void_p, ctypes.c_int, ctypes.c_int,
                                              ctypes.c_int, ctypes.c_ulong]
        self.display = None
        self.codes = {}

    def __enter__(self):
        self.display = self.x11.XOpenDisplay(self.name)
        if not self.display:
            raise RuntimeError("cannot open display %s" % self.name.decode())
        return self

    def __exit__(self, *exc):
        if self.display:
            self.x11.XCloseDisplay(self.display)
            self.display = None
        return False

    def code(self, key):
        if key not in self.codes:
            keysym = self.x11.XStringToKeysym(key.encode())
            code = self.x11.XKeysymToKeycode(self.display, keysym) if keysym else 0
            if not code:
                raise ValueError("no keycode for key %r" % key)
            self.codes[key] = code
        return self.codes[key]

    def sync(self):
        self.x11.XSync(self.display, 0)

    def auto_repeat(self, on):
        """The server's key auto-repeat on or off (for every client of the display)."""
        (self.x11.XAutoRepeatOn if on else self.x11.XAutoRepeatOff)(self.display)
        self.sync()

    def key_down(self, key):
        self.xtst.XTestFakeKeyEvent(self.display, self.code(key), 1, 0)
        self.sync()

    def key_up(self, key):
        self.xtst.XTestFakeKeyEvent(self.display, self.code(key), 0, 0)
        self.sync()

    def move(self, x, y):
        self.xtst.XTestFakeMotionEvent(self.display, -1, x, y, 0)
        self.sync()

    def button_down(self, button):
        self.xtst.XTestFakeButtonEvent(self.display, button, 1, 0)
        self.sync()

    def button_up(self, button):
        self.xtst.XTestFakeButtonEvent(self.display, button, 0, 0)
        self.sync()
