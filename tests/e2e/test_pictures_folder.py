"""The pictures folder from user-dirs.dirs, in the real program.

1. The file is read, not run: a line that waits (a read from a FIFO nobody
   writes to) and a line that makes a file are in it besides the
   XDG_PICTURES_DIR line. F12 saves into that line's folder and says so, no
   line ran, and Esc ends the program with 0. (Run as shell, the file held F12,
   the window and Esc until the FIFO was written to.)
2. A folder path that does not fit ($HOME/p, 5000 slashes, sub) is refused:
   F12 says "Not saved: File name too long" and no file appears anywhere
   under $HOME (cut at 4095 bytes, the path used to name $HOME/p)."""

import errno
import os
import shutil
import tempfile

from glyph_reader import load_glyphs, read_text
from harness import Session, TestFailure, check, run

WHITE = (1.0, 1.0, 1.0)
MESSAGE_ROW = 36


def message(image, glyphs, length=60):
    return read_text(image, glyphs, 0, MESSAGE_ROW, 0, WHITE, length).rstrip()


def program_env(home):
    # The environment's folder counts only where the file has no line: it
    # must stay empty.
    return {"HOME": home, "XDG_CONFIG_HOME": os.path.join(home, ".config"),
            "XDG_PICTURES_DIR": os.path.join(home, "from-env")}


def write_user_dirs(home, text):
    os.makedirs(os.path.join(home, ".config"), exist_ok=True)
    with open(os.path.join(home, ".config", "user-dirs.dirs"), "w") as f:
        f.write(text)


def everything_under(home):
    """Every folder and file under home, relative to it."""
    found = set()
    for folder, folders, files in os.walk(home):
        for name in folders + files:
            found.add(os.path.relpath(os.path.join(folder, name), home))
    return found


def release_gate(gate):
    """Let a shell blocked on the FIFO go on, if one is: opening it to write
    succeeds only while a reader is there."""
    try:
        fd = os.open(gate, os.O_WRONLY | os.O_NONBLOCK)
    except OSError as error:
        if error.errno != errno.ENXIO:
            raise
        return False
    os.close(fd)
    return True


def quit_with_esc(s):
    s.hold_keys_until(["Escape"], lambda: not s.running(), "end of the program")
    check(s.wait_exit() == 0, "Esc exit status")


def wait_message(s, glyphs, wanted, wrong):
    """Hold F12 until the message row reads wanted; fail at once on a message
    starting with wrong."""
    def problem(image):
        shown = message(image, glyphs, len(wanted))
        if wrong and shown.startswith(wrong):
            raise TestFailure("message row: %r" % message(image, glyphs))
        return None if shown == wanted else "message row: %r" % shown
    return s.hold_until(["F12"], problem)


def check_not_run(binary, home, glyphs):
    shots = os.path.join(home, "shots")
    for folder in (shots, os.path.join(home, "from-env")):
        os.mkdir(folder)
    gate = os.path.join(home, "gate")
    os.mkfifo(gate)
    write_user_dirs(home, 'XDG_PICTURES_DIR="$HOME/shots"\n'
                          'read line < "$HOME/gate"\n'
                          ': > "$HOME/ran"\n')
    released = False
    with Session("1024x768x24") as s:
        try:
            s.start_windowed(binary, env=program_env(home))
            s.hold_keys_until(["F12"], lambda: os.listdir(shots), "file in %s" % shots)
            name, = os.listdir(shots)
            check(name.startswith("vendrasso-0-") and name.endswith(".png"), "saved %r" % name)
            saved = "Saved " + name
            s.wait_picture(
                lambda image: None if message(image, glyphs, len(saved)) == saved
                else "message row: %r" % message(image, glyphs, len(saved)))
            check(not os.path.exists(os.path.join(home, "ran")), "a line of the file ran")
            check(not os.listdir(os.path.join(home, "from-env")), "saved into the environment's")
            quit_with_esc(s)
        finally:
            released = release_gate(gate)
    check(not released, "something read the FIFO the file names")


def check_too_long(binary, home, glyphs):
    for folder in ("p", "p/sub", "Pictures", "from-env"):
        os.makedirs(os.path.join(home, folder))
    write_user_dirs(home, 'XDG_PICTURES_DIR="$HOME/p' + "/" * 5000 + 'sub"\n')
    before = everything_under(home)
    with Session("1024x768x24") as s:
        s.start_windowed(binary, env=program_env(home))
        wait_message(s, glyphs, "Not saved: " + os.strerror(errno.ENAMETOOLONG), "Saved")
        check(everything_under(home) == before,
              "new under $HOME: %s" % sorted(everything_under(home) - before))
        quit_with_esc(s)


def test(binary):
    glyphs = load_glyphs()
    for check_one in (check_not_run, check_too_long):
        home = tempfile.mkdtemp(prefix="vendrasso-home-")
        try:
            check_one(binary, home, glyphs)
        finally:
            shutil.rmtree(home, ignore_errors=True)


run(test)
