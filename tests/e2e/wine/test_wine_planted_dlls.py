"""DLLs planted beside the program are not loaded. A folder holds a copy of
vendrasso.exe with its font and stub DLLs named opengl32.dll, glu32.dll and
winmm.dll (tests/wine/planted/: each leaves NAME.dll.loaded beside itself when
loaded), and Wine is told to prefer a native DLL of those names to its own.
First a program that imports the three the ordinary way loads all three
stubs there, so the plant works; then the viewer, started in that folder,
loads none of them (it binds all three at its entry, from System32), draws
the gallery and ends with 0 on Esc."""

import os
import shutil

from winesession import ROOT, WINDOW, WineSession, check, main
from harness import count_pixels

STUBS = ("opengl32.dll", "glu32.dll", "winmm.dll")
NATIVE_FIRST = {"WINEDLLOVERRIDES": "mscoree,mshtml=;opengl32,glu32,winmm=n,b"}


def white(r, g, b):
    return r > 200 and g > 200 and b > 200


def loaded(folder):
    return sorted(name[:-len(".loaded")].lower() for name in os.listdir(folder)
                  if name.endswith(".loaded"))


def test_planted_dlls(wine, exe):
    planted = os.path.join(os.path.dirname(exe), "tests", "planted")
    folder = wine.drive_c("users", "planted")
    shutil.rmtree(folder, ignore_errors=True)
    os.makedirs(os.path.join(folder, "data"))
    try:
        for name in STUBS + ("static_importer.exe",):
            shutil.copy(os.path.join(planted, name), folder)
        shutil.copy(exe, os.path.join(folder, "vendrasso.exe"))
        shutil.copy(os.path.join(ROOT, "data", "font.bmp"), os.path.join(folder, "data"))

        code, out, err = wine.run([os.path.join(folder, "static_importer.exe")], cwd=folder,
                                  env=NATIVE_FIRST)
        check(code == 0, "static_importer.exe exited with %r: %s %s" % (code, out, err))
        check(loaded(folder) == sorted(STUBS),
              "the plant does not work: a static import loaded %r" % loaded(folder))
        for name in os.listdir(folder):
            if name.endswith(".loaded"):
                os.remove(os.path.join(folder, name))

        with WineSession(wine) as s:
            s.start(os.path.join(folder, "vendrasso.exe"), cwd=folder, env=NATIVE_FIRST)
            s.answer("Start FullScreen?", yes=False, timeout=60)

            def no_gallery(image):
                count = count_pixels(image, (0, 0, 800, 600), white)
                if count >= 2000:
                    return None
                return "no gallery drawn (%d white pixels); planted DLLs loaded: %r" % (
                    count, loaded(folder))

            s.wait_picture(no_gallery)
            s.focus(WINDOW)
            s.key("Escape")
            status = s.wait_exit()
            check(status == 0, "Esc exit status %r" % status)
        check(loaded(folder) == [], "planted DLLs loaded: %r" % loaded(folder))
    finally:
        shutil.rmtree(folder, ignore_errors=True)


TESTS = [test_planted_dlls]

if __name__ == "__main__":
    main(TESTS)
