#!/usr/bin/env python3
"""Everything zeitel-calc prints for a fixed set of scripts, as one file.

    calc_snapshot.py --calc zeitel-calc --window-scripts window_case_scripts \\
                     [--random 300] [--out snapshot.jsonl]

The scripts: every script of the window table (tests/ui/WindowCases.cpp,
printed by window_case_scripts), plain, with --trace in Japanese and in
English, and as a line on standard input; then seeded random scripts (seed
1 to --random) over the keys a user gives the window, dialog keys, clicks,
selections, clipboard texts and answers included, each plain and with
--trace. One JSON object a run, in a fixed order: the arguments, the input,
the exit status, standard output and standard error. Two builds that print
the same file print the same bytes for every one of these runs, so a change
that must not alter what a script sees is checked with `cmp` on two
snapshots. --calc may be a command with arguments of its own (an emulator
before the program).
"""

import argparse
import concurrent.futures
import json
import os
import random
import shlex
import subprocess
import sys

TIMEOUT = 120

# Keys as the script notation writes them, weighted by how often a user
# gives them: typing, editing, operators, the window's letters, then the
# dialog's own keys and the mouse.
KEYS = (
    [c for c in "0123456789"] * 4
    + [".", ":", ":", "+", "-", "*", "/", " ", "s", "a", "m", "r", "c", "M", "x", "２"]
    + ["{Enter}", "{Enter}", "{BS}", "{BS}", "{Del}", "{Left}", "{Right}", "{Home}", "{End}",
       "{Up}", "{Down}", "{Shift+Left}", "{Shift+Right}", "{Shift+Home}", "{Shift+End}",
       "{Ctrl+A}", "{Ctrl+C}", "{Ctrl+X}", "{Ctrl+V}", "{Ctrl+Z}", "{Shift+Del}", "{Shift+Ins}",
       "{Ctrl+Ins}", "{Ctrl+Del}", "{Ctrl+Enter}", "{Ins}", "{Shift}", "{Ctrl}", "{Space}"]
    + ["{Tab}", "{Tab}", "{Shift+Tab}", "{F1}", "{Shift+F1}", "{Ctrl+F1}",
       "{answer:Cancel}{Esc}", "{answer:Cancel}{Esc}", "{Esc}{answer:Cancel}"]
    + ["{click:Abs}", "{click:Day}", "{click:Hour}", "{click:Min}", "{click:Sec}",
       "{click:Sign}", "{select:0,2}", "{select:1,-1}", "{clip:1:30}", "{clip:2.5::}",
       "{clip:x1}", "{answer:Cancel}", "{answer:OK}"]
)


def random_script(seed, keys):
    chooser = random.Random(seed)
    return "".join(chooser.choice(KEYS) for _ in range(keys))


def window_scripts(program):
    out = subprocess.run(program, stdout=subprocess.PIPE, check=True, timeout=TIMEOUT).stdout
    return [json.loads(line)["script"] for line in out.decode().splitlines()]


def runs(table, seeds):
    found = []
    for script in table:
        found.append((["--lang", "ja", script], ""))
        found.append((["--lang", "ja", "--trace", script], ""))
        found.append((["--lang", "en", "--trace", script], ""))
        found.append((["--lang", "ja"], script + "\n"))
    for seed in range(1, seeds + 1):
        script = random_script(seed, 40)
        found.append((["--lang", "ja", script], ""))
        found.append((["--lang", "en" if seed % 2 else "ja", "--trace", script], ""))
    return found


def play(calc, args, stdin):
    done = subprocess.run(calc + args, input=stdin.encode(), stdout=subprocess.PIPE,
                          stderr=subprocess.PIPE, timeout=TIMEOUT, check=False)
    return json.dumps({"args": args, "stdin": stdin, "status": done.returncode,
                       "stdout": done.stdout.decode("utf-8", "backslashreplace"),
                       "stderr": done.stderr.decode("utf-8", "backslashreplace")},
                      ensure_ascii=False)


def main():
    parser = argparse.ArgumentParser(description=__doc__.splitlines()[0])
    parser.add_argument("--calc", required=True, help="zeitel-calc, or a command line")
    parser.add_argument("--window-scripts", required=True, help="window_case_scripts")
    parser.add_argument("--random", type=int, default=300, help="random scripts, seeds 1..N")
    parser.add_argument("--out", default="-")
    parser.add_argument("--jobs", type=int, default=min(8, os.cpu_count() or 1))
    options = parser.parse_args()
    calc = shlex.split(options.calc)
    all_runs = runs(window_scripts(shlex.split(options.window_scripts)), options.random)
    with concurrent.futures.ThreadPoolExecutor(options.jobs) as pool:
        lines = list(pool.map(lambda run: play(calc, *run), all_runs))
    text = "".join(line + "\n" for line in lines)
    if options.out == "-":
        sys.stdout.write(text)
    else:
        with open(options.out, "w", encoding="utf-8") as out:
            out.write(text)
    print("%d runs" % len(all_runs), file=sys.stderr)
    return 0


if __name__ == "__main__":
    sys.exit(main())
