"""Two builds' dumps compared line by line, so that every bit of every value
counts: the scene dump (bench_scene_dump: every GL call of every scene, each
value with 17 significant digits) and the equation dump (bench_equation_dump:
every vertex of the typed curve, as float bits). Used by the Windows and the
browser comparisons."""

import re
import sys

SHOWN = 20


def words(line):
    """The words of a dump line: a call's name and each argument as printed."""
    return [word for word in re.split(r"[(), ]+", line) if word]


SCENE_DUMP_LAST = "scene 13 frame 2"


def check_equal(linux_text, other_text, other_name, last=SCENE_DUMP_LAST):
    """Print the totals when the dumps are equal; otherwise print the first
    differing lines and exit with the count of differing words. The Linux
    dump must hold the line last, its last item's."""
    if last not in linux_text:
        sys.exit(f"the Linux dump does not reach its last item ({last})")
    linux_lines, other_lines = linux_text.split("\n"), other_text.split("\n")
    total = sum(len(words(line)) for line in linux_lines)
    differing_lines = 0
    differing_words = 0
    for number in range(max(len(linux_lines), len(other_lines))):
        left = linux_lines[number] if number < len(linux_lines) else "<missing>"
        right = other_lines[number] if number < len(other_lines) else "<missing>"
        if left == right:
            continue
        differing_lines += 1
        a, b = words(left), words(right)
        differing_words += sum(1 for x, y in zip(a, b) if x != y) + abs(len(a) - len(b))
        if differing_lines <= SHOWN:
            print(f"line {number + 1}:\n  linux: {left}\n  {other_name}: {right}")
    if differing_lines:
        sys.exit(f"FAIL: {differing_words} of {total} words (call names and values) differ, "
                 f"on {differing_lines} lines")
    print(f"dumps equal: {len(linux_lines) - 1} lines, {total} words (call names and values)")
