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
import time

HERE = os.path.dirname(os.path.abspath(__file__))
sys.path.insert(0, os.path.join(os.path.dirname(HERE), "e2e"))

from harness import Session, TestFailure, check  # noqa: E402

SCENE_KEYS = ["1", "2", "3", "4", "5", "6", "7", "8", "9", "0", "q", "w", "a"]
REPORTS = ("ERROR: AddressSanitizer", "ERROR: LeakSanitizer", "runtime error:",
           "SUMMARY: AddressSanitizer", "SUMMARY: UndefinedBehaviorSanitizer")


def hold(s, key, seconds=0.15):
    s.key_down(key)
    time.sleep(seconds)
    s.key_up(key)


def fullscreen(s):
    w = s.window("Vendrasso")
    if w is None or not s.viewable(w["id"]):
        return None
    return "_NET_WM_STATE_FULLSCREEN" in s.x("xprop", "-id", w["id"], "_NET_WM_STATE",
                                             check_rc=False)


def settle(s, want, timeout=60):
    deadline = time.time() + timeout
    while time.time() < deadline:
        check(s.running(), "program ended; stderr:\n" + s.stderr_text())
        if fullscreen(s) == want:
            w = s.window("Vendrasso")
            s.x("xdotool", "windowfocus", w["id"], check_rc=False)
            focused = s.x("xdotool", "getwindowfocus", check_rc=False).strip()
            if focused.isdigit() and int(focused) == int(w["id"], 16):
                return
        time.sleep(0.05)
    raise TestFailure("window not %s with focus" % ("fullscreen" if want else "windowed"))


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
        settle(s, mode)
        for key in SCENE_KEYS:
            s.key_down(key)
            s.mouse_move(300, 250)
            hold(s, "Up", 0.05)
            hold(s, "h", 0.1)
            s.key_up(key)
        hold(s, "KP_Add")
        hold(s, "KP_Subtract")
        hold(s, "r")
        for _ in range(switches):
            hold(s, "F1", 0.08)
            mode = not mode
            settle(s, mode)
        hold(s, "Escape")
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
