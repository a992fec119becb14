#!/usr/bin/env python3
"""zeitel-calc.exe speaks the Windows user's UI language, unless --lang says.

Runs inside wine_session.py --host (WINE names the loader):

    calc_language_test.py zeitel-calc.exe

Wine takes the UI language from the message locale: C.UTF-8 is an English
user's, ja_JP.UTF-8 (compiled for the run where the system has no such
locale) a Japanese user's. The floating-point error names the language.
"""

import os
import shutil
import subprocess
import sys
import tempfile

ENGLISH = "A floating-point arithmetic error has occurred."
JAPANESE = "浮動小数点演算エラーが発生しました。"


def error_message(program, env, *options):
    done = subprocess.run([os.environ["WINE"], program, *options, "1/0{Enter}"], env=env,
                          stdout=subprocess.DEVNULL, stderr=subprocess.PIPE, timeout=120,
                          check=False)
    return done.stderr.decode("utf-8", "replace")


def main():
    program = sys.argv[1]
    base = {k: v for k, v in os.environ.items()
            if k not in ("LANGUAGE", "LC_ALL", "LC_MESSAGES", "LANG")}
    locales = tempfile.mkdtemp(prefix="zeitel-locales-")
    try:
        subprocess.run(["localedef", "-i", "ja_JP", "-f", "UTF-8",
                        os.path.join(locales, "ja_JP.UTF-8")],
                       stdout=subprocess.DEVNULL, stderr=subprocess.STDOUT, check=False)
        english = dict(base, LC_ALL="C.UTF-8")
        japanese = dict(base, LC_ALL="ja_JP.UTF-8", LOCPATH=locales)
        cases = [
            ("an English UI language", english, (), ENGLISH),
            ("a Japanese UI language", japanese, (), JAPANESE),
            ("--lang ja over an English UI language", english, ("--lang", "ja"), JAPANESE),
            ("--lang en over a Japanese UI language", japanese, ("--lang", "en"), ENGLISH),
        ]
        failed = 0
        for name, env, options, wanted in cases:
            said = error_message(program, env, *options)
            ok = wanted in said
            failed += not ok
            print("%s %s: %s" % ("ok  " if ok else "FAIL", name, said.strip() or "(nothing)"))
        return 1 if failed else 0
    finally:
        shutil.rmtree(locales, ignore_errors=True)


if __name__ == "__main__":
    sys.exit(main())
