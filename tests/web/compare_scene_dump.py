"""The browser build draws what the Linux build draws, bit for bit.

    compare_scene_dump.py LINUX_BIN WEB_JS

Runs the Linux bench_scene_dump and the browser build's bench_scene_dump.js
under Node and compares their dumps of every GL call of every scene, value
by value, as the text each value prints as (17 significant digits, so every
bit of a double counts). Any difference fails, listing the first ones.
"""

import os
import re
import subprocess
import sys

ROOT = os.path.dirname(os.path.dirname(os.path.dirname(os.path.abspath(__file__))))
SHOWN = 20


def values(line):
    """The words of a dump line: a call's name and each argument as printed."""
    return [word for word in re.split(r"[(), ]+", line) if word]


def differing_values(linux_lines, web_lines):
    """(line number, Linux value, web value) for every value that differs;
    a missing line or value stands as '<missing>'."""
    differences = []
    for number in range(max(len(linux_lines), len(web_lines))):
        left = values(linux_lines[number]) if number < len(linux_lines) else []
        right = values(web_lines[number]) if number < len(web_lines) else []
        for index in range(max(len(left), len(right))):
            a = left[index] if index < len(left) else "<missing>"
            b = right[index] if index < len(right) else "<missing>"
            if a != b:
                differences.append((number + 1, a, b))
    return differences


def run(command):
    result = subprocess.run(command, cwd=ROOT, stdout=subprocess.PIPE, stderr=subprocess.PIPE,
                            timeout=300)
    if result.returncode != 0:
        sys.exit(f"{' '.join(command)} exited with {result.returncode}: "
                 f"{result.stderr.decode(errors='replace')}")
    return result.stdout.decode()


def main():
    if len(sys.argv) != 3:
        sys.exit(__doc__)
    linux_bin, web_js = sys.argv[1:]
    linux = run([linux_bin])
    web = run(["node", "--no-experimental-fetch", web_js])
    if "scene 12 frame 2" not in linux:
        sys.exit("the Linux dump does not reach the last scene's last frame")
    linux_lines, web_lines = linux.split("\n"), web.split("\n")
    differences = differing_values(linux_lines, web_lines)
    total = sum(len(values(line)) for line in linux_lines)
    if differences:
        for number, left, right in differences[:SHOWN]:
            print(f"line {number}: linux {left}, web {right}")
        sys.exit(f"FAIL: {len(differences)} of {total} words (call names and values) differ")
    print(f"scene dumps equal: {len(linux_lines) - 1} lines, {total} words (call names and values)")


if __name__ == "__main__":
    main()
