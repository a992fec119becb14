#!/usr/bin/env python3
"""The Windows installer as a user meets it, under Wine.

    installer_test.py --setup SETUP.EXE --version X.Y.Z.W --stage DIR
                      --template-prefix DIR --session wine_session.py
                      [--artifacts DIR]

In a fresh copy of the build's Wine prefix (the one the wine_prefix
fixture makes): runs the installer silently (/S), checks the files, the
Start-menu shortcut and the uninstall entry, starts Zeitel through that
shortcut on a virtual X server and waits for its window, closes it as a user
does (Esc, then OK on the question), runs the uninstaller silently and
checks that everything the installer put in place is gone and nothing else
changed. The installed files must be the staged ones, byte for byte.

Each step is a session of wine_session.py on the copy, which ends every
process it started; the wineserver writes the registry out as a session
ends, so the registry files are read between the steps. The steps that need
more than one program run this script inside the session (--launch,
--uninstall).
"""

import argparse
import os
import re
import subprocess
import sys
import tempfile
import time

HERE = os.path.dirname(os.path.abspath(__file__))
sys.dont_write_bytecode = True
sys.path.insert(0, os.path.join(HERE, "..", "win32"))
import wine_desktop  # noqa: E402
import wine_session  # noqa: E402

UNINSTALL_KEY = r"Software\Microsoft\Windows\CurrentVersion\Uninstall\Zeitel"
RELATIVE_INSTALL_DIR = ("AppData", "Local", "Programs", "Zeitel")
RELATIVE_SHORTCUT = ("AppData", "Roaming", "Microsoft", "Windows", "Start Menu", "Programs",
                     "Zeitel.lnk")
# The main window's title, and the start of the title of the question that
# Esc asks ("Zeitel - 終了の確認", or in English "Zeitel - Confirm exit").
TITLE = "Zeitel"
QUESTION = "^Zeitel - "
WAIT = 60.0


class Failure(Exception):
    pass


def check(condition, message):
    if not condition:
        raise Failure(message)


def wait_until(predicate, seconds, what):
    deadline = time.monotonic() + seconds
    while time.monotonic() < deadline:
        if predicate():
            return
        time.sleep(0.1)
    raise Failure(f"{what} within {seconds:.0f} s")


def profile(prefix):
    users = os.path.join(prefix, "drive_c", "users")
    names = [n for n in os.listdir(users) if n != "Public"]
    check(len(names) == 1, f"one user profile in the prefix, not {names}")
    return os.path.join(users, names[0])


def tree(prefix):
    """Every path below drive_c but Wine's own system folder."""
    root = os.path.join(prefix, "drive_c")
    paths = set()
    for folder, dirs, files in os.walk(root):
        rel = os.path.relpath(folder, root)
        if rel == "windows":
            dirs.clear()
            continue
        for name in dirs + files:
            paths.add(os.path.normpath(os.path.join(rel, name)))
    return paths


def unescape(text):
    """A string of Wine's registry files: backslash escapes, \\xHHHH."""
    out, i = [], 0
    simple = {"\\": "\\", '"': '"', "n": "\n", "r": "\r", "t": "\t", "0": "\0"}
    while i < len(text):
        if text[i] == "\\" and i + 1 < len(text):
            if text[i + 1] == "x":
                digits = re.match(r"[0-9a-fA-F]{1,4}", text[i + 2:]).group(0)
                out.append(chr(int(digits, 16)))
                i += 2 + len(digits)
                continue
            out.append(simple.get(text[i + 1], text[i + 1]))
            i += 2
            continue
        out.append(text[i])
        i += 1
    return "".join(out)


def registry(path):
    """The keys of a Wine registry file and their string and dword values."""
    keys, current = {}, None
    with open(path, encoding="utf-8", errors="replace") as f:
        for line in f:
            line = line.rstrip("\n")
            section = re.match(r"^\[(.*)\]( \d+)?$", line)
            if section:
                current = keys.setdefault(unescape(section.group(1)).lower(), {})
                continue
            value = re.match(r'^"((?:[^"\\]|\\.)*)"=(.*)$', line)
            if current is not None and value:
                data = value.group(2)
                if data.startswith('"'):
                    data = unescape(data[1:-1])
                elif data.startswith("dword:"):
                    data = int(data[6:], 16)
                current[unescape(value.group(1))] = data
    return keys


def shortcut_target(path):
    """The local path a .lnk file points at (its LinkInfo's base path)."""
    with open(path, "rb") as f:
        data = f.read()
    check(data[:4] == b"L\0\0\0", f"{path} is not a shell link")
    flags = int.from_bytes(data[0x14:0x18], "little")
    at = 0x4C
    if flags & 1:
        at += 2 + int.from_bytes(data[at:at + 2], "little")
    check(flags & 2, f"{path} has no link information")
    base = at + int.from_bytes(data[at + 16:at + 20], "little")
    return data[base:data.index(b"\0", base)].decode("cp1252")


