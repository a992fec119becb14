#!/usr/bin/env python3
"""Runs one command inside a desktop session of its own and tears it down.

The session is what a screen-reader user's desktop has, without a window
manager: a virtual X server (Xvfb), a D-Bus session bus and the
accessibility bus with its registry. The command sees DISPLAY and
DBUS_SESSION_BUS_ADDRESS; nothing of the caller's own desktop leaks in.

This process makes itself the subreaper of everything it starts, so that
daemons started on the buses' behalf (the accessibility bus launcher, its
bus, the registry) are still its descendants when the
session ends, and each of them is ended by its process id.

    desktop_session.py COMMAND [ARG...]

The exit status is the command's, or 125 when the session could not start.
"""

import ctypes
import os
import select
import signal
import subprocess
import sys
import tempfile
import time

PR_SET_CHILD_SUBREAPER = 36
START_TIMEOUT = 30.0


class SessionError(Exception):
    pass


def become_subreaper():
    libc = ctypes.CDLL(None, use_errno=True)
    if libc.prctl(PR_SET_CHILD_SUBREAPER, 1, 0, 0, 0) != 0:
        raise SessionError("prctl(PR_SET_CHILD_SUBREAPER) failed: %s"
                           % os.strerror(ctypes.get_errno()))


def read_line_from(fd, what, timeout=START_TIMEOUT):
    """One line that a starting daemon writes to fd, e.g. its address."""
    deadline = time.monotonic() + timeout
    data = b""
    while not data.endswith(b"\n"):
        left = deadline - time.monotonic()
        if left <= 0 or not select.select([fd], [], [], left)[0]:
            raise SessionError("%s did not start within %.0f s" % (what, timeout))
        chunk = os.read(fd, 4096)
        if not chunk:
            raise SessionError("%s ended while starting" % what)
        data += chunk
    return data.decode().strip()


def start_with_pipe(argv, what, env, log):
    """Starts a daemon that reports itself on a pipe; returns (process, line)."""
    read_end, write_end = os.pipe()
    args = [a.replace("{fd}", str(write_end)) for a in argv]
    proc = subprocess.Popen(args, env=env, pass_fds=(write_end,),
                            stdin=subprocess.DEVNULL, stdout=log, stderr=log)
    os.close(write_end)
    try:
        return proc, read_line_from(read_end, what)
    finally:
        os.close(read_end)


def wait_for_accessibility_bus(env):
    """The launcher answers org.a11y.Bus.GetAddress once its bus is up."""
    deadline = time.monotonic() + START_TIMEOUT
    query = ["dbus-send", "--session", "--print-reply", "--dest=org.a11y.Bus",
             "/org/a11y/bus", "org.a11y.Bus.GetAddress"]
    while time.monotonic() < deadline:
        done = subprocess.run(query, env=env, stdout=subprocess.PIPE,
                              stderr=subprocess.DEVNULL, check=False)
        if done.returncode == 0 and b"unix:" in done.stdout:
            return
        time.sleep(0.1)
    raise SessionError("the accessibility bus did not come up "
                       "(at-spi-bus-launcher, Debian package at-spi2-core)")


def session_environment(runtime_dir):
    env = dict(os.environ)
    for key in ("DISPLAY", "WAYLAND_DISPLAY", "DBUS_SESSION_BUS_ADDRESS",
                "AT_SPI_BUS_ADDRESS", "QT_QPA_PLATFORM", "XAUTHORITY"):
        env.pop(key, None)
    env["XDG_RUNTIME_DIR"] = runtime_dir
    # The program's own language, Japanese, whatever the caller's desktop
    # speaks; a test that wants another says so.
    for key in ("LANGUAGE", "LC_ALL", "LC_MESSAGES"):
        env.pop(key, None)
    env["LANG"] = "C.UTF-8"
    # Qt speaks to the accessibility bus only when asked or when a screen
    # reader is announced; here the tests are the screen reader.
    env["QT_LINUX_ACCESSIBILITY_ALWAYS_ON"] = "1"
    env["QT_ACCESSIBILITY"] = "1"
    env["NO_AT_BRIDGE"] = "0"
    return env


def start_session(env, log):
    display_proc, number = start_with_pipe(
        ["Xvfb", "-displayfd", "{fd}", "-screen", "0", "1024x768x24", "-dpi", "96",
         "-nolisten", "tcp", "-noreset"], "Xvfb", env, log)
    env["DISPLAY"] = ":" + number
    bus_proc, address = start_with_pipe(
        ["dbus-daemon", "--session", "--nofork", "--nosyslog", "--print-address={fd}"],
        "the D-Bus session bus", env, log)
    env["DBUS_SESSION_BUS_ADDRESS"] = address
    # The session bus starts the accessibility bus launcher on the first
    # question for its address, from the service file that at-spi2-core puts
    # in place; the registry is started the same way on the accessibility bus.
    wait_for_accessibility_bus(env)
    return [display_proc, bus_proc]


def descendants():
    """Process ids whose parent chain leads to this process."""
    parents = {}
    for entry in os.listdir("/proc"):
        if not entry.isdigit():
            continue
        try:
            with open("/proc/%s/stat" % entry, "rb") as stat:
                fields = stat.read().rsplit(b")", 1)[1].split()
        except OSError:
            continue
        parents.setdefault(int(fields[1]), []).append(int(entry))
    found, todo = [], [os.getpid()]
    while todo:
        for child in parents.get(todo.pop(), []):
            found.append(child)
            todo.append(child)
    return found


def reap():
    while True:
        try:
            pid, _ = os.waitpid(-1, os.WNOHANG)
        except ChildProcessError:
            return
        if pid == 0:
            return


def end_everything(started):
    """Ends what was started, newest first, then every stray descendant."""
    for proc in reversed(started):
        if proc.poll() is None:
            proc.terminate()
    deadline = time.monotonic() + 5.0
    for sig in (signal.SIGTERM, signal.SIGKILL):
        while time.monotonic() < deadline:
            reap()
            left = descendants()
            if not left:
                return
            for pid in left:
                try:
                    os.kill(pid, sig)
                except ProcessLookupError:
                    pass
            time.sleep(0.1)
        deadline = time.monotonic() + 5.0
    reap()


def main(argv):
    if argv[:1] == ["--"]:
        argv = argv[1:]
    if not argv:
        print(__doc__, file=sys.stderr)
        return 2
    started = []
    status = 125
    with tempfile.TemporaryDirectory(prefix="zeitel-session-") as runtime_dir, \
            tempfile.TemporaryFile() as log:
        os.chmod(runtime_dir, 0o700)
        env = session_environment(runtime_dir)
        # A ctest time-out or ^C still tears the session down.
        signal.signal(signal.SIGTERM, lambda *_: sys.exit(143))
        try:
            become_subreaper()
            started = start_session(env, log)
            command = subprocess.Popen(argv, env=env, stdin=subprocess.DEVNULL)
            started.append(command)
            status = command.wait()
        except SessionError as error:
            print("desktop_session: %s" % error, file=sys.stderr)
        finally:
            end_everything(started)
            if status != 0:
                # What the X server and the buses said, for the failure.
                log.seek(0)
                sys.stderr.write(log.read().decode(errors="replace"))
    return status


if __name__ == "__main__":
    sys.exit(main(sys.argv[1:]))
