#!/usr/bin/env python3
"""The Windows installer as a user meets it, under Wine on a virtual X server.

    installer_test.py --setup SETUP.EXE --version X.Y.Z.W --stage DIR
                      --template-prefix DIR --wine-run BUILD/wine-run
                      [--artifacts DIR]

In a fresh copy of the build's Wine prefix: runs the installer silently
(/S), checks the files, the Start-menu shortcut and the uninstall entry,
starts Zeitel through that shortcut and waits for its window, closes it as a
user does (Esc, then OK), runs the uninstaller silently and checks that
everything the installer put in place is gone and nothing else changed. The
installed files must be the staged ones, byte for byte. Every Wine process
and the X server end with the test.
"""

import argparse
import os
import re
import shutil
import subprocess
import sys
import tempfile
import time

sys.dont_write_bytecode = True
sys.path.insert(0, os.path.join(os.path.dirname(os.path.abspath(__file__)), "..", "e2e"))
import screenshot  # noqa: E402

UNINSTALL_KEY = r"Software\Microsoft\Windows\CurrentVersion\Uninstall\Zeitel"
RELATIVE_INSTALL_DIR = ("AppData", "Local", "Programs", "Zeitel")
RELATIVE_SHORTCUT = ("AppData", "Roaming", "Microsoft", "Windows", "Start Menu", "Programs",
                     "Zeitel.lnk")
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


def start_xvfb():
    read_fd, write_fd = os.pipe()
    server = subprocess.Popen(
        ["Xvfb", "-displayfd", str(write_fd), "-screen", "0", "1280x1024x24", "-nolisten", "tcp"],
        pass_fds=(write_fd,), stdout=subprocess.DEVNULL, stderr=subprocess.DEVNULL)
    os.close(write_fd)
    with os.fdopen(read_fd) as pipe:
        number = pipe.readline().strip()
    if not number:
        server.kill()
        server.wait()
        raise Failure("Xvfb did not start")
    return server, f":{number}"


class Wine:
    """Wine in a prefix of its own, quiet, on the given display."""

    def __init__(self, prefix, display):
        self.prefix = prefix
        self.env = {k: v for k, v in os.environ.items() if not k.startswith("WINE")}
        self.env.update(WINEPREFIX=prefix, WINEDEBUG="-all", WINEARCH="win64", DISPLAY=display,
                        WINEDLLOVERRIDES="mscoree,mshtml=;winemenubuilder.exe=d")
        self.wine = "/usr/lib/wine/wine64"
        if not os.access(self.wine, os.X_OK):
            self.wine = shutil.which("wine64") or shutil.which("wine")
        self.server = shutil.which("wineserver")

    def run(self, *argv):
        done = subprocess.run([self.wine, *argv], env=self.env, timeout=WAIT,
                              stdout=subprocess.PIPE, stderr=subprocess.STDOUT, text=True)
        return done.returncode, done.stdout

    def start(self, *argv):
        return subprocess.Popen([self.wine, *argv], env=self.env, stdout=subprocess.DEVNULL,
                                stderr=subprocess.DEVNULL)

    def settle(self, what):
        """Waits for every process of the prefix, the wineserver last, which
        also writes the registry out."""
        try:
            subprocess.run([self.server, "-w"], env=self.env, timeout=WAIT, check=False)
        except subprocess.TimeoutExpired:
            raise Failure(f"Wine processes still running {WAIT:.0f} s after {what}") from None

    def kill(self):
        subprocess.run([self.server, "-k"], env=self.env, check=False,
                       stdout=subprocess.DEVNULL, stderr=subprocess.DEVNULL)
        subprocess.run([self.server, "-w"], env=self.env, check=False, timeout=WAIT)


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


def windows_of(wine, name):
    """The visible X windows of a Windows program, by the class Wine gives
    them (its image name)."""
    done = subprocess.run(["xdotool", "search", "--onlyvisible", "--classname",
                           "^" + re.escape(name) + "$"], env=wine.env, stdout=subprocess.PIPE,
                          stderr=subprocess.DEVNULL, text=True, check=False)
    return [int(w) for w in done.stdout.split()]


def window_pid(wine, window):
    done = subprocess.run(["xdotool", "getwindowpid", str(window)], env=wine.env,
                          stdout=subprocess.PIPE, stderr=subprocess.DEVNULL, text=True)
    return int(done.stdout.strip() or 0)


def xdotool(wine, *argv):
    subprocess.run(["xdotool", *argv], env=wine.env, check=False, stdout=subprocess.DEVNULL,
                   stderr=subprocess.DEVNULL)


