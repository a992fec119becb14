#!/usr/bin/env python3
"""Another build's zeitel-calc prints what the native zeitel-calc prints.

    compare_calc.py --reference NATIVE-zeitel-calc --window-scripts window_case_scripts
                    --candidate PROGRAM [--runner direct|wine] [--name NAME]
                    [--random N --seed S]

The candidate is zeitel-calc.exe under Wine (--runner wine, inside
tests/win32/wine_session.py --host, whose WINE names the loader) or the web
build's zeitel-calc.js, which node runs as it is. Both programs get the same
arguments and the same standard input, and must give the same bytes on
standard output and standard error and the same exit status. Each is told the
language (--lang ja, unless the case names one): finding the desktop's
language is each platform's own business. The cases: the README's examples,
as arguments and as lines on standard input (with LF and with CRLF line
ends), the program's options and errors, arguments that the Windows command
line must quote, every script of the window table (tests/ui/WindowCases.cpp,
printed by window_case_scripts), each as an argument, with --trace (in
Japanese and in English), and as a line; and N random key scripts from seed
S, each with --trace.

Exit status 77 (skipped) when the native programs are not built.
"""

import argparse
import concurrent.futures
import difflib
import json
import os
import random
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


# The keys of random scripts, weighted towards what people type: digits and
# the field marks, the window's and the engine's commands, editing keys, the
# clipboard, the check boxes and the sign, and boxes answered either way.
RANDOM_KEYS = (
    list("0123456789") * 6 + [".", ":"] * 6 + list("+-*/") * 3 + list("smrcaSMx ") +
    ["{Enter}"] * 4 + ["{BS}", "{Del}", "{Left}", "{Right}", "{Home}", "{End}", "{Tab}",
                       "{Shift+Left}", "{Shift+End}", "{Ctrl+C}", "{Ctrl+X}", "{Ctrl+V}",
                       "{Ctrl+Z}", "{Shift+Ins}", "{Esc}", "{F1}", "{Space}"] +
    ["{click:%s}" % c for c in ("Abs", "Day", "Hour", "Min", "Sec", "Sign")] +
    ["{answer:Cancel}", "{answer:OK}", "{clip:1:30}", "{clip:2000:2:29:12:0:0}",
     "{clip:１２}", "99999999999999999999", "1/0", "{select:0,2}", "{select:3,1}"])


def random_scripts(count, seed):
    """count scripts of 1 to 40 keys; the same for the same seed."""
    generator = random.Random(seed)
    scripts = []
    for _ in range(count):
        length = generator.randint(1, 40)
        scripts.append("".join(generator.choice(RANDOM_KEYS) for _ in range(length)))
    return scripts


def cases(window_scripts, random_count=0, seed=0):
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
    for number, script in enumerate(random_scripts(random_count, seed)):
        language = "en" if number % 2 else "ja"
        found.append(Case("random script %d of seed %d" % (number, seed),
                          ["--lang", language, "--trace", script]))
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


def differences(case, reference, candidate, name):
    """What differs, as lines for the report; empty when alike."""
    report = []
    if reference[0] != candidate[0]:
        report.append("  exit status: native %d, %s %d" % (reference[0], name, candidate[0]))
    for index, stream in ((1, "stdout"), (2, "stderr")):
        if reference[index] != candidate[index]:
            want = reference[index].decode("utf-8", "backslashreplace").splitlines(keepends=True)
            got = candidate[index].decode("utf-8", "backslashreplace").splitlines(keepends=True)
            diff = difflib.unified_diff(want, got, "native " + stream, name + " " + stream)
            report.append("".join("  " + repr(line)[1:-1] + "\n" for line in diff).rstrip())
    if report:
        report.insert(0, "DIFFERENT: " + case.describe())
    return report


def in_japanese(args):
    """The desktop's language is each platform's own to find (the locale
    variables, the Windows UI language); both programs are told it."""
    return args if "--lang" in args else ["--lang", "ja"] + args


def candidate_command(options):
    if options.runner == "wine":
        return [os.environ["WINE"], options.candidate]
    return [options.candidate]


def compare(case, options):
    args = in_japanese(case.args)
    reference = run([options.reference] + args, case.stdin)
    candidate = run(candidate_command(options) + args, case.stdin)
    return differences(case, reference, candidate, options.name)


def main():
    parser = argparse.ArgumentParser(description=__doc__.splitlines()[0])
    parser.add_argument("--reference", required=True, help="the native zeitel-calc")
    parser.add_argument("--candidate", required=True, help="the zeitel-calc compared with it")
    parser.add_argument("--runner", choices=("direct", "wine"), default="direct")
    parser.add_argument("--name", default="candidate", help="the candidate's name in reports")
    parser.add_argument("--window-scripts", required=True)
    parser.add_argument("--random", type=int, default=0, help="how many random scripts")
    parser.add_argument("--seed", type=int, default=1)
    parser.add_argument("--jobs", type=int, default=min(6, os.cpu_count() or 1))
    options = parser.parse_args()
    for path in (options.reference, options.window_scripts):
        if not os.access(path, os.X_OK):
            print("SKIP: %s is not built. Build the default preset first (make test does)."
                  % path)
            return SKIPPED

    all_cases = cases(read_window_scripts(options.window_scripts), options.random, options.seed)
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
