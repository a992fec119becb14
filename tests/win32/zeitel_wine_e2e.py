#!/usr/bin/env python3
"""zeitel.exe as a person meets it, under Wine in an X server of its own.

Keys are real X key events (xdotool) that travel through Wine into the
program's message loop, clicks are real pointer clicks on the controls, and
every control is read back from outside the program through the Win32 API
by the inspector (Inspector.cpp: FindWindowW, GetDlgItemTextW, BM_GETCHECK,
EM_GETSEL); message boxes are found by their captions and answered with a
click on their buttons. Runs inside wine_session.py --display --host:

    zeitel_wine_e2e.py --program zeitel.exe --inspector win32_inspector.exe \\
                       --artifacts DIR --version X.Y.Z.W

Each case starts a fresh program; screenshots of the key moments are saved
as DIR/win-*.png. F1 reaches the desktop's opener that winebrowser would
start, xdg-open, with the help page's anchor (winebrowser itself loses it):
a recording xdg-open on the PATH writes down what it was asked to open.
"""

import argparse
import json
import os
import signal
import subprocess
import sys
import tempfile
import time
import unittest
import urllib.parse

import wine_desktop

WAIT = 15.0          # seconds a reading may take to settle
KEY_DELAY_MS = 40    # between xdotool's key events, as a fast typist
MAIN_CAPTION = "Zeitel"
DIALOG_CLASS = "#32770"
ERROR_CAPTION = "Zeitel - 浮動小数点演算エラー"
ERROR_TEXT = "浮動小数点演算エラーが発生しました。"
EXIT_CAPTION = "Zeitel - 終了の確認"
EXIT_TEXT = "Zeitel を終了しますか？"
ABOUT_CAPTION = "Zeitel - バージョン情報"
MINUS = "－"
IDOK, IDCANCEL = 1, 2
MESSAGE_TEXT_ID = 0xFFFF   # the static text of a Windows message box

# The main window's controls by id (resources/ResourceIds.h).
TEXTS = {1006: "Input", 1002: "Result", 1001: "Sign", 1000: "Operator", 1013: "Memory",
         1012: "SignButton"}
CHECKS = {1011: "Abs.", 1007: "Day", 1008: "Hour", 1009: "Min.", 1010: "Sec."}
IDS = {name: cid for cid, name in list(TEXTS.items()) + list(CHECKS.items())}
IDS["Toggle sign"] = 1012

OPTIONS = argparse.Namespace(program=None, inspector=None, artifacts=None, locales=None,
                             version=None)

# zeitel.exe speaks the Windows user's UI language, which Wine takes from the
# message locale: these cases are a Japanese user's, so the program runs in
# ja_JP.UTF-8, compiled for the run (Debian's locales) into a folder that
# goes when the run ends, so that no system needs the locale installed.
JAPANESE_LOCALE = "ja_JP.UTF-8"


def compile_japanese_locale(folder):
    subprocess.run(["localedef", "-i", "ja_JP", "-f", "UTF-8",
                    os.path.join(folder, JAPANESE_LOCALE)],
                   stdout=subprocess.DEVNULL, stderr=subprocess.STDOUT, check=False)


def japanese_environment(env):
    return dict(env, LOCPATH=OPTIONS.locales, LC_ALL=JAPANESE_LOCALE)


def interrupted(*_):
    # A ctest time-out ends the run with SIGTERM; as an interruption it
    # passes through unittest (which would record SystemExit as one more
    # error and go on) and the run's folders are removed on the way out.
    raise KeyboardInterrupt


def wait_until(what, probe, timeout=WAIT):
    """probe() -> (done, last reading); fails with the last reading."""
    deadline = time.monotonic() + timeout
    while True:
        try:
            done, seen = probe()
        except (wine_desktop.DesktopError, KeyError, ValueError) as error:
            done, seen = False, "error: %r" % error
        if done:
            return seen
        if time.monotonic() > deadline:
            raise AssertionError("%s; last seen: %r" % (what, seen))
        time.sleep(0.05)


class Inspector:
    """The inspector program, asked one question a line."""

    def __init__(self, log):
        self.process = subprocess.Popen([os.environ["WINE"], OPTIONS.inspector],
                                        stdin=subprocess.PIPE, stdout=subprocess.PIPE,
                                        stderr=log, text=True, encoding="utf-8")

    def ask(self, line):
        self.process.stdin.write(line + "\n")
        self.process.stdin.flush()
        answer = self.process.stdout.readline()
        if not answer:
            raise AssertionError("the inspector ended (status %s)" % self.process.poll())
        reply = json.loads(answer)
        if "error" in reply:
            raise ValueError(reply["error"])
        return reply

    def find(self, caption):
        return self.ask("find " + caption)["hwnd"]

    def dialog(self, hwnd):
        return self.ask("dialog %d" % hwnd)

    def windows(self):
        return self.ask("windows")["windows"]

    def stop(self):
        if self.process.poll() is None:
            try:
                self.process.stdin.write("quit\n")
                self.process.stdin.close()
                self.process.wait(timeout=5)
            except (OSError, subprocess.TimeoutExpired):
                self.process.kill()
                self.process.wait()
        self.process.stdout.close()


