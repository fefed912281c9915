"""The browser build draws what the Linux build draws, bit for bit.

    compare_scene_dump.py LINUX_BIN WEB_JS

Runs the Linux bench_scene_dump and the browser build's bench_scene_dump.js
under Node and compares their dumps of every GL call of every scene. Any
difference fails, listing the first ones.
"""

import os
import subprocess
import sys

ROOT = os.path.dirname(os.path.dirname(os.path.dirname(os.path.abspath(__file__))))
sys.path.insert(0, os.path.join(ROOT, "tests"))
from scene_dump_compare import check_equal  # noqa: E402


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
    check_equal(run([linux_bin]), run(["node", "--no-experimental-fetch", web_js]), "web")


if __name__ == "__main__":
    main()
