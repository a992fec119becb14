#!/usr/bin/env python3
"""Prints one table of benchmark figures beside their floors.

Reads Google Benchmark JSON files. A benchmark named NAME_Floor/ARGS is the
floor of NAME/ARGS; the ratio is NAME's time over its floor's, and the target
for that ratio comes from TARGETS (by name prefix).
"""
import json
import sys

TARGETS = {"": 1.5}


def target_for(name):
    best = ""
    for prefix in TARGETS:
        if name.startswith(prefix) and len(prefix) >= len(best):
            best = prefix
    return TARGETS[best]


def main(paths):
    rows = {}
    for path in paths:
        with open(path) as f:
            for b in json.load(f)["benchmarks"]:
                if b.get("run_type") == "aggregate" and b.get("aggregate_name") != "median":
                    continue
                rows[b["run_name"] if "run_name" in b else b["name"]] = b
    print(f"{'figure':42} {'time':>12} {'floor':>12} {'ratio':>7} {'target':>7}  ok")
    failed = 0
    for name, b in rows.items():
        base, _, args = name.partition("/")
        if base.endswith("_Floor"):
            continue
        floor = rows.get(f"{base}_Floor/{args}" if args else f"{base}_Floor")
        if floor is None:
            continue
        ratio = b["real_time"] / floor["real_time"]
        target = target_for(base)
        ok = ratio <= target
        failed += not ok
        unit = b.get("time_unit", "ns")
        print(f"{name:42} {b['real_time']:>9.1f} {unit} {floor['real_time']:>9.1f} {unit}"
              f" {ratio:>6.2f}x {target:>6.2f}x  {'yes' if ok else 'NO'}")
    return 0


if __name__ == "__main__":
    sys.exit(main(sys.argv[1:]))
