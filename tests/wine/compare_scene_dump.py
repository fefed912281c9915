"""The Windows build draws what the Linux build draws, bit for bit.

    compare_scene_dump.py LINUX_BIN WINDOWS_EXE

Runs the Linux bench_scene_dump and the Windows bench_scene_dump.exe (under
Wine, in a prefix of its own) and compares their dumps of every GL call of
every scene value by value. The only allowed difference is the line end
(the Windows C runtime writes stdout in text mode, CR LF). Any differing
value fails, listing the first ones.
"""

import os
import subprocess
import sys

sys.path.insert(0, os.path.dirname(os.path.abspath(__file__)))
from wineenv import ROOT, WineEnv  # noqa: E402

SHOWN = 20


def compare(linux_text, windows_text):
    """Differences as (line number, Linux line, Windows line); values are
    compared as the text they print as, so every digit counts."""
    linux_lines = linux_text.split("\n")
    windows_lines = windows_text.split("\n")
    differences = []
    for number in range(max(len(linux_lines), len(windows_lines))):
        left = linux_lines[number] if number < len(linux_lines) else "<missing>"
        right = windows_lines[number] if number < len(windows_lines) else "<missing>"
        if left != right:
            differences.append((number + 1, left, right))
    return differences


def count_values(differences):
    """Differing values (words) over the differing lines."""
    count = 0
    for _, left, right in differences:
        a, b = left.split(), right.split()
        count += sum(1 for x, y in zip(a, b) if x != y) + abs(len(a) - len(b))
    return count


def main():
    if len(sys.argv) != 3:
        sys.exit(__doc__)
    linux_bin, windows_exe = sys.argv[1:]
    linux = subprocess.run([linux_bin], cwd=ROOT, stdout=subprocess.PIPE, check=True,
                           timeout=300).stdout.decode()
    with WineEnv() as wine:
        code, windows, err = wine.run([windows_exe])
    if code != 0:
        sys.exit(f"{windows_exe} exited with {code}: {err}")
    windows = windows.replace("\r\n", "\n")
    if "scene 12 frame 2" not in linux:
        sys.exit("the Linux dump does not reach the last scene's last frame")
    differences = compare(linux, windows)
    lines = linux.count("\n")
    if differences:
        for number, left, right in differences[:SHOWN]:
            print(f"line {number}:\n  linux:   {left}\n  windows: {right}")
        sys.exit(f"FAIL: {count_values(differences)} values differ on {len(differences)} "
                 f"of {lines} lines")
    print(f"scene dumps equal: {lines} lines, {len(linux.split())} values")


if __name__ == "__main__":
    main()
