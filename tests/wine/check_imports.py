"""The Windows programs need only DLLs that every Windows has.

    check_imports.py EXE...

Reads each program's import table with x86_64-w64-mingw32-objdump -p and
fails when one imports a DLL outside the system set (for instance a libgcc,
libstdc++ or winpthread DLL that a non-static link would bring).
"""

import re
import subprocess
import sys

# advapi32.dll: the static libssp of the stack protector seeds its guard with
# CryptGenRandom.
SYSTEM_DLLS = {"kernel32.dll", "user32.dll", "gdi32.dll", "opengl32.dll", "glu32.dll",
               "winmm.dll", "msvcrt.dll", "shell32.dll", "ole32.dll", "advapi32.dll"}


def allowed(dll):
    # The universal C runtime's API sets, should the runtime ever be UCRT.
    return dll.lower() in SYSTEM_DLLS or dll.lower().startswith("api-ms-win-crt-")


def imported_dlls(exe):
    dump = subprocess.run(["x86_64-w64-mingw32-objdump", "-p", exe],
                          stdout=subprocess.PIPE).stdout.decode(errors="replace")
    return re.findall(r"^\s*DLL Name: (\S+)", dump, re.MULTILINE)


def main():
    if len(sys.argv) < 2:
        sys.exit(__doc__)
    failed = False
    for exe in sys.argv[1:]:
        dlls = imported_dlls(exe)
        foreign = [dll for dll in dlls if not allowed(dll)]
        if not dlls:
            print(f"{exe}: not a Windows program with an import table")
            failed = True
        elif foreign:
            print(f"{exe}: imports {', '.join(foreign)} (allowed: system DLLs only)")
            failed = True
        else:
            print(f"{exe}: {', '.join(dlls)}")
    sys.exit(1 if failed else 0)


if __name__ == "__main__":
    main()
