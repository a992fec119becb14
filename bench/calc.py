"""zeitel-calc: start-up, the cost of a key, and memory over many keys.

- Start-up: `zeitel-calc 1` beside /bin/true, alternating, medians.
- Per key: a script of 100,000 keys on standard input (typing and operating
  lines, each ending in Enter), less the start-up, over the keys.
- Memory: the peak resident set after 1,000,000 keys beside the same lines
  for 10,000 keys; the calculator keeps nothing per key, so it stays flat.

  calc.py BUILD_DIR OUT_DIR      (start-up rounds: ZEITEL_BENCH_RUNS * 3)
"""
import os
import sys
import tempfile

# The helper module is read from the source tree, which stays clean.
sys.dont_write_bytecode = True
sys.path.insert(0, os.path.dirname(os.path.abspath(__file__)))
import benchlib  # noqa: E402

# One line of keys; the line's end is Enter. Space clears the calculator and
# Abs. is toggled twice, so every line starts from the same state.
LINE = "1:30+45*2s3-1.5::/4a12:5{BS}{Left}{Right}{Home}{End}a7.5 "


def keys_in(line):
    """Keys of a script line, Enter at its end included."""
    keys, i = 0, 0
    while i < len(line):
        if line.startswith("{{", i):
            i += 2
        elif line[i] == "{":
            i = line.index("}", i) + 1
        else:
            i += 1
        keys += 1
    return keys + 1


def script(path, keys):
    """Writes whole lines of at least keys keys; the number of keys."""
    per_line = keys_in(LINE)
    lines = -(-keys // per_line)
    with open(path, "w") as f:
        f.write((LINE + "\n") * lines)
    return lines * per_line


def timed(run_timed, command, stdin=None):
    options = ["--stdin", stdin] if stdin else []
    return benchlib.run_helper([run_timed] + options + ["--"] + command, timeout=300)


def startup(run_timed, calc, count):
    times = {"calc": [], "true": []}
    commands = {"calc": [calc, "1"], "true": ["/bin/true"]}
    for i in range(count):
        order = ("calc", "true") if i % 2 == 0 else ("true", "calc")
        for which in order:
            report = timed(run_timed, commands[which])
            if report:
                times[which].append(report["wall_ms"])
    return times


def repeated(run_timed, calc, stdin, count):
    reports = [timed(run_timed, [calc], stdin) for _ in range(count)]
    return [r for r in reports if r]


def main(build, out):
    run_timed = os.path.join(build, "bench", "run_timed")
    calc = os.path.join(build, "app", "zeitel-calc", "zeitel-calc")
    if not benchlib.need([run_timed, calc]):
        return 0
    count = 3 * int(os.environ.get("ZEITEL_BENCH_RUNS", "15"))
    times = startup(run_timed, calc, count)
    rows = [
        benchlib.figure("CalcStartup/one_key", benchlib.median(times["calc"]), "ms",
                        times["calc"]),
        benchlib.figure("CalcStartup_Floor/one_key", benchlib.median(times["true"]), "ms",
                        times["true"]),
    ]
    with tempfile.TemporaryDirectory(prefix="zeitel-bench-") as work:
        rows += per_key(run_timed, calc, work, benchlib.median(times["calc"]))
        rows += memory(run_timed, calc, work)
    benchlib.write_figures(out, "calc.json", rows)
    return 0


def per_key(run_timed, calc, work, startup_ms):
    path = os.path.join(work, "keys-100k.txt")
    keys = script(path, 100_000)
    runs = [r["wall_ms"] for r in repeated(run_timed, calc, path, 5)]
    cost_us = [(ms - startup_ms) * 1000 / keys for ms in runs]
    benchlib.log(f"zeitel-calc: {keys} keys in {benchlib.median(runs):.1f} ms")
    return [benchlib.figure("CalcPerKey/keys:100000", benchlib.median(cost_us), "us", cost_us,
                            keys=keys)]


def memory(run_timed, calc, work):
    rows = []
    for name, keys in (("CalcMemory_Floor", 10_000), ("CalcMemory", 1_000_000)):
        path = os.path.join(work, f"keys-{keys}.txt")
        played = script(path, keys)
        mib = [r["maxrss_kib"] / 1024 for r in repeated(run_timed, calc, path, 3)]
        rows.append(benchlib.figure(f"{name}/keys:1000000", benchlib.median(mib), "MiB", mib,
                                    keys=played))
    return rows


if __name__ == "__main__":
    sys.exit(main(sys.argv[1], sys.argv[2]))
