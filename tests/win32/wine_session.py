#!/usr/bin/env python3
"""Runs Windows programs of one build under Wine, in that build's own prefix,
and ends every process it started.

    wine_session.py --prefix DIR [--display] PROGRAM.exe [ARG...]
    wine_session.py --prefix DIR [--display] --host COMMAND [ARG...]
    wine_session.py --prefix DIR --setup
    wine_session.py --prefix DIR --check-left

The prefix is made on first use, quietly: no Mono or Gecko installers, no
menu entries or desktop files in the user's home, no crash dialog, and the
registry settings of wineprefix.reg beside this file (among them the links
that give Wine's UI fonts Japanese glyphs). It is made anew when the Wine
version, that file or the Japanese font it links to changes. --setup does
only this.

--display (or ZEITEL_WINE_DISPLAY=1 in the environment) gives the session a
virtual X server of its own: Xvfb on a free display, 1280x1024, 24 bits,
96 dpi. Without it the session has no display at all, whatever DISPLAY the
caller has, so that nothing opens on the developer's desktop.

--host runs a command of this machine inside the session instead: it sees
WINE (the Wine loader), WINESERVER, WINEPREFIX, the Wine settings below and,
with --display, DISPLAY, and may start as many Wine processes as it likes.
A wine_session.py started inside a session of the same prefix runs its
program there directly.

Sessions on one prefix take turns (a lock beside the prefix), since they
share one wineserver. At the end wineserver -k ends the prefix's Wine
processes, and every other process the session started is ended by its id:
this process is the subreaper of all it starts, so that the daemons among
them (wineserver, Wine's services, Xvfb) remain its descendants.

Every process of the session runs without address-space randomisation:
Debian's Wine has no preloader to hold the addresses Wine needs, and a
randomised heap now and then takes one of them before Wine does (see
without_address_randomisation).

--check-left reports the processes of this prefix that are still running
(those whose environment names it), ends them, and exits with 1 if there
were any.

The exit status is the program's or the command's; 125 when the session
could not start.
"""

import ctypes
import fcntl
import hashlib
import json
import os
import shutil
import signal
import subprocess
import sys
import tempfile
import time

sys.path.insert(0, os.path.join(os.path.dirname(os.path.abspath(__file__)), "..", "e2e"))
import desktop_session  # noqa: E402  (the subreaper and the daemon start-up)

HERE = os.path.dirname(os.path.abspath(__file__))
REGISTRY_TEMPLATE = os.path.join(HERE, "wineprefix.reg")
STAMP = ".zeitel-prefix.json"
JAPANESE_FAMILY = "Noto Sans CJK JP"
WINE_FONTS = "/usr/share/wine/fonts"
SCREEN = "1280x1024x24"
SETUP_TIMEOUT = 180.0
LEFT_GRACE = 5.0
ADDR_NO_RANDOMIZE = 0x0040000
PERSONALITY_QUERY = 0xFFFFFFFF


class SessionError(Exception):
    pass


def log_tail(log):
    log.flush()
    log.seek(0)
    return log.read().decode(errors="replace")[-4000:]


# The Wine programs and the environment ------------------------------------

def wine_programs():
    """The 64-bit loader itself (Debian's wine wrapper would ask for wine32)
    and the wineserver wrapper."""
    wine = "/usr/lib/wine/wine64"
    if not os.access(wine, os.X_OK):
        wine = shutil.which("wine64") or shutil.which("wine")
    server = "/usr/lib/wine/wineserver"
    if not os.access(server, os.X_OK):
        server = shutil.which("wineserver")
    if not wine or not server:
        raise SessionError("Wine is not installed (Debian packages wine, wine64); "
                           "run scripts/bootstrap")
    return wine, server


def session_environment(prefix, wine, server):
    env = dict(os.environ)
    for key in ("DISPLAY", "WAYLAND_DISPLAY", "XAUTHORITY"):
        env.pop(key, None)
    env.update({
        "WINEPREFIX": prefix,
        "WINEARCH": "win64",
        "WINE": wine,
        "WINESERVER": server,
        # Mono and Gecko would offer to download themselves; the menu
        # builder would write desktop files and icons into the user's home.
        "WINEDLLOVERRIDES": "mscoree,mshtml=;winemenubuilder.exe=d",
        # Arguments and file names pass between Linux and Windows as UTF-8,
        # and Wine's own locale is the same on every machine.
        "LC_ALL": "C.UTF-8",
        "ZEITEL_WINE_SESSION": prefix,
    })
    env.setdefault("WINEDEBUG", "-all")
    return env


