"""What the measuring scripts share: running the helper programs, medians,
and figures written as Google Benchmark JSON so that report.py prints them in
the one table.

A figure NAME/ARGS stands beside its floor NAME_Floor/ARGS; report.py finds
the target by NAME's prefix.
"""
import json
import os
import shutil
import statistics
import subprocess
import sys


def log(message):
    print(f"bench: {message}", file=sys.stderr, flush=True)


def key_values(line):
    """The key=value pairs of a helper program's report line."""
    pairs = {}
    for word in line.split():
        key, _, value = word.partition("=")
        pairs[key] = float(value)
    return pairs


def run_helper(command, env=None, timeout=60):
    """Runs a helper that prints one key=value line; its pairs, or None."""
    try:
        done = subprocess.run(command, env=env, timeout=timeout, check=False,
                              stdout=subprocess.PIPE, stderr=subprocess.PIPE, text=True)
    except subprocess.TimeoutExpired:
        log(f"{command[0]} took more than {timeout} s")
        return None
    lines = done.stdout.strip().splitlines()
    if not lines or "=" not in lines[-1]:
        log(f"{' '.join(command)} failed: {done.stderr.strip()[-400:]}")
        return None
    return key_values(lines[-1])


def median(values):
    return statistics.median(values) if values else float("nan")


def figure(name, value, unit, samples=None, **extra):
    """One row in Google Benchmark's shape; unit may be a time unit or MiB."""
    row = {
        "name": name,
        "run_name": name,
        "run_type": "iteration",
        "repetitions": len(samples) if samples else 1,
        "iterations": len(samples) if samples else 1,
        "real_time": value,
        "cpu_time": value,
        "time_unit": unit,
    }
    if samples:
        row["samples"] = samples
    row.update(extra)
    return row


def write_figures(out_dir, file_name, rows, context=None):
    os.makedirs(out_dir, exist_ok=True)
    path = os.path.join(out_dir, file_name)
    with open(path, "w") as f:
        json.dump({"context": context or {}, "benchmarks": rows}, f, indent=1)
    return path


def need(paths):
    """True when every program exists; otherwise says which are missing."""
    missing = [p for p in paths if not os.access(p, os.X_OK)]
    for p in missing:
        log(f"{p} is not built; its figures are left out")
    return not missing


def start_xvfb(work):
    """A virtual X server on a free display; (process, display) or None."""
    xvfb = shutil.which("Xvfb")
    if not xvfb:
        log("Xvfb is not installed; start-up figures are left out")
        return None
    read_fd, write_fd = os.pipe()
    server = subprocess.Popen(
        [xvfb, "-displayfd", str(write_fd), "-screen", "0", "1280x1024x24", "-nolisten", "tcp"],
        pass_fds=(write_fd,), stdout=subprocess.DEVNULL, stderr=subprocess.DEVNULL, cwd=work)
    os.close(write_fd)
    with os.fdopen(read_fd) as pipe:
        number = pipe.readline().strip()
    if not number:
        server.kill()
        log("Xvfb did not start")
        return None
    return server, f":{number}"
