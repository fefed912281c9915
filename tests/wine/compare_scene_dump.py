"""The Windows build draws what the Linux build draws, bit for bit.

    compare_scene_dump.py LINUX_BIN WINDOWS_EXE [LAST_LINE]

Runs the Linux bench_scene_dump and the Windows bench_scene_dump.exe (under
Wine, in a prefix of its own) and compares their dumps of every GL call of
every scene; or two other dumps, such as bench_equation_dump's, whose Linux
dump must hold LAST_LINE. The only allowed difference is the line end (the Windows C
runtime writes stdout in text mode, CR LF). Any other difference fails,
listing the first ones.
"""

import os
import subprocess
import sys

sys.path.insert(0, os.path.dirname(os.path.abspath(__file__)))
sys.path.insert(0, os.path.dirname(os.path.dirname(os.path.abspath(__file__))))
from scene_dump_compare import SCENE_DUMP_LAST, check_equal  # noqa: E402
from wineenv import ROOT, WineEnv  # noqa: E402


def main():
    if len(sys.argv) not in (3, 4):
        sys.exit(__doc__)
    linux_bin, windows_exe = sys.argv[1:3]
    last = sys.argv[3] if len(sys.argv) == 4 else SCENE_DUMP_LAST
    linux = subprocess.run([linux_bin], cwd=ROOT, stdout=subprocess.PIPE, check=True,
                           timeout=300).stdout.decode()
    with WineEnv() as wine:
        code, windows, err = wine.run([windows_exe])
    if code != 0:
        sys.exit(f"{windows_exe} exited with {code}: {err}")
    check_equal(linux, windows.replace("\r\n", "\n"), "windows", last)


if __name__ == "__main__":
    main()