def without_address_randomisation():
    """Every process started from here on, and their descendants, get the
    same address-space layout on every run.

    Wine needs fixed addresses in the low 2 GiB, the shared user data page
    at 0x7ffe0000 above all, and its preloader would hold them before
    anything else is mapped. Debian's wine64 has no preloader: the loader is
    a plain program at 0x7d000000, and Linux 6.9 and later put its heap
    anywhere in the 1 GiB above it. About one start in 5,000 the heap has
    taken the page by the time Wine asks for it, and the process ends at
    once with status 1 ("failed to map the shared user data", an err
    message that WINEDEBUG=-all hides). Without randomisation the heap
    starts right after the loader, far below that page."""
    libc = ctypes.CDLL(None, use_errno=True)
    libc.personality.argtypes = [ctypes.c_ulong]
    current = libc.personality(PERSONALITY_QUERY)
    if current == -1 or (current & ADDR_NO_RANDOMIZE):
        return
    if libc.personality(current | ADDR_NO_RANDOMIZE) == -1:
        print("wine-run: cannot turn off address-space randomisation (%s); a Wine process "
              "may now and then fail to start" % os.strerror(ctypes.get_errno()), file=sys.stderr)


# The prefix -----------------------------------------------------------------

def japanese_font_file(style):
    """The file that holds the Japanese Noto face of style (Regular, Bold),
    as fontconfig finds it."""
    pattern = "%s:lang=ja:style=%s" % (JAPANESE_FAMILY, style)
    try:
        found = subprocess.run(["fc-match", "-f", "%{family}\t%{style}\t%{file}", pattern],
                               stdout=subprocess.PIPE, stderr=subprocess.DEVNULL, text=True,
                               check=True).stdout
    except (OSError, subprocess.CalledProcessError) as error:
        raise SessionError("fc-match failed (%s); install fontconfig" % error) from error
    families, styles, path = (found.split("\t") + ["", ""])[:3]
    if JAPANESE_FAMILY not in families.split(",") or style not in styles.split(",") \
            or not os.path.isfile(path):
        raise SessionError("no %s %s font (Debian package fonts-noto-cjk); fc-match gave %r"
                           % (JAPANESE_FAMILY, style, found))
    return path


def multi_string_hex(entries):
    """A REG_MULTI_SZ value in .reg notation: hex(7): and UTF-16LE bytes."""
    data = ("\0".join(entries) + "\0\0").encode("utf-16-le")
    return "hex(7):" + ",".join("%02x" % b for b in data)


def registry_text(font_files):
    """wineprefix.reg with its font links filled in: @JAPANESE_FONT_LINK@
    for the regular faces, @JAPANESE_BOLD_FONT_LINK@ for the bold ones."""
    with open(REGISTRY_TEMPLATE, encoding="utf-8") as template:
        text = template.read()
    for style, token in (("Regular", "@JAPANESE_FONT_LINK@"), ("Bold", "@JAPANESE_BOLD_FONT_LINK@")):
        link = "%s,%s" % (os.path.basename(font_files[style]), JAPANESE_FAMILY)
        text = text.replace(token, multi_string_hex([link]))
    return text


def wanted_stamp(wine, font_files, registry):
    version = subprocess.run([wine, "--version"], stdout=subprocess.PIPE,
                             stderr=subprocess.DEVNULL, text=True, check=False).stdout.strip()
    if not version:
        raise SessionError("%s --version says nothing" % wine)
    return {"wine": version, "wine fonts": wine_font_names(), "fonts": font_files,
            "registry": hashlib.sha256(registry.encode()).hexdigest()}


def read_stamp(prefix):
    try:
        with open(os.path.join(prefix, STAMP), encoding="utf-8") as stamp:
            return json.load(stamp)
    except (OSError, ValueError):
        return None


def run_logged(argv, env, log, what, timeout=SETUP_TIMEOUT):
    try:
        done = subprocess.run(argv, env=env, stdin=subprocess.DEVNULL, stdout=log, stderr=log,
                              timeout=timeout, check=False)
    except subprocess.TimeoutExpired as error:
        raise SessionError("%s took longer than %.0f s" % (what, timeout)) from error
    if done.returncode != 0:
        raise SessionError("%s failed with status %d" % (what, done.returncode))


def wine_font_names():
    names = sorted(os.listdir(WINE_FONTS)) if os.path.isdir(WINE_FONTS) else []
    if not names:
        raise SessionError("Wine's fonts are missing in %s (Debian package fonts-wine); "
                           "run scripts/bootstrap" % WINE_FONTS)
    return names


