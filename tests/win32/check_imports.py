#!/usr/bin/env python3
"""The Windows programs import system DLLs only.

    check_imports.py OBJDUMP PROGRAM.exe...

Every program is linked statically, so that it runs from any folder on a
bare Windows: the C++ runtime, libgcc and winpthread are inside it. objdump
-p lists the DLLs each imports; one outside the list below (libstdc++-6.dll,
libgcc_s_seh-1.dll, libwinpthread-1.dll or anything else) fails the check.
"""

import re
import subprocess
import sys

SYSTEM_DLLS = {
    "kernel32.dll", "user32.dll", "gdi32.dll", "comctl32.dll", "comdlg32.dll",
    "shell32.dll", "shlwapi.dll", "advapi32.dll", "ole32.dll", "oleaut32.dll",
    "uxtheme.dll", "imm32.dll", "version.dll", "winmm.dll", "msimg32.dll",
    "dwmapi.dll", "ws2_32.dll", "bcrypt.dll", "ntdll.dll",
    # the C runtimes that come with Windows
    "msvcrt.dll", "ucrtbase.dll",
}
SYSTEM_PATTERNS = [re.compile(r"api-ms-win-[a-z0-9-]+\.dll")]


def is_system(dll):
    name = dll.lower()
    return name in SYSTEM_DLLS or any(p.fullmatch(name) for p in SYSTEM_PATTERNS)


def imports(objdump, program):
    done = subprocess.run([objdump, "-p", program], stdout=subprocess.PIPE,
                          stderr=subprocess.PIPE, text=True, check=False)
    if done.returncode != 0:
        raise RuntimeError("%s -p %s failed: %s" % (objdump, program, done.stderr.strip()))
    return re.findall(r"^\s*DLL Name:\s*(\S+)", done.stdout, re.M)


def main(objdump, programs):
    failures = 0
    for program in programs:
        try:
            dlls = imports(objdump, program)
        except RuntimeError as error:
            print("FAIL: %s" % error)
            failures += 1
            continue
        foreign = [dll for dll in dlls if not is_system(dll)]
        if not dlls:
            print("FAIL: %s: objdump lists no imported DLL at all" % program)
            failures += 1
        elif foreign:
            print("FAIL: %s imports DLLs that Windows does not have: %s"
                  % (program, ", ".join(foreign)))
            failures += 1
        else:
            print("%s: %s" % (program, ", ".join(dlls)))
    return 1 if failures else 0


if __name__ == "__main__":
    if len(sys.argv) < 3:
        print(__doc__, file=sys.stderr)
        sys.exit(2)
    sys.exit(main(sys.argv[1], sys.argv[2:]))
