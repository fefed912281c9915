"""The Windows programs statically import KnownDLLs only.

    check_imports.py EXE...

Reads each program's import table (tests/wine/pe_file.py) and fails when it
names a DLL outside the set below. Windows maps a KnownDLL from its own
copy in System32 whatever folder the program runs from, so no DLL of that
name planted beside the exe (a Downloads folder where the zip was unpacked)
is loaded. Every other DLL must be delay-loaded after the program has limited
the DLL search to System32 (platform/win32/win32_entry.cpp), as OPENGL32,
GLU32 and WINMM are; a static import of one of those, or of a libgcc,
libstdc++ or winpthread DLL that a non-static link would bring, fails here.
"""

import os
import sys

sys.path.insert(0, os.path.dirname(os.path.abspath(__file__)))
from pe_file import PeError, PeFile  # noqa: E402

# In the KnownDLLs list (HKLM\SYSTEM\CurrentControlSet\Control\Session
# Manager\KnownDLLs) on every Windows from 7 to 11: the five the program uses
# besides the C runtime, msvcrt, and advapi32, which mingw links by default
# (and the static libssp of the stack protector seeds its guard with).
KNOWN_DLLS = {"kernel32.dll", "user32.dll", "gdi32.dll", "shell32.dll", "ole32.dll",
              "msvcrt.dll", "advapi32.dll"}


def allowed(dll):
    # The universal C runtime's API sets, should the runtime ever be UCRT: the
    # loader resolves them through its API set schema, never by a file search.
    return dll.lower() in KNOWN_DLLS or dll.lower().startswith("api-ms-win-crt-")


def main():
    if len(sys.argv) < 2:
        sys.exit(__doc__)
    failed = False
    for exe in sys.argv[1:]:
        try:
            dlls = PeFile(exe).imported_dlls()
        except (OSError, PeError) as error:
            print("%s: %s" % (exe, error))
            failed = True
            continue
        foreign = [dll for dll in dlls if not allowed(dll)]
        if not dlls:
            print(f"{exe}: no import table")
            failed = True
        elif foreign:
            print(f"{exe}: imports {', '.join(foreign)} (allowed: KnownDLLs only)")
            failed = True
        else:
            print(f"{exe}: {', '.join(dlls)}")
    sys.exit(1 if failed else 0)


if __name__ == "__main__":
    main()
