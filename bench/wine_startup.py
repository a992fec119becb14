"""zeitel.exe under Wine: start-up time, working set and size, beside its own
window with no program behind it in the same Wine and prefix, and beside a
bare Win32 dialog.

Runs in a session of the Wine harness (tests/win32/wine_session.py: a
virtual X server of its own without a window manager, the wineserver and
Wine's services up for the whole session) on a copy of the Windows build's
Wine prefix, with its fonts and settings. Each run is timed by map_watch
(the Linux watcher) from the exec of Wine's loader to the map of the
program's first top-level X window and to the first frame drawn into it. The
harness's Wine leaves its windows to no window manager (Managed=N), so every
one of them, the program's dialog too, is override-redirect: map_watch is
told so (--unmanaged). One second after
the map, working_set.exe, a Windows program running beside it under the same
wineserver, reads the program's working set with GetProcessMemoryInfo.
What Wine's services and its desktop process cost at the first start of a
session is no part of either figure: they run throughout, as in a desktop
session, and a first run of each program goes before the rounds.
Zeitel, the floor (win32_floor.exe: Zeitel's main window made by the dialog
manager from the same template, in the same face, with nothing behind it)
and the bare dialog (win32_floor.exe --bare: one edit and a Japanese label,
at Zeitel's window size; an informative figure without a target) take turns,
each order of the three in turn; the medians go to OUT_DIR/wine.json, with
the size of zeitel.exe as the packages hold it (stripped) beside the
floor's. A start under Wine takes
some 50 ms, and on a shared machine about one run in three is slower by a
third or more at every step, so there are twice as many rounds as for the
Linux figures, each started only once the wineserver has let go of the run
before.

  wine_startup.py BUILD_DIR OUT_DIR   (rounds: 2 * ZEITEL_BENCH_RUNS, default 30)

The Windows programs come from ZEITEL_WINDOWS_BUILD, by default the windows
folder beside BUILD_DIR (build/windows beside build/bench).
"""
import itertools
import os
import select
import shutil
import subprocess
import sys
import tempfile
import time

# The helper module is read from the source tree, which stays clean.
sys.dont_write_bytecode = True
sys.path.insert(0, os.path.dirname(os.path.abspath(__file__)))
import benchlib  # noqa: E402

ZEITEL = "zeitel.exe"
FLOOR = "win32_floor.exe"
# The floor program in its other form: not a program of its own.
BARE = "bare"
# Seconds between one program's end and the next start.
QUIET = 0.3


def prefix_copy(windows, work):
    """A copy of the build's prefix (which wine-run --setup makes or brings
    up to date first), so that the figures see its fonts and settings but no
    Wine test of that build can meet the benchmark's wineserver."""
    subprocess.run([os.path.join(windows, "wine-run"), "--setup"], check=True, timeout=600,
                   stdout=subprocess.DEVNULL)
    prefix = os.path.join(work, "prefix")
    subprocess.run(["cp", "-a", "--reflink=auto", os.path.join(windows, "wineprefix"), prefix],
                   check=True)
    return prefix


def environment(work):
    """The session's Wine settings and display, with a session bus address
    that leads nowhere (as for the Linux figures)."""
    env = {k: v for k, v in os.environ.items() if not k.startswith("DBUS_")}
    env["DBUS_SESSION_BUS_ADDRESS"] = f"unix:path={os.path.join(work, 'no-session-bus')}"
    return env