def install_wine_fonts(prefix):
    """Wine's own faces (Tahoma, Marlett for the caption buttons, ...) into
    the prefix's Fonts folder: Debian's Wine does not read its font folder
    by itself, and without them every UI font falls back to whatever
    fontconfig offers."""
    target = os.path.join(prefix, "drive_c", "windows", "Fonts")
    os.makedirs(target, exist_ok=True)
    for name in wine_font_names():
        shutil.copy2(os.path.join(WINE_FONTS, name), os.path.join(target, name))


def keep_out_of_home(prefix):
    """Wine links the user's Desktop, Documents and the like to the home
    folder; folders of the prefix's own keep a program under test away from
    the developer's files."""
    users = os.path.join(prefix, "drive_c", "users")
    for user in os.listdir(users):
        folder = os.path.join(users, user)
        for entry in os.listdir(folder):
            path = os.path.join(folder, entry)
            if os.path.islink(path):
                os.unlink(path)
                os.mkdir(path)


def make_prefix(prefix, env, registry, log):
    """wineboot, then the registry file, then wait for wineserver to write
    the registry out as it ends."""
    wine, server = env["WINE"], env["WINESERVER"]
    if os.path.lexists(prefix):
        shutil.rmtree(prefix)
    os.makedirs(os.path.dirname(prefix) or ".", exist_ok=True)
    run_logged([wine, "wineboot", "--init"], env, log, "wineboot --init")
    install_wine_fonts(prefix)
    keep_out_of_home(prefix)
    # regedit reads a .reg file of version 5 as UTF-16 with a byte-order mark.
    reg_path = os.path.join(prefix, "drive_c", "zeitel-prefix.reg")
    with open(reg_path, "wb") as reg:
        reg.write(("\ufeff" + registry.replace("\r\n", "\n").replace("\n", "\r\n"))
                  .encode("utf-16-le"))
    run_logged([wine, "regedit", "/S", "C:\\zeitel-prefix.reg"], env, log, "regedit")
    run_logged([server, "-w"], env, log, "wineserver -w")
    with open(os.path.join(prefix, "system.reg"), encoding="utf-8", errors="replace") as system:
        if JAPANESE_FAMILY not in system.read():
            raise SessionError("the registry settings of %s did not reach the prefix"
                               % REGISTRY_TEMPLATE)


def ensure_prefix(prefix, env, log):
    """Makes the prefix unless it is there for this Wine, font and registry
    file already. The caller holds the prefix's lock."""
    font_files = {style: japanese_font_file(style) for style in ("Regular", "Bold")}
    registry = registry_text(font_files)
    stamp = wanted_stamp(env["WINE"], font_files, registry)
    old = read_stamp(prefix)
    if old == stamp:
        return None
    reason = "new" if old is None else "changed: " + ", ".join(
        key for key in stamp if old.get(key) != stamp[key])
    make_prefix(prefix, env, registry, log)
    with open(os.path.join(prefix, STAMP), "w", encoding="utf-8") as out:
        json.dump(stamp, out, indent=1)
    return reason


# Processes ------------------------------------------------------------------

def lock_prefix(prefix):
    os.makedirs(os.path.dirname(prefix) or ".", exist_ok=True)
    lock = open(prefix + ".lock", "w")
    try:
        fcntl.flock(lock, fcntl.LOCK_EX | fcntl.LOCK_NB)
    except BlockingIOError:
        print("wine-run: waiting for another Wine session on %s" % prefix, file=sys.stderr)
        fcntl.flock(lock, fcntl.LOCK_EX)
    return lock


def start_display(env, log):
    proc, number = desktop_session.start_with_pipe(
        ["Xvfb", "-displayfd", "{fd}", "-screen", "0", SCREEN, "-dpi", "96",
         "-nolisten", "tcp", "-noreset"], "Xvfb", env, log)
    env["DISPLAY"] = ":" + number
    return proc


def start_wine(env, log):
    """A wineserver that stays for the whole session, so that one Wine
    process after another does not each start and stop one, and Wine's
    services. The first Wine process starts those, and they would inherit
    its standard handles: a pipe that a test reads the program's output
    from would then stay open until the session ends."""
    server = subprocess.Popen([env["WINESERVER"], "-f", "-p"], env=env, stdin=subprocess.DEVNULL,
                              stdout=log, stderr=log)
    run_logged([env["WINE"], "cmd", "/c", "exit"], env, log, "starting Wine's services", 60)
    return server


def stop_wine(env, server_proc):
    subprocess.run([env["WINESERVER"], "-k"], env=env, stdin=subprocess.DEVNULL,
                   stdout=subprocess.DEVNULL, stderr=subprocess.DEVNULL, check=False)
    if server_proc is not None:
        try:
            server_proc.wait(timeout=10)
        except subprocess.TimeoutExpired:
            server_proc.kill()


