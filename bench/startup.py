"""Start-up time and memory of the desktop program, beside a bare Qt dialog.

Runs on a virtual X server of its own (Xvfb, no window manager). Each run is
timed by map_watch from the exec to the map of the program's first top-level
window and to the first frame drawn into it; its resident set is read one
second after that frame. Zeitel and the
floor (startup_floor, a bare dialog of Zeitel's size with a line edit and a
Japanese label) alternate, the order swapped every round, and the medians
are written to OUT_DIR/startup.json.

  startup.py BUILD_DIR OUT_DIR      (rounds: ZEITEL_BENCH_RUNS, default 15)
"""
import os
import sys
import tempfile
import time

# The helper module is read from the source tree, which stays clean.
sys.dont_write_bytecode = True
sys.path.insert(0, os.path.dirname(os.path.abspath(__file__)))
import benchlib  # noqa: E402


def environment(display, work):
    """The programs' environment: the virtual display, a runtime folder of
    their own, and a session bus address that leads nowhere, so that neither
    program starts a bus of its own (D-Bus autolaunch) or the accessibility
    bus: what a desktop's services cost is no part of either figure."""
    env = {k: v for k, v in os.environ.items()
           if not k.startswith(("QT_", "WAYLAND_", "DBUS_", "AT_SPI_"))
           and k not in ("DISPLAY", "XAUTHORITY")}
    runtime = os.path.join(work, "runtime")
    os.mkdir(runtime, 0o700)
    env.update(DISPLAY=display, QT_QPA_PLATFORM="xcb", XDG_RUNTIME_DIR=runtime,
               DBUS_SESSION_BUS_ADDRESS=f"unix:path={os.path.join(work, 'no-session-bus')}")
    return env


def measure(watch, program, env):
    return benchlib.run_helper([watch, "--settle-ms", "1000", "--"] + program, env=env)


def rounds(watch, zeitel, floor, env, count):
    """count alternating runs of each; the lists of their reports."""
    results = {"zeitel": [], "floor": []}
    programs = {"zeitel": zeitel, "floor": floor}
    for i in range(count):
        order = ("zeitel", "floor") if i % 2 == 0 else ("floor", "zeitel")
        for which in order:
            report = measure(watch, programs[which], env)
            if report:
                results[which].append(report)
    return results


def figures(results):
    rows = []
    z, f = results["zeitel"], results["floor"]
    picks = (
        ("Startup", "map", lambda r: r["map_ms"], "ms"),
        ("Startup", "first_frame", lambda r: r["frame_ms"], "ms"),
        ("Memory", "window", lambda r: r["rss_kib"] / 1024, "MiB"),
    )
    for name, args, pick, unit in picks:
        for suffix, runs in (("", z), ("_Floor", f)):
            values = [pick(r) for r in runs]
            rows.append(benchlib.figure(f"{name}{suffix}/{args}", benchlib.median(values), unit,
                                        values))
    return rows


def main(build, out):
    watch = os.path.join(build, "bench", "map_watch")
    zeitel = os.path.join(build, "app", "zeitel", "zeitel")
    floor = os.path.join(build, "bench", "startup_floor")
    if not benchlib.need([watch, zeitel, floor]):
        return 0
    count = int(os.environ.get("ZEITEL_BENCH_RUNS", "15"))
    with tempfile.TemporaryDirectory(prefix="zeitel-bench-") as work:
        started = benchlib.start_xvfb(work)
        if not started:
            return 0
        server, display = started
        try:
            env = environment(display, work)
            # A first run of each warms the caches (fonts, libraries) and
            # gives the size of Zeitel's window for the floor.
            first = measure(watch, [zeitel], env)
            if not first:
                return 0
            size = f"{int(first['width'])}x{int(first['height'])}"
            measure(watch, [floor, "--size", size], env)
            started_at = time.monotonic()
            results = rounds(watch, [zeitel], [floor, "--size", size], env, count)
            benchlib.log(f"start-up: {count} rounds in {time.monotonic() - started_at:.1f} s, "
                         f"window {size}")
        finally:
            server.terminate()
            server.wait()
    if not results["zeitel"] or not results["floor"]:
        benchlib.log("start-up: no run showed a window; no figures")
        return 0
    benchlib.write_figures(out, "startup.json", figures(results), {"window": size})
    return 0


if __name__ == "__main__":
    sys.exit(main(sys.argv[1], sys.argv[2]))