class Sessions:
    """wine_session.py on the copy of the prefix."""

    def __init__(self, script, prefix):
        self.script = script
        self.prefix = prefix

    def run(self, *argv, display=False):
        command = [sys.executable, self.script, "--prefix", self.prefix]
        if display:
            command.append("--display")
        env = {k: v for k, v in os.environ.items()
               if k not in ("ZEITEL_WINE_SESSION", "ZEITEL_WINE_DISPLAY")}
        done = subprocess.run(command + list(argv), env=env, stdin=subprocess.DEVNULL,
                              stdout=subprocess.PIPE, stderr=subprocess.STDOUT, text=True,
                              timeout=3 * WAIT)
        return done.returncode, done.stdout.strip()

    def host(self, *argv, display=False):
        return self.run("--host", sys.executable, os.path.abspath(__file__), *argv,
                        display=display)


class InstallerTest:
    def __init__(self, args, sessions):
        self.args = args
        self.sessions = sessions
        self.prefix = sessions.prefix
        self.home = profile(self.prefix)
        self.install_dir = os.path.join(self.home, *RELATIVE_INSTALL_DIR)
        self.shortcut = os.path.join(self.home, *RELATIVE_SHORTCUT)
        self.before = tree(self.prefix)
        self.user_before = self.registry("user.reg")
        self.system_before = self.registry("system.reg")
        self.uninstaller = None

    def registry(self, name):
        return registry(os.path.join(self.prefix, name))

    def expected_files(self):
        staged = set(os.listdir(self.args.stage))
        for name in ("zeitel.exe", "zeitel-calc.exe", "zeitel.html", "README.txt", "CHANGELOG.txt",
                     "LICENSE.txt"):
            check(name in staged, f"the package holds no {name}")
        return staged | {"uninstall.exe"}

    def install(self):
        status, output = self.sessions.run(self.args.setup, "/S")
        check(status == 0, f"the installer ended with status {status}: {output}")
        installed = set(os.listdir(self.install_dir)) if os.path.isdir(self.install_dir) else set()
        check(installed == self.expected_files(),
              f"installed {sorted(installed)}, expected {sorted(self.expected_files())}")
        for name in installed - {"uninstall.exe"}:
            with open(os.path.join(self.install_dir, name), "rb") as a, \
                    open(os.path.join(self.args.stage, name), "rb") as b:
                check(a.read() == b.read(), f"installed {name} differs from the package's")
        self.check_shortcut()
        self.check_uninstall_entry()

    def check_shortcut(self):
        check(os.path.isfile(self.shortcut), "no Start-menu shortcut Zeitel.lnk")
        target = shortcut_target(self.shortcut)
        check(target.lower().endswith("\\appdata\\local\\programs\\zeitel\\zeitel.exe"),
              f"the shortcut points at {target}")

    def check_uninstall_entry(self):
        entry = self.registry("user.reg").get(UNINSTALL_KEY.lower())
        check(entry is not None, f"no HKCU\\{UNINSTALL_KEY}")
        folder = entry.get("InstallLocation", "")
        expected = {
            "DisplayName": "Zeitel",
            "DisplayVersion": self.args.version,
            "UninstallString": f'"{folder}\\uninstall.exe"',
            "QuietUninstallString": f'"{folder}\\uninstall.exe" /S',
            "DisplayIcon": f"{folder}\\zeitel.exe,0",
        }
        for name, value in expected.items():
            check(entry.get(name) == value, f"uninstall entry {name} is {entry.get(name)!r}")
        check(folder.lower().endswith("\\appdata\\local\\programs\\zeitel"),
              f"InstallLocation {folder}")
        check(isinstance(entry.get("EstimatedSize"), int) and entry["EstimatedSize"] > 0,
              "no EstimatedSize")
        self.uninstaller = folder + "\\uninstall.exe"

    def run_from_shortcut(self):
        argv = ["--launch", self.shortcut]
        if self.args.artifacts:
            argv += ["--artifacts", self.args.artifacts]
        status, output = self.sessions.host(*argv, display=True)
        check(status == 0, f"starting from the Start menu: {output}")

    def uninstall(self):
        status, output = self.sessions.host("--uninstall", self.uninstaller)
        check(status == 0, f"the uninstaller: {output}")
        check(not os.path.exists(self.install_dir), f"{self.install_dir} is still there: "
              f"{os.listdir(self.install_dir) if os.path.isdir(self.install_dir) else ''}")
        check(not os.path.exists(self.shortcut), "the Start-menu shortcut is still there")
        self.check_no_files_left()
        self.check_registry_as_before()

    def check_no_files_left(self):
        """What may stay: the per-user programs folder, Windows' own known
        folder, which the first per-user install creates; and the
        uninstaller's working copy in the temporary folder, which cannot
        delete itself while it runs. That folder is the user's Temp before
        Wine 10 and AppData/Local/Temp (as on Windows) from Wine 10 on."""
        home = os.path.relpath(self.home, os.path.join(self.prefix, "drive_c"))
        temps = "|".join(re.escape(os.path.join(home, *parts, ""))
                         for parts in (("Temp",), ("AppData", "Local", "Temp")))
        allowed = re.compile(re.escape(os.path.join(home, "AppData", "Local", "Programs")) + "$|" +
                             "(?:" + temps + r")~nsu\d*\.tmp(/.*)?$")
        left = sorted(p for p in tree(self.prefix) - self.before if not allowed.match(p))
        check(not left, f"left behind: {left}")

    def check_registry_as_before(self):
        """The user's registry as it was, but for the empty Uninstall key
        above ours where the installer had to create it; nothing of Zeitel's
        in the machine's (which a per-user installer must not write)."""
        user = self.registry("user.reg")
        check(UNINSTALL_KEY.lower() not in user, "the uninstall entry is still there")
        parent = UNINSTALL_KEY.lower().rsplit("\\", 1)[0]
        added = set(user) - set(self.user_before)
        check(added <= {parent} and not user.get(parent),
              f"registry keys left behind: {sorted(added)}")
        changed = sorted(k for k, values in self.user_before.items() if user.get(k) != values)
        check(not changed, f"registry keys changed: {changed}")
        system = self.registry("system.reg")
        mentions = sorted(k for k, values in system.items()
                          if k not in self.system_before or "zeitel" in repr(values).lower())
        check(not mentions, f"the machine's registry gained {mentions}")