def prefix_processes(prefix):
    """(pid, command line) of every process whose environment names the
    prefix, other than this one and its ancestors."""
    skip = set()
    pid = os.getpid()
    while pid > 1:
        skip.add(pid)
        try:
            with open("/proc/%d/stat" % pid, "rb") as stat:
                pid = int(stat.read().rsplit(b")", 1)[1].split()[1])
        except OSError:
            break
    wanted = ("WINEPREFIX=" + prefix).encode()
    found = []
    for entry in os.listdir("/proc"):
        if not entry.isdigit() or int(entry) in skip:
            continue
        try:
            with open("/proc/%s/environ" % entry, "rb") as environ:
                if wanted not in environ.read().split(b"\0"):
                    continue
            with open("/proc/%s/cmdline" % entry, "rb") as cmdline:
                command = cmdline.read().replace(b"\0", b" ").decode(errors="replace").strip()
        except OSError:
            continue
        found.append((int(entry), command or "[zombie]"))
    return found


def check_left(prefix):
    lock = lock_prefix(prefix)
    try:
        deadline = time.monotonic() + LEFT_GRACE
        left = prefix_processes(prefix)
        while left and time.monotonic() < deadline:
            time.sleep(0.2)
            left = prefix_processes(prefix)
        if not left:
            print("wine-run: no process of %s is left" % prefix)
            return 0
        print("wine-run: processes of %s left running:" % prefix, file=sys.stderr)
        for pid, command in left:
            print("  %d %s" % (pid, command), file=sys.stderr)
        wine, server = wine_programs()
        stop_wine(session_environment(prefix, wine, server), None)
        for pid, _ in prefix_processes(prefix):
            try:
                os.kill(pid, signal.SIGKILL)
            except ProcessLookupError:
                pass
        return 1
    finally:
        lock.close()


# The session ----------------------------------------------------------------

def run_nested(host, command):
    """Inside a session of the same prefix: that session owns the server."""
    if not command:
        return 0
    argv = command if host else [os.environ["WINE"]] + command
    os.execvp(argv[0], argv)
    return 127  # not reached


def run_session(prefix, display, host, setup_only, command):
    wine, server = wine_programs()
    env = session_environment(prefix, wine, server)
    lock = lock_prefix(prefix)
    started = []
    server_proc = None
    status = 125
    # A ctest time-out or ^C still ends the session.
    signal.signal(signal.SIGTERM, lambda *_: sys.exit(143))
    signal.signal(signal.SIGHUP, lambda *_: sys.exit(129))
    with tempfile.TemporaryFile() as log:
        try:
            desktop_session.become_subreaper()
            reason = ensure_prefix(prefix, env, log)
            if setup_only:
                print("wine-run: prefix %s %s" % (prefix, "made (%s)" % reason if reason
                                                  else "is ready"))
                return 0
            if display:
                started.append(start_display(env, log))
            server_proc = start_wine(env, log)
            started.append(server_proc)
            argv = command if host else [wine] + command
            program = subprocess.Popen(argv, env=env)
            started.append(program)
            status = program.wait()
            if status < 0:
                status = 128 - status  # ended by a signal, as a shell reports it
        except (SessionError, desktop_session.SessionError) as error:
            print("wine-run: %s" % error, file=sys.stderr)
            sys.stderr.write(log_tail(log))
        except KeyboardInterrupt:
            status = 130
        finally:
            stop_wine(env, server_proc)
            desktop_session.end_everything(started)
            lock.close()
    return status


def main(argv):
    prefix = None
    display = os.environ.get("ZEITEL_WINE_DISPLAY") == "1"
    host = setup = left = False
    while argv and argv[0].startswith("--"):
        option = argv.pop(0)
        if option == "--prefix" and argv:
            prefix = os.path.abspath(argv.pop(0))
        elif option == "--display":
            display = True
        elif option == "--host":
            host = True
        elif option == "--setup":
            setup = True
        elif option == "--check-left":
            left = True
        elif option == "--":
            break
        else:
            print("wine-run: unknown option %s\n%s" % (option, __doc__), file=sys.stderr)
            return 2
    if not prefix or (not argv and not (setup or left)):
        print(__doc__, file=sys.stderr)
        return 2
    if left:
        return check_left(prefix)
    without_address_randomisation()
    if os.environ.get("ZEITEL_WINE_SESSION") == prefix:
        return run_nested(host, argv)
    return run_session(prefix, display, host, setup, argv)


if __name__ == "__main__":
    sys.exit(main(sys.argv[1:]))
