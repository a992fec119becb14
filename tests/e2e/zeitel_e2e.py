#!/usr/bin/env python3
"""Zeitel as a person meets it: the installed program in a real X session.

Keys are real X key events (xdotool), clicks are real pointer clicks on the
controls, and everything is read back through the accessibility bus, as a
screen reader sees it: the texts of the input line, the result line and the
indicators, the ticks of the check boxes, the message boxes and their
buttons. Run inside desktop_session.py:

    desktop_session.py zeitel_e2e.py --program PREFIX/bin/zeitel --artifacts DIR \
        --version X.Y.Z.W

Each case starts a fresh program, in Japanese unless the case names an
environment of its own; screenshots of the key moments are saved as
DIR/e2e-*.png.
"""

import argparse
import os
import subprocess
import sys
import tempfile
import time
import unittest
import warnings

# pyatspi calls libatspi entry points that newer releases mark deprecated.
warnings.filterwarnings("ignore", category=DeprecationWarning)
import pyatspi  # noqa: E402

import screenshot

WAIT = 15.0          # seconds a reading may take to settle
KEY_DELAY_MS = "40"  # between xdotool's key events, as a fast typist
MAIN_CAPTION = "Zeitel"
TEXT_CONTROLS = ("Input", "Result", "Sign", "Operator", "Memory")
CHECK_BOXES = ("Abs.", "Day", "Hour", "Min.", "Sec.")
ERROR_CAPTION = "Zeitel - 浮動小数点演算エラー"
ERROR_TEXT = "浮動小数点演算エラーが発生しました。"
EXIT_CAPTION = "Zeitel - 終了の確認"
EXIT_TEXT = "Zeitel を終了しますか？"
ABOUT_CAPTION = "Zeitel - バージョン情報"
# Where the desktop speaks English.
ENGLISH = {"LANGUAGE": "en_GB:en"}
ERROR_CAPTION_EN = "Zeitel - Floating-point arithmetic error"
ERROR_TEXT_EN = "A floating-point arithmetic error has occurred."
EXIT_CAPTION_EN = "Zeitel - Confirm exit"
EXIT_TEXT_EN = "Quit Zeitel?"
ABOUT_CAPTION_EN = "Zeitel - Version information"
MINUS = "－"

OPTIONS = argparse.Namespace(program=None, artifacts=None, version=None)


def xdotool(*args):
    subprocess.run(["xdotool", *args], check=True)


def descendants(acc):
    for i in range(acc.childCount):
        child = acc.getChildAtIndex(i)
        if child is not None:
            yield child
            yield from descendants(child)


def text_of(acc):
    try:
        return acc.queryText().getText(0, -1)
    except NotImplementedError:
        return None


def wait_until(what, probe, timeout=WAIT):
    """probe() -> (done, last reading); fails with the last reading."""
    deadline = time.monotonic() + timeout
    while True:
        try:
            done, seen = probe()
        except Exception as error:  # the tree changes under our feet
            done, seen = False, "error: %r" % error
        if done:
            return seen
        if time.monotonic() > deadline:
            raise AssertionError("%s; last seen: %r" % (what, seen))
        time.sleep(0.05)


