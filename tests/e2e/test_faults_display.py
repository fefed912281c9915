"""No X display: with DISPLAY unset, or naming a display no server answers
on, the start-up question cannot be shown, so it goes to stderr and counts as
Yes; the window class cannot be registered, "ERROR: Chyba pri registracii
triedy okna." follows on stderr and the program ends with status 1. It must
not fall back to a video driver without a screen, with or without
SDL_VIDEODRIVER naming x11."""

import os
import subprocess
import tempfile

from harness import ROOT, check, run

EXPECTED = ["Start FullScreen?: Would You Like To Run In Fullscreen Mode?",
            "ERROR: Chyba pri registracii triedy okna."]

CAPTIONS = {"Start FullScreen?", "ERROR", "Chyba", "Error", "data/font.bmp",
            "Chyba pri inicializacii grafickeho rezimu"}

# name, environment changes (None removes the variable).
CASES = [
    ("no DISPLAY", {"DISPLAY": None}),
    ("no DISPLAY, SDL_VIDEODRIVER=x11", {"DISPLAY": None, "SDL_VIDEODRIVER": "x11"}),
    ("DISPLAY without a server", {"DISPLAY": ":4711"}),
]


def test(binary):
    for name, changes in CASES:
        env = dict(os.environ)
        for variable in ("DISPLAY", "WAYLAND_DISPLAY", "SDL_VIDEODRIVER"):
            env.pop(variable, None)
        for variable, value in changes.items():
            if value is not None:
                env[variable] = value
        with tempfile.TemporaryFile() as err:
            program = subprocess.Popen([binary], cwd=ROOT, env=env, stdin=subprocess.DEVNULL,
                                       stdout=subprocess.DEVNULL, stderr=err)
            try:
                status = program.wait(timeout=30)
            except subprocess.TimeoutExpired:
                status = "still running after 30 s"
            finally:
                if program.poll() is None:
                    program.kill()
                    program.wait(timeout=10)
            err.seek(0)
            lines = [line for line in err.read().decode("utf-8", "replace").splitlines() if line]
        # Other libraries may complain on lines of their own; the program's boxes
        # must be exactly these, in this order.
        ours = [line for line in lines if line.split(": ", 1)[0] in CAPTIONS]
        check(ours == EXPECTED, "%s: stderr %r" % (name, lines))
        check(status == 1, "%s: exit status %r" % (name, status))


run(test)
