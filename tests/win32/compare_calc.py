#!/usr/bin/env python3
"""zeitel-calc.exe under Wine prints what the Linux zeitel-calc prints.

Runs inside wine_session.py --host (WINE names the loader):

    compare_calc.py --windows zeitel-calc.exe --linux zeitel-calc \\
                    --window-scripts window_case_scripts

Both programs get the same arguments and the same standard input, and must
give the same bytes on standard output and standard error and the same exit
status. Each is told the language (--lang ja, unless the case names one):
finding the desktop's language is each platform's own business. The cases: the README's examples, as arguments and as lines on
standard input (with LF and with CRLF line ends), the program's options and
errors, arguments that the Windows command line must quote, and every
script of the window table (tests/ui/WindowCases.cpp, printed by
window_case_scripts), each as an argument, with --trace (in Japanese and in
English), and as a line.

Exit status 77 (skipped) when the Linux programs are not built.
"""

import argparse
import concurrent.futures
import difflib
import json
import os
import subprocess
import sys
import tempfile

SKIPPED = 77
TIMEOUT = 120

README = [
    ["0:15+3:40+22:45", "{Enter}"],
    ["3-5{Enter}"],
    ["{click:Abs}1999:12:31:23:59:59"],
]
README_LINES = ["0:15+3:40+22:45\n", "0:15+3:40+22:45\n5*\n"]

OPTIONS_AND_ERRORS = [
    ["--help"], ["--version"], ["--frobnicate"], ["90", "{Foo}"], ["90", "{Enter"],
    ["90", "{select:x,1}"], ["90{Esc}12"], ["--trace", "90+", "{answer:Cancel}{Esc}"],
    ["--trace", "{Esc}"], ["--", "--trace"],
]
LINES_AND_ERRORS = ["12\n3{Bad}\n", "90\n{Esc}\n12\n", "90", "\n\n", "1:30{click:Abs}s\n"]

# What the wide command line has to carry through its quoting rules: the
# text lands in the input line through Shift+Insert, which is checked on the
# text from before it.
QUOTING = [
    ['{clip:say "hi"}{Shift+Ins}'],
    ["{clip:C:\\dir\\}{Shift+Ins}"],
    ["{clip:a b\\", "}{Shift+Ins}"],
    ['{clip:a\\\\"b\\}{Shift+Ins}'],
    ["{clip:tab\there}{Shift+Ins}"],
    ["{clip:日本語 ２ ﾍﾙﾌﾟ}{Shift+Ins}"],
    ["", " ", "90"],
    ["9", "", "0"],
]


class Case:
    def __init__(self, label, args, stdin=b""):
        self.label = label
        self.args = args
        self.stdin = stdin

    def describe(self):
        text = "%s: arguments %s" % (self.label, json.dumps(self.args, ensure_ascii=False))
        if self.stdin:
            text += ", input %r" % self.stdin.decode("utf-8", "replace")
        return text


def crlf(text):
    return text.replace("\n", "\r\n")


def cases(window_scripts):
    found = []
    for args in README:
        found.append(Case("README", args))
        found.append(Case("README --trace", ["--trace"] + args))
    for lines in README_LINES:
        found.append(Case("README lines", [], lines.encode()))
        found.append(Case("README lines, CRLF", [], crlf(lines).encode()))
    found += [Case("options and errors", args) for args in OPTIONS_AND_ERRORS]
    for lines in LINES_AND_ERRORS:
        found.append(Case("lines", [], lines.encode()))
        found.append(Case("lines, CRLF", [], crlf(lines).encode()))
    found += [Case("quoting", args) for args in QUOTING]
    for name, script in window_scripts:
        found.append(Case(name, [script]))
        found.append(Case(name + ", --trace", ["--trace", script]))
        found.append(Case(name + ", --trace in English", ["--lang", "en", "--trace", script]))
        found.append(Case(name + ", as a line", [], (script + "\n").encode()))
        found.append(Case(name + ", as a CRLF line", [], (script + "\r\n").encode()))
    return found


def read_window_scripts(program):
    out = subprocess.run([program], stdout=subprocess.PIPE, check=True, timeout=TIMEOUT).stdout
    return [(c["name"], c["script"]) for c in map(json.loads, out.decode().splitlines())]


def run(argv, stdin):
    """(status, stdout, stderr). Files rather than pipes: a Wine process
    that the program starts could hold a pipe open after it ends."""
    with tempfile.TemporaryFile() as given, tempfile.TemporaryFile() as out, \
            tempfile.TemporaryFile() as err:
        given.write(stdin)
        given.seek(0)
        status = subprocess.run(argv, stdin=given, stdout=out, stderr=err, timeout=TIMEOUT,
                                check=False).returncode
        out.seek(0)
        err.seek(0)
        return status, out.read(), err.read()


def differences(case, linux, windows):
    """What differs, as lines for the report; empty when alike."""
    report = []
    if linux[0] != windows[0]:
        report.append("  exit status: Linux %d, Windows %d" % (linux[0], windows[0]))
    for index, stream in ((1, "stdout"), (2, "stderr")):
        if linux[index] != windows[index]:
            want = linux[index].decode("utf-8", "backslashreplace").splitlines(keepends=True)
            got = windows[index].decode("utf-8", "backslashreplace").splitlines(keepends=True)
            diff = difflib.unified_diff(want, got, "Linux " + stream, "Windows " + stream)
            report.append("".join("  " + repr(line)[1:-1] + "\n" for line in diff).rstrip())
    if report:
        report.insert(0, "DIFFERENT: " + case.describe())
    return report


def in_japanese(args):
    """The desktop's language is each platform's own to find (the locale
    variables, the Windows UI language); both programs are told it."""
    return args if "--lang" in args else ["--lang", "ja"] + args


def compare(case, options):
    args = in_japanese(case.args)
    linux = run([options.linux] + args, case.stdin)
    windows = run([os.environ["WINE"], options.windows] + args, case.stdin)
    return differences(case, linux, windows)


def main():
    parser = argparse.ArgumentParser(description=__doc__.splitlines()[0])
    parser.add_argument("--windows", required=True)
    parser.add_argument("--linux", required=True)
    parser.add_argument("--window-scripts", required=True)
    parser.add_argument("--jobs", type=int, default=min(6, os.cpu_count() or 1))
    options = parser.parse_args()
    for path, variable in ((options.linux, "ZEITEL_LINUX_CALC"),
                           (options.window_scripts, "ZEITEL_LINUX_WINDOW_SCRIPTS")):
        if not os.access(path, os.X_OK):
            print("SKIP: %s is not built. Build the default preset first (make test does), or "
                  "point the cache variable %s at it." % (path, variable))
            return SKIPPED

    all_cases = cases(read_window_scripts(options.window_scripts))
    with concurrent.futures.ThreadPoolExecutor(options.jobs) as pool:
        reports = list(pool.map(lambda c: compare(c, options), all_cases))
    failed = [r for r in reports if r]
    for report in failed:
        print("\n".join(report))
    print("%d cases: %d alike, %d different" % (len(all_cases), len(all_cases) - len(failed),
                                                len(failed)))
    return 1 if failed else 0


if __name__ == "__main__":
    sys.exit(main())