class Zeitel:
    """One running program and what its windows show through AT-SPI."""

    def __init__(self, workdir, environment=None):
        # The desktop's opener for the help page, as xdg-utils would provide
        # it, writes down what it was asked to open instead of starting a
        # browser.
        self.opened = os.path.join(workdir, "opened")
        opener = os.path.join(workdir, "xdg-open")
        with open(opener, "w", encoding="utf-8") as script:
            script.write('#!/bin/sh\nprintf "%%s\\n" "$1" >> "%s"\n' % self.opened)
        os.chmod(opener, 0o755)
        env = dict(os.environ, PATH=workdir + os.pathsep + os.environ["PATH"])
        env.update(environment or {})
        self.process = subprocess.Popen([OPTIONS.program], stdin=subprocess.DEVNULL, env=env)
        self.app = wait_until("zeitel appears on the accessibility bus", self._find_app)
        self.main = self.window(MAIN_CAPTION)
        self.controls = {}
        for acc in descendants(self.main):
            self.controls.setdefault(acc.name, acc)
        self.wait_focus("Input")

    def wait_focus(self, name):
        wait_until("%s has the focus" % name, lambda: (
            self.controls[name].getState().contains(pyatspi.STATE_FOCUSED), None))

    def _find_app(self):
        if self.process.poll() is not None:
            raise AssertionError("zeitel ended at start with %d" % self.process.returncode)
        desktop = pyatspi.Registry.getDesktop(0)
        for app in (desktop.getChildAtIndex(i) for i in range(desktop.childCount)):
            if app is not None and app.get_process_id() == self.process.pid:
                return True, app
        return False, None

    def windows(self):
        return [w for w in (self.app.getChildAtIndex(i) for i in range(self.app.childCount))
                if w is not None and w.getState().contains(pyatspi.STATE_SHOWING)]

    def window(self, caption):
        def probe():
            names = [w.name for w in self.windows()]
            found = [w for w in self.windows() if w.name == caption]
            return bool(found), found[0] if found else names
        return wait_until("a window %r is shown" % caption, probe)

    def reading(self):
        seen = {name: text_of(self.controls[name]) for name in TEXT_CONTROLS}
        seen["ticked"] = {name for name in CHECK_BOXES
                          if self.controls[name].getState().contains(pyatspi.STATE_CHECKED)}
        seen["caret"] = self.controls["Input"].queryText().caretOffset
        return seen

    def expect(self, **wanted):
        def probe():
            seen = self.reading()
            return all(seen[key] == value for key, value in wanted.items()), seen
        wait_until("the window shows %r" % wanted, probe)

    def help_opened(self, topic):
        page = os.path.normpath(os.path.join(os.path.dirname(os.path.realpath(OPTIONS.program)),
                                             os.pardir, "share", "zeitel", "zeitel.html"))
        wanted = "file://%s#topic-0x%x" % (page, topic)

        def probe():
            if not os.path.exists(self.opened):
                return False, None
            with open(self.opened, encoding="utf-8") as seen:
                lines = seen.read().splitlines()
            return bool(lines) and lines[-1] == wanted, lines
        wait_until("help opens %s" % wanted, probe)
        if not os.path.isfile(page):
            raise AssertionError("no help page at %s" % page)

    def click(self, name):
        x, y, w, h = self.controls[name].queryComponent().getExtents(pyatspi.DESKTOP_COORDS)
        xdotool("mousemove", "--sync", str(x + w // 2), str(y + h // 2), "click", "1")

    def answer(self, caption, text, button, shot=None):
        box = self.window(caption)
        wait_until("%r says %r" % (caption, text), lambda: (
            any(a.name == text or text_of(a) == text for a in descendants(box)),
            [a.name for a in descendants(box)]))
        if shot:
            self.shot(shot)
        buttons = [a for a in descendants(box)
                   if a.getRole() == pyatspi.ROLE_PUSH_BUTTON and a.name == button]
        if not buttons:
            raise AssertionError("%r has no button %r" % (caption, button))
        actions = buttons[0].queryAction()
        names = [actions.getName(i) for i in range(actions.nActions)]
        actions.doAction(names.index("Press") if "Press" in names else 0)
        wait_until("%r closes" % caption, lambda: (
            all(w.name != caption for w in self.windows()), None))

    def shot(self, name):
        os.makedirs(OPTIONS.artifacts, exist_ok=True)
        screenshot.save(os.path.join(OPTIONS.artifacts, "e2e-%s.png" % name), self._settled())

    def _settled(self):
        """The windows once one just shown has painted: two equal grabs."""
        last = screenshot.grab(os.environ, self.process.pid)
        deadline = time.monotonic() + 5.0
        while time.monotonic() < deadline:
            time.sleep(0.2)
            now = screenshot.grab(os.environ, self.process.pid)
            if now == last and now:
                break
            last = now
        if not last:
            raise AssertionError("no window of zeitel to photograph")
        return last

    def ended(self, status):
        try:
            code = self.process.wait(timeout=WAIT)
        except subprocess.TimeoutExpired:
            raise AssertionError("zeitel did not end") from None
        if code != status:
            raise AssertionError("zeitel ended with %d, not %d" % (code, status))

    def stop(self):
        if self.process.poll() is None:
            self.process.kill()
            self.process.wait()


# Steps of a case. Each runs against the program of the case.
def type_(text):
    return lambda z: xdotool("type", "--delay", KEY_DELAY_MS, "--", text)


def key(*names):
    return lambda z: xdotool("key", "--delay", KEY_DELAY_MS, *names)


def click(name):
    return lambda z: z.click(name)


def help_opened(topic):
    return lambda z: z.help_opened(topic)


def expect(**wanted):
    return lambda z: z.expect(**wanted)


def answer(caption, text, button, shot=None):
    return lambda z: z.answer(caption, text, button, shot)


def about_box(caption, button, shot=None):
    """The About box, which names the build's version (--version)."""
    return lambda z: z.answer(caption, "Zeitel  Version " + OPTIONS.version, button, shot)


def shot(name):
    return lambda z: z.shot(name)


def wait_focus(name):
    return lambda z: z.wait_focus(name)


def ended(status):
    return lambda z: z.ended(status)


UNITS = {"Min.", "Sec."}  # what the window starts with
ZERO = "0d  0h  0m  0s"

CASES = {
    "a duration sum, repeated with Enter": [
        expect(Input="", Result=ZERO, Sign="", Operator="", Memory="", ticked=UNITS),
        shot("start"),
        type_("1:30+"),
        expect(Input="1:30", Operator="＋", Result="0d  0h  1m  30s"),
        type_("45"), key("Return"),
        expect(Input="2:15", Operator="", Result="0d  0h  2m  15s"),
        shot("result"),
        key("Return"), expect(Input="3:0", Result="0d  0h  3m  0s"),
        key("Return"), expect(Input="3:45", Result="0d  0h  3m  45s"),
        type_("*2"), expect(Operator="×"), key("Return"),
        expect(Input="7:30", Operator="", Result="0d  0h  7m  30s"),
        click("Hour"), expect(Input="7:30", Result="0d  0h  7m  30s", ticked=UNITS | {"Hour"}),
        click("Min."), expect(Result="0d  0h  0m  450s", ticked={"Hour", "Sec."}),
    ],
    "a negative result with its minus marks": [
        type_("5-8"), key("Return"),
        expect(Input="0:3", Sign=MINUS, Result="0d  0h  0m  3s"),
        type_("s"), expect(Input="0:3", Sign=""),
        type_("S"), expect(Input="0:3", Sign=MINUS),
        click("Toggle sign"), expect(Sign=""),
        click("Toggle sign"), expect(Sign=MINUS),
        # The sign shown is the sign calculated with: -3 + 4.
        type_("+4"), key("Return"),
        expect(Input="0:1", Sign="", Result="0d  0h  0m  1s"),
    ],
    # The Shift that '+' needs and the Ctrl of a copy are no keystrokes of
    # the input line: the negative result stays the accumulator.
    "a result keeps its sign through a copy and the Shift of '+'": [
        type_("5-8"), key("Return"), expect(Input="0:3", Sign=MINUS),
        key("ctrl+c", "ctrl+Insert"), type_("+4"), key("Return"),
        expect(Input="0:1", Sign="", Result="0d  0h  0m  1s"),
        type_(" "), key("ctrl+v"), expect(Input="0:3", Sign=""),
    ],
    "absolute mode with a date and its weekday": [
        click("Abs."), expect(ticked=UNITS | {"Abs."}, Result="1 / 1 / 1 (Sun.)  -  0 : 0 : 0"),
        type_("1999:12:31:23:59:59"),
        expect(Input="1999:12:31:23:59:59",
               Result="1999 / 12 / 31 (Fri.)  -  23 : 59 : 59"),
        shot("absolute"),
        type_("+1"), key("Return"),
        expect(Input="2000:1:1:0:0:0", Result="2000 / 1 / 1 (Sat.)  -  0 : 0 : 0"),
        type_("a"), expect(Input="2000:1:1:0:0:0", ticked=UNITS,
                           Result="0d  0h  1051392960m  0s"),
    ],
    "memory add, recall and clear": [
        type_("90m"), expect(Input="90", Memory="M"),
        type_(" "), expect(Input="", Memory="M", Result=ZERO),
        type_("r"), expect(Input="1:30", Memory="M", Result="0d  0h  1m  30s"),
        type_("+r"), key("Return"), expect(Input="3:0", Memory="M"),
        type_("c"), expect(Input="3:0", Memory=""),
        type_("r"), expect(Input="0:0", Memory="", Result=ZERO),
    ],
    "editing keys put back what is not a time": [
        type_("1.5:2.5"), expect(Input="1.5:2.5", caret=7),
        key("Left", "Left", "Left"), expect(caret=4),
        key("BackSpace"), expect(Input="1.5:2.5", caret=4),
        key("Left", "Delete"), expect(Input="1.5:2.5", caret=3, Result="0d  0h  1m  32.5s"),
        key("Home", "Delete", "End"), expect(Input=".5:2.5", caret=6,
                                             Result="0d  0h  0m  32.5s"),
    ],
    "the clipboard, then the unit boxes by their mnemonics": [
        type_("12"), key("Home", "shift+End", "ctrl+c", "End"), type_(":"),
        key("ctrl+v"), expect(Input="12:12", caret=5, Result="0d  0h  12m  12s"),
        # A mnemonic moves the focus to its box, so these come last.
        key("alt+h"), expect(ticked=UNITS | {"Hour"}, Result="0d  0h  12m  12s"),
        key("alt+s"), expect(ticked={"Hour", "Min."}, Result="0d  0h  12.2m  0s"),
    ],
    "division by zero and its error box": [
        type_("6/0"), key("Return"),
        answer(ERROR_CAPTION, ERROR_TEXT, "OK", shot="error"),
        expect(Input="", Operator="", Result=ZERO),
        key("Return"), expect(Input="", Operator=""),
    ],
    "the About box from the system menu": [
        type_("12"),
        key("alt+space"), key("a"),
        about_box(ABOUT_CAPTION, "確認", shot="about"),
        expect(Input="12", Result="0d  0h  0m  12s"),
    ],
    "help on F1 at the topic of the window in front": [
        key("F1"), help_opened(0x20000 + 102),
        key("alt+space"), key("a"), key("F1"), help_opened(0x20000 + 100),
        about_box(ABOUT_CAPTION, "確認"),
    ],
    "the exit question, answered Cancel and then OK": [
        type_("7"),
        key("Escape"), answer(EXIT_CAPTION, EXIT_TEXT, "キャンセル"),
        expect(Input="7"),
        key("Escape"), answer(EXIT_CAPTION, EXIT_TEXT, "OK"),
        ended(0),
    ],
    "Enter on a check box closes the window without the question": [
        key("Tab"), wait_focus("Day"), key("Return"), ended(0),
    ],
    "the messages in English where the desktop speaks it": (ENGLISH, [
        type_("6/0"), key("Return"),
        answer(ERROR_CAPTION_EN, ERROR_TEXT_EN, "OK", shot="error-en"),
        key("alt+space"), key("a"),
        about_box(ABOUT_CAPTION_EN, "Confirm", shot="about-en"),
        key("Escape"), answer(EXIT_CAPTION_EN, EXIT_TEXT_EN, "Cancel", shot="exit-en"),
        expect(Input=""),
        key("Escape"), answer(EXIT_CAPTION_EN, EXIT_TEXT_EN, "OK"),
        ended(0),
    ]),
}


class ZeitelAsAPersonUsesIt(unittest.TestCase):
    pass


def _make_case(case):
    environment, steps = case if isinstance(case, tuple) else (None, case)

    def run(self):
        workdir = tempfile.TemporaryDirectory(prefix="zeitel-e2e-")
        self.addCleanup(workdir.cleanup)
        program = Zeitel(workdir.name, environment)
        self.addCleanup(program.stop)
        for step in steps:
            step(program)
    return run


for _title, _steps in CASES.items():
    setattr(ZeitelAsAPersonUsesIt, "test_" + _title.replace(" ", "_").replace(",", ""),
            _make_case(_steps))


def main():
    parser = argparse.ArgumentParser()
    parser.add_argument("--program", required=True)
    parser.add_argument("--artifacts", required=True)
    parser.add_argument("--version", required=True)
    known, rest = parser.parse_known_args()
    OPTIONS.program = os.path.abspath(known.program)
    OPTIONS.artifacts = os.path.abspath(known.artifacts)
    OPTIONS.version = known.version
    if not os.access(OPTIONS.program, os.X_OK):
        print("zeitel_e2e: %s is not a program" % OPTIONS.program, file=sys.stderr)
        return 1
    result = unittest.main(argv=[sys.argv[0], "-v", *rest], exit=False).result
    return 0 if result.wasSuccessful() else 1


if __name__ == "__main__":
    sys.exit(main())
