"""The browser build draws what the Linux build draws, bit for bit.

    compare_scene_dump.py LINUX_BIN WEB_JS [LAST_LINE]

Runs the Linux bench_scene_dump and the browser build's bench_scene_dump.js
under Node and compares their dumps of every GL call of every scene; or two
other dumps, such as bench_equation_dump's, whose Linux dump must hold
LAST_LINE. Any difference fails, listing the first ones.
"""

import os
import subprocess
import sys
import time

ROOT = os.path.dirname(os.path.dirname(os.path.dirname(os.path.abspath(__file__))))
sys.path.insert(0, os.path.join(ROOT, "tests"))
from scene_dump_compare import SCENE_DUMP_LAST, check_equal  # noqa: E402


def run(command, late_reader=False):
    """The command's standard output, read through a pipe. A late reader starts
    reading a second after the start, as a reader on a loaded machine may: by
    then the program has filled the pipe and has the rest of its output still
    to write, which must reach the reader all the same."""
    process = subprocess.Popen(command, cwd=ROOT, stdout=subprocess.PIPE, stderr=subprocess.PIPE)
    if late_reader:
        time.sleep(1.0)
    stdout, stderr = process.communicate(timeout=300)
    if process.returncode != 0:
        sys.exit(f"{' '.join(command)} exited with {process.returncode}: "
                 f"{stderr.decode(errors='replace')}")
    return stdout.decode()


def main():
    if len(sys.argv) not in (3, 4):
        sys.exit(__doc__)
    linux_bin, web_js = sys.argv[1:3]
    last = sys.argv[3] if len(sys.argv) == 4 else SCENE_DUMP_LAST
    check_equal(run([linux_bin]), run(["node", "--no-experimental-fetch", web_js], late_reader=True),
                "web", last)


if __name__ == "__main__":
    main()
