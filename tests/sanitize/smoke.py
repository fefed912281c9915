"""End-to-end smoke run of the sanitizer build (AddressSanitizer, leak check
and UndefinedBehaviorSanitizer): fullscreen on 800 x 600 x 16, every scene
shown with the camera moving and the help screen up, 20 F1 switches (each
confirmed by the window manager's fullscreen state), then Esc. It passes
when the program ends with status 0 and no sanitizer reported anything; the
leak check ignores only the libraries named in lsan.supp, and the
suppressions it used are printed.

Usage: smoke.py BUILD_ASAN_DIR/vendrasso KEEP_MODULES_SO [SWITCHES]"""

import os
import sys

HERE = os.path.dirname(os.path.abspath(__file__))
sys.path.insert(0, os.path.join(os.path.dirname(HERE), "e2e"))

from harness import Session, TestFailure, check  # noqa: E402

SCENE_KEYS = ["1", "2", "3", "4", "5", "6", "7", "8", "9", "0", "q", "w", "a"]
REPORTS = ("ERROR: AddressSanitizer", "ERROR: LeakSanitizer", "runtime error:",
           "SUMMARY: AddressSanitizer", "SUMMARY: UndefinedBehaviorSanitizer")


def smoke(binary, keep_modules, switches):
    env = {
        "ASAN_OPTIONS": "detect_leaks=1:halt_on_error=1:verify_asan_link_order=0",
        "LSAN_OPTIONS": "suppressions=%s:print_suppressions=1" % os.path.join(HERE, "lsan.supp"),
        "UBSAN_OPTIONS": "print_stacktrace=1:halt_on_error=1",
        # Libraries unloaded before the leak check could not be named by a
        # suppression; keep them mapped.
        "LD_PRELOAD": keep_modules,
    }
    with Session("800x600x16", window_manager=True) as s:
        s.start(binary, env=env)
        s.answer("Start FullScreen?", yes=True)
        mode = True
        s.settle(mode, timeout=60)
        for key in SCENE_KEYS:
            s.key_down(key)
            s.mouse_move(300, 250)
            s.key("Up", hold=0.05)
            s.key("h", hold=0.1)
            s.key_up(key)
        s.key("KP_Add", hold=0.15)
        s.key("KP_Subtract", hold=0.15)
        s.key("r", hold=0.15)
        for _ in range(switches):
            mode = not mode
            s.switch(mode)
        s.key("Escape", hold=0.15)
        status = s.wait_exit(120)
        text = s.stderr_text()
        reports = [line for line in text.splitlines() if any(r in line for r in REPORTS)]
        check(not reports, "sanitizer reports: %r (the program's stderr follows)" % reports[:4])
        check(status == 0, "exit status %r (the program's stderr follows)" % status)
        used = text.split("Suppressions used:", 1)
        print("sanitizer smoke: %d F1 switches, exit status 0, no reports" % switches)
        print("suppressed: " + (used[1].strip() if len(used) > 1 else "none"))


def main():
    binary = os.path.abspath(sys.argv[1])
    keep_modules = os.path.abspath(sys.argv[2])
    switches = int(sys.argv[3]) if len(sys.argv) > 3 else 20
    try:
        smoke(binary, keep_modules, switches)
    except TestFailure as failure:
        print("FAIL:", failure)
        sys.exit(1)
    print("PASS")


main()