# Inside a session ------------------------------------------------------------

def launch(shortcut, artifacts):
    """Opens the shortcut as the Start menu does, waits for the main window,
    then Esc and OK on the question; zeitel.exe must end."""
    log = tempfile.TemporaryFile(mode="w+")
    subprocess.run([os.environ["WINE"], "start", "/unix", shortcut], stdout=log, stderr=log,
                   timeout=WAIT, check=True)
    window = wine_desktop.wait_for_window(TITLE, timeout=WAIT)
    if artifacts:
        path = wine_desktop.save_screenshot(artifacts, "win-installed-zeitel",
                                            wine_desktop.window_box(window, margin=8))
        print(f"screenshot: {path}")
    wine_desktop.activate(window)
    wine_desktop.keys("Escape")
    deadline = time.monotonic() + WAIT
    while wine_desktop.windows_titled(TITLE) and time.monotonic() < deadline:
        question = wine_desktop.xdotool("search", "--onlyvisible", "--name", QUESTION,
                                        check=False).split()
        if question:
            wine_desktop.activate(int(question[0]))
            wine_desktop.keys("Return")
            break
        time.sleep(0.1)
    wine_desktop.wait_until_gone(TITLE, timeout=WAIT)
    wait_until(lambda: not running("zeitel.exe"), WAIT, "zeitel.exe still runs")


def running(image):
    """The prefix's processes whose Windows image is image (any folder)."""
    pattern = re.compile(r"(^|\\)" + re.escape(image) + r"(\s|$)", re.I)
    return [pid for pid, command in wine_session.prefix_processes(os.environ["WINEPREFIX"])
            if pattern.search(command)]


def uninstall(uninstaller):
    """The uninstaller goes on in a copy of itself in the temporary folder
    and its first process ends at once; wait for the copy as well."""
    done = subprocess.run([os.environ["WINE"], uninstaller, "/S"], timeout=WAIT,
                          stdout=subprocess.PIPE, stderr=subprocess.STDOUT, text=True)
    check(done.returncode == 0, f"status {done.returncode}: {done.stdout}")
    wait_until(lambda: not running("Un.exe") and not running("uninstall.exe"), WAIT,
               "the uninstaller still runs")


# Main --------------------------------------------------------------------------

def fresh_prefix(template, work):
    check(os.path.isfile(os.path.join(template, "system.reg")),
          f"no Wine prefix in {template} (the wine_prefix fixture makes it)")
    prefix = os.path.join(work, "prefix")
    subprocess.run(["cp", "-a", "--reflink=auto", template, prefix], check=True)
    return prefix


def parse_args(argv):
    parser = argparse.ArgumentParser()
    parser.add_argument("--setup")
    parser.add_argument("--version")
    parser.add_argument("--stage")
    parser.add_argument("--template-prefix")
    parser.add_argument("--session")
    parser.add_argument("--artifacts")
    parser.add_argument("--launch", metavar="SHORTCUT")
    parser.add_argument("--uninstall", metavar="UNINSTALLER")
    return parser.parse_args(argv)


def inside(args):
    try:
        if args.launch:
            launch(args.launch, args.artifacts)
        else:
            uninstall(args.uninstall)
    except (Failure, wine_desktop.DesktopError, subprocess.SubprocessError) as failure:
        print(failure)
        return 1
    return 0


def main(argv):
    args = parse_args(argv)
    if args.launch or args.uninstall:
        return inside(args)
    with tempfile.TemporaryDirectory(prefix="zeitel-installer-") as work:
        try:
            sessions = Sessions(args.session, fresh_prefix(args.template_prefix, work))
            test = InstallerTest(args, sessions)
            test.install()
            print("installed: files, shortcut and uninstall entry as expected")
            test.run_from_shortcut()
            print("started from the Start menu: window shown, closed with Esc and OK")
            test.uninstall()
            print("uninstalled: nothing left behind")
        except Failure as failure:
            print(f"FAIL: {failure}", file=sys.stderr)
            return 1
    return 0


if __name__ == "__main__":
    sys.exit(main(sys.argv[1:]))