class WorkingSet:
    """working_set.exe, running for the whole benchmark. Its answers are
    awaited for a while only: the daemons Wine starts beside it hold its
    output open, so a reader would not see its end."""

    def __init__(self, wine, program, env):
        self.process = subprocess.Popen([wine, program], env=env, stdin=subprocess.PIPE,
                                        stdout=subprocess.PIPE, stderr=subprocess.DEVNULL)
        self.pending = b""

    def line(self, seconds=10):
        deadline = time.monotonic() + seconds
        out = self.process.stdout.fileno()
        while b"\n" not in self.pending:
            left = deadline - time.monotonic()
            if left <= 0 or not select.select([out], [], [], left)[0]:
                return ""
            chunk = os.read(out, 4096)
            if not chunk:
                return ""
            self.pending += chunk
        line, _, self.pending = self.pending.partition(b"\n")
        return line.decode().strip()

    def ask(self, image):
        self.process.stdin.write(image.encode() + b"\n")
        self.process.stdin.flush()
        return self.line()

    def of(self, image):
        """The KiB figures of the running program image, or None."""
        line = self.ask(image)
        if not line.startswith("ws_kib="):
            benchlib.log(f"working set of {image}: {line or 'no answer'}")
            return None
        return benchlib.key_values(line)

    def wait_gone(self, image, seconds=10):
        """Until the wineserver has let go of the image's last process, so
        that no round starts while the one before is still being torn down."""
        deadline = time.monotonic() + seconds
        while time.monotonic() < deadline and self.ask(image) != "error=not-running":
            time.sleep(0.05)

    def close(self):
        self.process.stdin.close()
        try:
            self.process.wait(timeout=30)
        except subprocess.TimeoutExpired:
            self.process.kill()
            self.process.wait()


def measure(watch, wine, program, args, probe, env, log):
    """One run: map_watch's report with the working set added, or None. The
    program's errors go to the log file (Wine's daemons, which the first
    program may start, would hold a pipe open)."""
    with open(log, "a+") as errors:
        start = errors.tell()
        watcher = subprocess.Popen(
            [watch, "--settle-ms", "1000", "--hold", "--unmanaged", "--", wine, program] + args,
            env=env, stdin=subprocess.PIPE, stdout=subprocess.PIPE, stderr=errors, text=True)
        line = watcher.stdout.readline().strip()
        memory = probe.of(os.path.basename(program)) if "=" in line else None
        try:
            watcher.communicate("\n", timeout=60)
        except subprocess.TimeoutExpired:
            watcher.kill()
            watcher.wait()
        errors.seek(start)
        said = errors.read().strip()
    probe.wait_gone(os.path.basename(program))
    time.sleep(QUIET)
    if "=" not in line or memory is None:
        benchlib.log(f"{os.path.basename(program)}: no figures: {said[-400:]}")
        return None
    report = benchlib.key_values(line)
    report.update(memory)
    return report


def rounds(run, args, count):
    """count rounds of every program of args, each order of them in turn,
    so that none is always first or always after the same one."""
    results = {which: [] for which in args}
    orders = list(itertools.permutations(args))
    for i in range(count):
        for which in orders[i % len(orders)]:
            report = run(which, args[which])
            if report:
                results[which].append(report)
    return results


def stripped_size(program, work):
    """The size of the program as the ZIP and the installer hold it."""
    strip = shutil.which("x86_64-w64-mingw32-strip")
    if not strip:
        return os.path.getsize(program)
    copy = os.path.join(work, "stripped-" + os.path.basename(program))
    subprocess.run([strip, "-o", copy, program], check=True)
    return os.path.getsize(copy)


def figures(results, sizes):
    rows = []
    picks = (
        ("WineStartup", "map", lambda r: r["map_ms"], "ms"),
        ("WineStartup", "first_frame", lambda r: r["frame_ms"], "ms"),
        ("WineMemory", "window", lambda r: r["ws_kib"] / 1024, "MiB"),
    )

    def beside(floor, suffix):
        for name, args, pick, unit in picks:
            for which, tail in ((ZEITEL, ""), (floor, "_Floor")):
                values = [pick(r) for r in results[which]]
                rows.append(benchlib.figure(f"{name}{suffix}{tail}/{args}",
                                            benchlib.median(values), unit, values))

    beside(FLOOR, "")
    rows.append(benchlib.figure("WineSize/zeitel.exe", sizes[ZEITEL], "bytes"))
    rows.append(benchlib.figure("WineSize_Floor/zeitel.exe", sizes[FLOOR], "bytes"))
    # The same runs of zeitel.exe again, beside the bare dialog.
    beside(BARE, "Bare")
    return rows


