"""The frame harness of the Windows build under Wine beside the Linux build's,
on one Xvfb, and the tables side by side.

    python3 bench/run_frame_windows.py LINUX_BUILD WINDOWS_BUILD [--frames 100]
                                       [--rounds 4] [--screen 1024x768x24]

Both bench_frame programs draw through the same Mesa (Wine's opengl32 passes
to the host's libGL), in one Xvfb and a throw-away Wine prefix of
tests/wine/wineenv.py, in the order Linux, Windows, Windows, Linux. What the
Windows figures add to the Linux ones is Wine's cost (its message pump, GDI
and WGL layers), not the program's. Everything started is stopped by its PID;
the prefix's wineserver by `wineserver -k` for that prefix alone.
"""

import argparse
import os
import re
import subprocess
import sys

ROOT = os.path.dirname(os.path.dirname(os.path.abspath(__file__)))
sys.path.insert(0, os.path.join(ROOT, "tests", "wine"))
from wineenv import WineEnv  # noqa: E402

ROW = re.compile(r"^\| (\d+) \|(.*)\|\s*$")


def tables(text):
    """{scene: (frames/s, ratio to replay in blocks, ratio to replay frame by frame)}."""
    blocks, interleaved = {}, {}
    for line in text.replace("\r\n", "\n").splitlines():
        found = ROW.match(line)
        if not found:
            continue
        cells = [float(cell) for cell in found.group(2).replace("%", "").split("|")]
        scene = int(found.group(1))
        if len(cells) == 9:    # frames/s, replay, ratio, median, lowest, highest, ...
            blocks[scene] = (cells[0], cells[2])
        elif len(cells) == 7:  # frame by frame: frames/s, replay, ratio, drawing ...
            interleaved[scene] = cells[2]
    if not blocks or blocks.keys() != interleaved.keys():
        raise RuntimeError("bench_frame printed no complete tables:\n" + text)
    return {scene: blocks[scene] + (interleaved[scene],) for scene in blocks}


def main():
    parser = argparse.ArgumentParser()
    parser.add_argument("linux")
    parser.add_argument("windows")
    parser.add_argument("--frames", default="100")
    parser.add_argument("--rounds", default="4")
    parser.add_argument("--screen", default="1024x768x24")
    args = parser.parse_args()
    options = ["--frames", args.frames, "--rounds", args.rounds]
    linux = [os.path.join(args.linux, "bench", "bench_frame")] + options
    windows = [os.path.join(args.windows, "bench", "bench_frame.exe")] + options

    runs = {"linux": [], "windows": []}
    with WineEnv(args.screen) as wine:
        for name in ("linux", "windows", "windows", "linux"):
            if name == "linux":
                done = subprocess.run(linux, env=wine.env(), cwd=ROOT, capture_output=True,
                                      text=True, timeout=1800)
                code, out, err = done.returncode, done.stdout, done.stderr
            else:
                code, out, err = wine.run(windows, timeout=1800)
            if code != 0:
                raise RuntimeError(f"{name} bench_frame failed ({code}):\n{out}{err}")
            if not runs[name]:
                header = out.replace("\r\n", "\n").split("\n\n")[0]
                print(f"{name}:\n{header}\n")
            runs[name].append(tables(out))

    def mean(name, scene, column):
        return sum(run[scene][column] for run in runs[name]) / len(runs[name])

    print(f"two runs each, {args.rounds} rounds of {args.frames} frames per item; means of the runs\n")
    print("| scene | Linux frames/s | Windows under Wine frames/s | Wine / Linux "
          "| ratio to replay, Linux: blocks | frame by frame "
          "| ratio to replay, Windows: blocks | frame by frame |")
    print("|---|---:|---:|---:|---:|---:|---:|---:|")
    for scene in sorted(runs["linux"][0]):
        lin, win = mean("linux", scene, 0), mean("windows", scene, 0)
        print(f"| {scene} | {lin:.1f} | {win:.1f} | {win / lin:.3f} "
              f"| {mean('linux', scene, 1):.3f} | {mean('linux', scene, 2):.3f} "
              f"| {mean('windows', scene, 1):.3f} | {mean('windows', scene, 2):.3f} |")


if __name__ == "__main__":
    main()
