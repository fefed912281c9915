"""Writes the equation fuzzer's seeds: the text of every example of
equation/equation_examples.cpp (the first string of each row of its table),
one file each.

Usage: make_equation_seeds.py OUTPUT_DIR
"""

import os
import re
import sys

ROOT = os.path.dirname(os.path.dirname(os.path.dirname(os.path.abspath(__file__))))


def main():
    out = sys.argv[1]
    os.makedirs(out, exist_ok=True)
    with open(os.path.join(ROOT, "equation", "equation_examples.cpp")) as f:
        texts = re.findall(r'^\s*\{"((?:[^"\\]|\\.)*)",', f.read(), re.MULTILINE)
    for i, text in enumerate(texts):
        with open(os.path.join(out, "example-%02d" % i), "w") as f:
            f.write(text)
    print("%d seeds in %s" % (len(texts), out))


if __name__ == "__main__":
    main()