def session(windows, build, out):
    """Runs this script's measuring part in a session of the Wine harness on
    a copy of the build's prefix, with a display of its own."""
    script = os.path.join(os.path.dirname(os.path.abspath(__file__)), "..", "tests", "win32",
                          "wine_session.py")
    with tempfile.TemporaryDirectory(prefix="zeitel-bench-wine-") as work:
        prefix = prefix_copy(windows, work)
        env = {k: v for k, v in os.environ.items()
               if k not in ("ZEITEL_WINE_SESSION", "ZEITEL_WINE_DISPLAY")}
        subprocess.run([sys.executable, script, "--prefix", prefix, "--display", "--host",
                        sys.executable, os.path.abspath(__file__), "--inside", build, out, windows],
                       env=env, check=False, timeout=3600)
    return 0


def measure_all(build, out, windows):
    """Inside the session: WINE, WINEPREFIX and DISPLAY are set."""
    watch = os.path.join(build, "bench", "map_watch")
    programs = {name: os.path.join(windows, name) for name in (ZEITEL, FLOOR, "working_set.exe")}
    programs[BARE] = programs[FLOOR]
    wine = os.environ["WINE"]
    count = 2 * int(os.environ.get("ZEITEL_BENCH_RUNS", "15"))
    with tempfile.TemporaryDirectory(prefix="zeitel-bench-wine-") as work:
        env = environment(work)
        probe = WorkingSet(wine, programs["working_set.exe"], env)
        try:
            def run(which, args):
                return measure(watch, wine, programs[which], args, probe, env,
                               os.path.join(work, "wine.log"))

            # A first run of each warms the caches and gives the size of
            # Zeitel's window for the bare dialog.
            first = run(ZEITEL, [])
            if not first:
                return 0
            size = window_size(first)
            args = {ZEITEL: [], FLOOR: [], BARE: ["--bare", "--size", size]}
            floor = run(FLOOR, [])
            run(BARE, args[BARE])
            # The same template in another face would be another window.
            if floor and window_size(floor) != size:
                benchlib.log(f"wine: the floor's window is {window_size(floor)}, Zeitel's {size}: "
                             "Zeitel's window has another face here than the floor's")
            started_at = time.monotonic()
            results = rounds(run, args, count)
            benchlib.log(f"wine: {count} rounds in {time.monotonic() - started_at:.1f} s, "
                         f"window {size}")
            sizes = {name: stripped_size(programs[name], work) for name in (ZEITEL, FLOOR)}
        finally:
            probe.close()
    if not all(results.values()):
        benchlib.log("wine: no run showed a window; no figures")
        return 0
    benchlib.write_figures(out, "wine.json", figures(results, sizes),
                           {"window": size, "wine": wine_version(wine)})
    return 0


def main(argv):
    if argv[0] == "--inside":
        return measure_all(*argv[1:4])
    build, out = argv
    windows = os.environ.get("ZEITEL_WINDOWS_BUILD",
                             os.path.join(os.path.dirname(os.path.abspath(build)), "windows"))
    programs = [os.path.join(windows, name) for name in (ZEITEL, FLOOR, "working_set.exe")]
    if not benchlib.need([os.path.join(build, "bench", "map_watch"),
                          os.path.join(windows, "wine-run")] + programs):
        return 0
    return session(windows, os.path.abspath(build), os.path.abspath(out))


def window_size(report):
    return f"{int(report['width'])}x{int(report['height'])}"


def wine_version(wine):
    done = subprocess.run([wine, "--version"], stdout=subprocess.PIPE, text=True, check=False)
    return done.stdout.strip()


if __name__ == "__main__":
    sys.exit(main(sys.argv[1:]))