def centre(rect):
    left, top, right, bottom = rect
    return (left + right) // 2, (top + bottom) // 2


class Zeitel:
    """One running zeitel.exe and what its windows show to the inspector."""

    def __init__(self, workdir):
        self.opened = os.path.join(workdir, "opened")
        opener = os.path.join(workdir, "xdg-open")
        with open(opener, "w", encoding="utf-8") as script:
            script.write('#!/bin/sh\nprintf "%%s\\n" "$1" >> "%s"\n' % self.opened)
        os.chmod(opener, 0o755)
        env = japanese_environment(dict(os.environ, PATH=workdir + os.pathsep + os.environ["PATH"]))
        # The pointer away from where the window comes up, so that no
        # button is shown hot where the last case left it.
        wine_desktop.move_pointer(0, 0)
        # A file, not a pipe: Wine's desktop process, started with the first
        # window, inherits the program's handles.
        self.log = open(os.path.join(workdir, "zeitel.log"), "w+", encoding="utf-8")
        self.process = subprocess.Popen([os.environ["WINE"], OPTIONS.program],
                                        stdin=subprocess.DEVNULL, stdout=self.log,
                                        stderr=self.log, env=env)
        self.x_window = wine_desktop.wait_for_window(MAIN_CAPTION, self.process, timeout=30.0)
        self.inspector = Inspector(self.log)
        self.main = wait_until("the main window %r is there" % MAIN_CAPTION,
                               lambda: self._found(MAIN_CAPTION))
        self.wait_active()

    def _found(self, caption):
        if self.process.poll() is not None:
            raise AssertionError("zeitel.exe ended with %d" % self.process.returncode)
        hwnd = self.inspector.find(caption)
        return bool(hwnd), hwnd

    def window(self, caption):
        return wait_until("a window %r is shown" % caption, lambda: self._found(caption))

    def wait_active(self):
        """The main window comes up as that of a program the user started:
        active and drawn so, with the keyboard in the input line, Windows'
        and X's. Nothing here gives it the focus: Xvfb has no window
        manager, so Wine decides."""
        def probe():
            dialog = self.inspector.dialog(self.main)
            seen = {"active": dialog["active"], "foreground": dialog["foreground"],
                    "focus": dialog["focus"] == IDS["Input"],
                    "X focus": wine_desktop.focused_window() == self.x_window,
                    "caption drawn active": self.caption_drawn_active(self.main)}
            return all(seen.values()), seen
        wait_until("zeitel.exe comes up active", probe)

    def caption_drawn_active(self, hwnd):
        """Whether the caption bar on the screen has the colours of an
        active one rather than of an inactive one, judged on its middle,
        clear of the title and the buttons."""
        caption = self.inspector.ask("caption %d" % hwnd)
        left, top, right, bottom = caption["band"]
        width, height, rows = wine_desktop.grab((left, top, right - left, bottom - top))
        row = rows[height // 2]
        middle = range(2 * width // 5, 3 * width // 5)
        mean = [sum(row[3 * x + i] for x in middle) / len(middle) for i in range(3)]

        def distance(ends):
            return sum(((a + b) / 2 - m) ** 2 for a, b, m in zip(*ends, mean))
        return distance(caption["active"]) < distance(caption["inactive"])

    def reading(self):
        dialog = self.inspector.dialog(self.main)
        seen = {"ticked": set(), "focus": None}
        for control in dialog["controls"]:
            cid = control["id"]
            if cid in TEXTS:
                seen[TEXTS[cid]] = control["text"]
            if cid in CHECKS and control.get("checked") == 1:
                seen["ticked"].add(CHECKS[cid])
            if cid == IDS["Input"]:
                seen["selection"] = tuple(control["selection"])
            if cid == dialog["focus"]:
                seen["focus"] = TEXTS.get(cid) or CHECKS.get(cid)
        return seen

    def expect(self, **wanted):
        def probe():
            seen = self.reading()
            return all(seen.get(key) == value for key, value in wanted.items()), seen
        wait_until("the window shows %r" % wanted, probe)

    def control_rect(self, hwnd, cid):
        for control in self.inspector.dialog(hwnd)["controls"]:
            if control["id"] == cid:
                return control["rect"]
        raise AssertionError("no control %d in window %d" % (cid, hwnd))

    def click(self, name):
        wine_desktop.click(*centre(self.control_rect(self.main, IDS[name])))

    # Keys go to whichever X window has the focus, as Wine left it.
    @staticmethod
    def keys(*names):
        wine_desktop.keys(*names, delay_ms=KEY_DELAY_MS)

    @staticmethod
    def type_text(text):
        wine_desktop.type_text(text, delay_ms=KEY_DELAY_MS)

    def answer(self, caption, text, button, shot=None):
        """Waits for the box, checks that it says text, and clicks the
        button with id button."""
        box = self.window(caption)

        def says():
            texts = [c["text"] for c in self.inspector.dialog(box)["controls"]]
            return text in texts, texts
        wait_until("%r says %r" % (caption, text), says)
        if shot:
            self.shot(shot)
        wine_desktop.click(*centre(self.control_rect(box, button)))
        wait_until("%r closes" % caption, lambda: (not self.inspector.find(caption), None))

    def shot(self, name):
        """The program's windows as they stand once every one of them has
        painted what it was asked to."""
        shown = [w for w in self.inspector.windows()
                 if w["class"] == DIALOG_CLASS and w["caption"].startswith(MAIN_CAPTION)]
        for window in shown:
            wait_until("%r has painted" % window["caption"],
                       lambda hwnd=window["hwnd"]: (
                           self.inspector.ask("painted %d" % hwnd)["painted"], None))
        boxes = [w["rect"] for w in shown]
        left = min(r[0] for r in boxes) - 8
        top = min(r[1] for r in boxes) - 8
        right = max(r[2] for r in boxes) + 8
        bottom = max(r[3] for r in boxes) + 8
        wine_desktop.save_screenshot(OPTIONS.artifacts, "win-" + name,
                                     (left, top, right - left, bottom - top))

    def help_opened(self, topic):
        """What reached xdg-open names the help page beside the program, at
        the topic's anchor."""
        anchor = "topic-0x%x" % topic

        def probe():
            if not os.path.exists(self.opened):
                return False, None
            with open(self.opened, encoding="utf-8") as seen:
                lines = seen.read().splitlines()
            return bool(lines) and lines[-1].endswith("#" + anchor), lines
        request = wait_until("help opens at #%s" % anchor, probe)[-1]
        address = urllib.parse.urlsplit(request)
        page = urllib.parse.unquote(address.path) if address.scheme == "file" else address.path
        if os.path.basename(page) != "zeitel.html" or not os.path.isfile(page):
            raise AssertionError("help asked for %r, not the help page beside the program"
                                 % request)

    def ended(self, status):
        try:
            code = self.process.wait(timeout=WAIT)
        except subprocess.TimeoutExpired:
            raise AssertionError("zeitel.exe did not end") from None
        if code != status:
            raise AssertionError("zeitel.exe ended with %d, not %d" % (code, status))

    def stop(self):
        self.inspector.stop()
        if self.process.poll() is None:
            self.process.kill()
            self.process.wait()
        self.log.seek(0)
        said = self.log.read().strip()
        self.log.close()
        if said:
            print("zeitel.exe said:\n" + said, file=sys.stderr)


# Steps of a case. Each runs against the program of the case.
def type_(text):
    return lambda z: z.type_text(text)


def key(*names):
    return lambda z: z.keys(*names)


def click(name):
    return lambda z: z.click(name)


def expect(**wanted):
    return lambda z: z.expect(**wanted)


def answer(caption, text, button, shot=None):
    return lambda z: z.answer(caption, text, button, shot)


def about_box(caption, button, shot=None):
    """The About box, which names the build's version (--version)."""
    return lambda z: z.answer(caption, "Zeitel  Version " + OPTIONS.version, button, shot)


def shot(name):
    return lambda z: z.shot(name)


def help_opened(topic):
    return lambda z: z.help_opened(topic)


def ended(status):
    return lambda z: z.ended(status)


UNITS = {"Min.", "Sec."}  # what the window starts with
# The About item, the last of the system menu: Up from the first item goes
# round to it. Its mnemonic would not do under Wine, whose system menu has
# an "About Wine" item with the same letter before it.
ABOUT_ITEM = ("alt+space", "Up", "Return")
ZERO = "0d  0h  0m  0s"

CASES = {
    "typing and Enter": [
        expect(Input="", Result=ZERO, Sign="", Operator="", Memory="", ticked=UNITS),
        shot("start"),
        type_("1:30+"),
        expect(Input="1:30", Operator="＋", Result="0d  0h  1m  30s", selection=(0, 4)),
        type_("45"), key("Return"),
        expect(Input="2:15", Operator="", Result="0d  0h  2m  15s"),
        shot("result"),
        key("Return"), expect(Input="3:0", Result="0d  0h  3m  0s"),
    ],
    "a refused key": [
        type_("90"), expect(Input="90", selection=(2, 2)),
        key("Left"), type_("x"), expect(Input="90", selection=(1, 1), Operator=""),
        key("End"), type_("1.5."), expect(Input="901.5", selection=(5, 5)),
    ],
    # A click on a button or a box leaves the focus in the input line, at
    # the caret it had: typing goes on there.
    "the sign button": [
        type_("90"), click("SignButton"),
        expect(Input="90", SignButton=MINUS, Sign=MINUS, Result="0d  0h  1m  30s",
               focus="Input", selection=(2, 2)),
        shot("sign"),
        type_("5"), expect(Input="905", Sign=MINUS),
        click("SignButton"), expect(SignButton="", Sign="", focus="Input"),
        click("SignButton"), type_("+35"), key("Return"),
        expect(Input="14:30", Sign=MINUS, Result="0d  0h  14m  30s"),
    ],
    "Abs.": [
        click("Abs."), expect(ticked=UNITS | {"Abs."}, Result="1 / 1 / 1 (Sun.)  -  0 : 0 : 0",
                              focus="Input"),
        type_("1999:12:31:23:59:59"),
        expect(Input="1999:12:31:23:59:59",
               Result="1999 / 12 / 31 (Fri.)  -  23 : 59 : 59"),
        shot("absolute"),
        click("Abs."), expect(ticked=UNITS, Input="1999:12:31:23:59:59"),
    ],
    # The Shift that '+' needs and the Ctrl of a copy are no keystrokes of
    # the input line, and Delete is checked on the text it leaves.
    "keys and edits the input line checks": [
        type_("3-5"), key("Return"), expect(Input="0:2", Sign=MINUS),
        key("ctrl+c", "ctrl+Insert"), type_("+1"), key("Return"),
        expect(Input="0:1", Sign=MINUS, Result="0d  0h  0m  1s"),
        type_(" 1.5:2.5"), key("Left", "Left", "Left", "Left", "Delete"),
        expect(Input="1.5:2.5", selection=(3, 3), Result="0d  0h  1m  32.5s"),
    ],
    "the error box": [
        type_("6/0"), key("Return"),
        answer(ERROR_CAPTION, ERROR_TEXT, IDOK, shot="error"),
        expect(Input="", Operator="", Result=ZERO),
        type_("5"), expect(Input="5"),
    ],
    "Esc answered Cancel, then OK": [
        type_("7"),
        key("Escape"), answer(EXIT_CAPTION, EXIT_TEXT, IDCANCEL, shot="exit-question"),
        expect(Input="7"),
        key("Escape"), answer(EXIT_CAPTION, EXIT_TEXT, IDOK),
        ended(0),
    ],
    "the About box from the system menu": [
        type_("12"),
        key(*ABOUT_ITEM),
        about_box(ABOUT_CAPTION, IDOK, shot="about"),
        expect(Input="12", Result="0d  0h  0m  12s"),
    ],
    "F1's request": [
        key("F1"), help_opened(0x20000 + 102),
        key(*ABOUT_ITEM), key("F1"), help_opened(0x20000 + 100),
        about_box(ABOUT_CAPTION, IDOK),
    ],
}


class ZeitelUnderWine(unittest.TestCase):
    pass


def _make_case(steps):
    def run(self):
        workdir = tempfile.TemporaryDirectory(prefix="zeitel-wine-e2e-")
        self.addCleanup(workdir.cleanup)
        program = Zeitel(workdir.name)
        self.addCleanup(program.stop)
        for step in steps:
            step(program)
    return run


for _title, _steps in CASES.items():
    _name = "".join(c if c.isalnum() else "_" for c in _title.lower())
    setattr(ZeitelUnderWine, "test_" + _name, _make_case(_steps))


def main():
    parser = argparse.ArgumentParser()
    parser.add_argument("--program", required=True)
    parser.add_argument("--inspector", required=True)
    parser.add_argument("--artifacts", required=True)
    parser.add_argument("--version", required=True)
    known, rest = parser.parse_known_args()
    for name in ("program", "inspector", "artifacts"):
        setattr(OPTIONS, name, os.path.abspath(getattr(known, name)))
    OPTIONS.version = known.version
    for path in (OPTIONS.program, OPTIONS.inspector):
        if not os.path.isfile(path):
            print("zeitel_wine_e2e: no %s" % path, file=sys.stderr)
            return 1
    signal.signal(signal.SIGTERM, interrupted)
    try:
        with tempfile.TemporaryDirectory(prefix="zeitel-wine-locales-") as locales:
            OPTIONS.locales = locales
            compile_japanese_locale(locales)
            result = unittest.main(argv=[sys.argv[0], "-v", *rest], exit=False).result
    except KeyboardInterrupt:
        print("zeitel_wine_e2e: interrupted", file=sys.stderr)
        return 143
    return 0 if result.wasSuccessful() else 1


if __name__ == "__main__":
    sys.exit(main())
