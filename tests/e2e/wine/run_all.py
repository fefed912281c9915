"""Every Wine end-to-end test of the Windows program, in one Wine prefix:
exit 0 when all pass, 1 when any fails.

    python3 tests/e2e/wine/run_all.py BUILD_DIR   (BUILD_DIR holds vendrasso.exe)
"""

import glob
import importlib
import os

from winesession import main

HERE = os.path.dirname(os.path.abspath(__file__))

tests = []
for path in sorted(glob.glob(os.path.join(HERE, "test_wine_*.py"))):
    tests += importlib.import_module(os.path.splitext(os.path.basename(path))[0]).TESTS
main(tests)
