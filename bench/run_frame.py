"""Runs the frame harness and the start-up/memory comparison in an X server
of its own, and prints the tables for bench/README.md.

    python3 bench/run_frame.py BUILD_DIR [--screen 1024x768x24] [--frames 200]
                               [--rounds 4] [--starts 15]

It starts Xvfb (display chosen by the server via -displayfd), then:
1. bench_frame: frame rate of the null frame and of scenes 0-12;
2. bench_frame --startup, bench_floor_window and bench_floor_window --line,
   in rotating order, --starts times each: time from spawn to the first presented frame (the child reads the
   parent's CLOCK_MONOTONIC at spawn from VENDRASSO_BENCH_T0_NS) and peak
   resident memory (ru_maxrss of the child, from wait4).
Every process it starts is stopped by its own PID, also on failure.
"""

import argparse
import os
import platform
import re
import signal
import statistics
import subprocess
import sys
import time

ROOT = os.path.dirname(os.path.dirname(os.path.abspath(__file__)))
sys.path.insert(0, os.path.join(ROOT, "tests", "e2e"))
from harness import start_xvfb  # noqa: E402


def stop(process):
    if process is None or process.poll() is not None:
        return
    process.send_signal(signal.SIGTERM)
    try:
        process.wait(timeout=5)
    except subprocess.TimeoutExpired:
        process.kill()
        process.wait()


OPEN_TIMES = []  # the viewer's time from spawn to the end of OpenRenderWindow


def run_timed(command, env, timeout=60):
    """Spawn command; its first-frame time (ns) and peak RSS (KiB)."""
    child_env = dict(env)
    child_env["VENDRASSO_BENCH_T0_NS"] = str(time.monotonic_ns())
    process = subprocess.Popen(command, env=child_env, cwd=ROOT, stdout=subprocess.PIPE,
                               stderr=subprocess.PIPE)
    try:
        deadline = time.time() + timeout
        while True:
            pid, status, usage = os.wait4(process.pid, os.WNOHANG)
            if pid:
                break
            if time.time() > deadline:
                raise RuntimeError(f"{command[0]} did not finish")
            time.sleep(0.005)
        process.returncode = os.waitstatus_to_exitcode(status)
        out = process.stdout.read().decode()
        err = process.stderr.read().decode()
    finally:
        stop(process)
    found = re.search(r"first-frame-ns (\d+)", out)
    if process.returncode != 0 or not found:
        raise RuntimeError(f"{command[0]} failed ({process.returncode}): {out}{err}")
    opened = re.search(r"window-open-ns (\d+)", out)
    if opened:
        OPEN_TIMES.append(int(opened.group(1)))
    return int(found.group(1)), usage.ru_maxrss


def cpu_model():
    with open("/proc/cpuinfo") as info:
        for line in info:
            if line.startswith("model name"):
                return line.split(":", 1)[1].strip()
    return platform.processor()


def main():
    parser = argparse.ArgumentParser()
    parser.add_argument("build")
    parser.add_argument("--screen", default="1024x768x24")
    parser.add_argument("--frames", default="200")
    parser.add_argument("--rounds", default="4")
    parser.add_argument("--starts", type=int, default=15)
    args = parser.parse_args()
    harness = os.path.join(args.build, "bench", "bench_frame")
    floor = os.path.join(args.build, "bench", "bench_floor_window")

    print(f"machine: nproc {os.cpu_count()}, CPU {cpu_model()}, LP_NUM_THREADS "
          f"{os.environ.get('LP_NUM_THREADS', 'unset')}, Xvfb screen {args.screen}")
    xvfb = None
    try:
        xvfb, display = start_xvfb(args.screen)
        env = dict(os.environ, DISPLAY=display)
        frame = subprocess.run([harness, "--frames", args.frames, "--rounds", args.rounds],
                               env=env, cwd=ROOT, capture_output=True, text=True, timeout=1800)
        sys.stdout.write(frame.stdout)
        if frame.returncode != 0:
            sys.stderr.write(frame.stderr)
            raise RuntimeError("bench_frame failed")

        programs = [("viewer (bench_frame --startup)", [harness, "--startup"]),
                    ("floor (bench_floor_window)", [floor]),
                    ("floor drawing one line (bench_floor_window --line)", [floor, "--line"])]
        samples = {name: [] for name, _ in programs}
        for k in range(args.starts):
            # Rotate who goes first, so that none always finds warm caches.
            for name, command in programs[k % 3:] + programs[:k % 3]:
                samples[name].append(run_timed(command, env))

        def row(name, samples):
            times = sorted(t / 1e6 for t, _ in samples)
            rss = sorted(r / 1024 for _, r in samples)
            return name, statistics.median(times), times[0], times[-1], statistics.median(rss)

        rows = [row(name, samples[name]) for name, _ in programs]
        print(f"\nstart-up and memory, {args.starts} starts each, in rotating order\n")
        print("| program | first presented frame, median ms | min | max | peak RSS, median MiB |")
        print("|---|---:|---:|---:|---:|")
        for name, median, low, high, rss in rows:
            print(f"| {name} | {median:.1f} | {low:.1f} | {high:.1f} | {rss:.1f} |")
        a, b, c = rows
        print(f"| viewer: spawn to window open (OpenRenderWindow returned), median ms "
              f"| {statistics.median(OPEN_TIMES) / 1e6:.1f} | | | |")
        print(f"| ratio viewer / floor | {a[1] / b[1]:.3f} | | | {a[4] / b[4]:.3f} |")
        print(f"| ratio viewer / floor drawing one line | {a[1] / c[1]:.3f} | | | {a[4] / c[4]:.3f} |")
    finally:
        stop(xvfb)


if __name__ == "__main__":
    main()
