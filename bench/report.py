#!/usr/bin/env python3
"""Prints one table of benchmark figures beside their floors.

Reads Google Benchmark JSON files (the measuring scripts in bench/ write the
same shape). A benchmark named NAME_Floor/ARGS is the floor of NAME/ARGS.
The target for a figure comes from TARGETS by the longest prefix of NAME:
a number is the highest ratio of figure over floor; Plus(n) allows the figure
to exceed its floor by n of its unit (memory); AtMost(n) is a limit of the
figure's own, with no floor (sizes); None reports the figure without a
target. Figures without a floor are printed as they are; sizes
(unit bytes) in whole bytes. A per-key
time (the per_key counter, in seconds) follows its figure on a line of its own.

  report.py [--markdown] FILE.json...
"""
import json
import sys


class Plus:
    def __init__(self, amount):
        self.amount = amount

    def __str__(self):
        return f"+{self.amount:g}"


class AtMost:
    def __init__(self, amount):
        self.amount = amount

    def __str__(self):
        return f"<= {self.amount:,}"


TARGETS = {
    "": 1.5,
    "Startup": 1.15,
    "Memory": Plus(3.0),
    "BM_Keys": 2.0,
    "CalcStartup": None,
    "CalcMemory": Plus(0.25),
    # zeitel.exe under Wine, beside its own window with no program behind it
    "WineStartup": 1.10,
    "WineMemory": Plus(2.0),
    "WineSize": None,
    # and beside a bare dialog with one edit and a label: for information
    "WineStartupBare": None,
    "WineMemoryBare": None,
    # the page program in headless Chromium, beside a static floor page
    "WebCodeGzip": AtMost(100_000),
    "WebAllGzip": AtMost(150_000),
    "WebCodeRaw": None,
    "WebAllRaw": None,
    "WebPageGzip": None,
    "WebFileGzip": None,
    "WebStartup": 1.3,
    # the whole window on screen, and the answer to a key pressed the moment
    # it shows
    "WebWindowShown": 1.10,
    "WebFirstAnswer": 1.30,
    "WebKey": 2.0,
    "WebMemory": Plus(8.0),
    "WebMemoryFlat": Plus(0.25),
    # a long text without a key: linear in its length, the long text's cost
    # per character beside the short one's
    "WebTextWithoutKey": AtMost(100),
    "WebTextWithoutKeyPerChar": 1.5,
}


def target_for(name):
    best = ""
    for prefix in TARGETS:
        if name.startswith(prefix) and len(prefix) >= len(best):
            best = prefix
    return TARGETS[best]


def load(paths):
    rows = {}
    for path in paths:
        with open(path) as f:
            for b in json.load(f)["benchmarks"]:
                if b.get("run_type") == "aggregate" and b.get("aggregate_name") != "median":
                    continue
                rows[b.get("run_name", b["name"])] = b
    return rows


def amount(b):
    if b.get("time_unit") == "bytes":
        return f"{int(b['real_time']):,} bytes"
    return f"{b['real_time']:.4g} {b.get('time_unit', 'ns')}"


def judge(b, floor, target):
    """(ratio text, target text, verdict) of figure b beside its floor."""
    if isinstance(target, AtMost):
        return "", f"{target} {b.get('time_unit', '')}", "yes" if b["real_time"] <= target.amount else "NO"
    if floor is None:
        return "", "", ""
    ratio = b["real_time"] / floor["real_time"] if floor["real_time"] else float("inf")
    if target is None:
        return f"{ratio:.2f}x", "-", ""
    if isinstance(target, Plus):
        ok = b["real_time"] <= floor["real_time"] + target.amount
        return f"{ratio:.2f}x", f"{target} {b.get('time_unit', '')}", "yes" if ok else "NO"
    return f"{ratio:.2f}x", f"{target:.2f}x", "yes" if ratio <= target else "NO"


def per_key(b, floor):
    if "per_key" not in b:
        return None
    text = f"per key {b['per_key'] * 1e6:.3g} us"
    if floor is not None and "per_key" in floor:
        text += f" (floor {floor['per_key'] * 1e6:.3g} us)"
    return text


def table(rows):
    """The lines of the table: (figure, value, floor, ratio, target, ok)."""
    lines = []
    for name, b in rows.items():
        base, _, args = name.partition("/")
        if base.endswith("_Floor"):
            continue
        floor = rows.get(f"{base}_Floor/{args}" if args else f"{base}_Floor")
        ratio, target, ok = judge(b, floor, target_for(base))
        lines.append((name, amount(b), amount(floor) if floor else "", ratio, target, ok))
        note = per_key(b, floor)
        if note:
            lines.append(("", note, "", "", "", ""))
    return lines


def print_plain(lines):
    print(f"{'figure':44} {'value':>14} {'floor':>14} {'ratio':>7} {'target':>9}  ok")
    for name, value, floor, ratio, target, ok in lines:
        if not name:
            print(f"{'':44}   {value}")
            continue
        print(f"{name:44} {value:>14} {floor:>14} {ratio:>7} {target:>9}  {ok}")


def print_markdown(lines):
    print("| figure | value | floor | ratio | target | ok |")
    print("|---|---:|---:|---:|---:|---|")
    for name, value, floor, ratio, target, ok in lines:
        if not name:
            print(f"| | {value} | | | | |")
            continue
        print(f"| `{name}` | {value} | {floor} | {ratio} | {target} | {ok} |")


def main(argv):
    markdown = "--markdown" in argv
    paths = [a for a in argv if a != "--markdown"]
    lines = table(load(paths))
    (print_markdown if markdown else print_plain)(lines)
    missed = sum(1 for line in lines if line[5] == "NO")
    print(f"\n{missed} target{'s' if missed != 1 else ''} missed" if missed else "\nall targets met")
    return 0


if __name__ == "__main__":
    sys.exit(main(sys.argv[1:]))