class InstallerTest:
    def __init__(self, args, wine):
        self.args = args
        self.wine = wine
        self.home = profile(wine.prefix)
        self.install_dir = os.path.join(self.home, *RELATIVE_INSTALL_DIR)
        self.shortcut = os.path.join(self.home, *RELATIVE_SHORTCUT)
        self.before = tree(wine.prefix)
        self.user_before = self.registry("user.reg")
        self.system_before = self.registry("system.reg")

    def registry(self, name):
        return registry(os.path.join(self.wine.prefix, name))

    def expected_files(self):
        staged = set(os.listdir(self.args.stage))
        for name in ("zeitel.exe", "zeitel-calc.exe", "zeitel.html", "README.txt"):
            check(name in staged, f"the package holds no {name}")
        return staged | {"uninstall.exe"}

    def install(self):
        status, output = self.wine.run(self.args.setup, "/S")
        check(status == 0, f"the installer ended with status {status}: {output}")
        self.wine.settle("the installer")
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
        starter = self.wine.start("start", "/unix", self.shortcut)
        try:
            wait_until(lambda: windows_of(self.wine, "zeitel.exe"), WAIT,
                       "no window of zeitel.exe came up from the Start-menu shortcut")
        finally:
            starter.wait(timeout=WAIT)
        window = windows_of(self.wine, "zeitel.exe")[0]
        pid = window_pid(self.wine, window)
        check(pid > 0, "zeitel.exe's window names no process")
        self.save_screenshot(pid)
        self.close(window, pid)

    def save_screenshot(self, pid):
        if not self.args.artifacts:
            return
        shots = screenshot.grab(self.wine.env, pid)
        if shots:
            os.makedirs(self.args.artifacts, exist_ok=True)
            screenshot.save(os.path.join(self.args.artifacts, "windows-installed.png"), shots)

    def close(self, window, pid):
        """Esc asks whether to quit; Enter answers OK. A click first makes
        the window the active one, as no window manager does it here."""
        xdotool(self.wine, "mousemove", "--window", str(window), "40", "10")
        xdotool(self.wine, "click", "1")
        xdotool(self.wine, "key", "Escape")
        answered = False

        def ended():
            nonlocal answered
            if not os.path.exists(f"/proc/{pid}"):
                return True
            if not answered and len(windows_of(self.wine, "zeitel.exe")) > 1:
                xdotool(self.wine, "key", "Return")
                answered = True
            return False

        wait_until(ended, 20, "zeitel.exe did not quit after Esc and OK")
        self.wine.settle("zeitel.exe quit")

    def uninstall(self):
        status, output = self.wine.run(self.uninstaller, "/S")
        check(status == 0, f"the uninstaller ended with status {status}: {output}")
        # It goes on from a copy of itself in the temporary folder.
        self.wine.settle("the uninstaller")
        check(not os.path.exists(self.install_dir), f"{self.install_dir} is still there: "
              f"{os.listdir(self.install_dir) if os.path.isdir(self.install_dir) else ''}")
        check(not os.path.exists(self.shortcut), "the Start-menu shortcut is still there")
        self.check_no_files_left()
        self.check_registry_as_before()

    def check_no_files_left(self):
        """What may stay: the per-user programs folder, Windows' own known
        folder, which the first per-user install creates; and the
        uninstaller's working copy in the temporary folder, which cannot
        delete itself while it runs."""
        home = os.path.relpath(self.home, os.path.join(self.wine.prefix, "drive_c"))
        allowed = re.compile(re.escape(os.path.join(home, "AppData", "Local", "Programs")) + "$|" +
                             re.escape(os.path.join(home, "Temp", "")) + r"~nsu\d*\.tmp(/.*)?$")
        left = sorted(p for p in tree(self.wine.prefix) - self.before if not allowed.match(p))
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


def parse_args(argv):
    parser = argparse.ArgumentParser()
    parser.add_argument("--setup", required=True)
    parser.add_argument("--version", required=True)
    parser.add_argument("--stage", required=True)
    parser.add_argument("--template-prefix", required=True)
    parser.add_argument("--wine-run", required=True)
    parser.add_argument("--artifacts")
    return parser.parse_args(argv)


def fresh_prefix(args, work):
    """A copy of the build's prefix, made first when there is none yet."""
    if not os.path.isfile(os.path.join(args.template_prefix, "system.reg")):
        subprocess.run([args.wine_run, "cmd", "/c", "exit"], check=False, timeout=300,
                       stdout=subprocess.DEVNULL, stderr=subprocess.DEVNULL)
    prefix = os.path.join(work, "prefix")
    subprocess.run(["cp", "-a", "--reflink=auto", args.template_prefix, prefix], check=True)
    return prefix


def main(argv):
    args = parse_args(argv)
    with tempfile.TemporaryDirectory(prefix="zeitel-installer-") as work:
        server, display = start_xvfb()
        wine = Wine(fresh_prefix(args, work), display)
        try:
            test = InstallerTest(args, wine)
            test.install()
            print("installed: files, shortcut and uninstall entry as expected")
            test.run_from_shortcut()
            print("started from the Start menu: window shown, closed with Esc and OK")
            test.uninstall()
            print("uninstalled: nothing left behind")
        except Failure as failure:
            print(f"FAIL: {failure}", file=sys.stderr)
            return 1
        finally:
            wine.kill()
            server.terminate()
            server.wait()
    return 0


if __name__ == "__main__":
    sys.exit(main(sys.argv[1:]))
