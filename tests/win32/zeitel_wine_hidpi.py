#!/usr/bin/env python3
"""zeitel.exe on a screen of twice the usual density, under Wine.

    zeitel_wine_hidpi.py --program zeitel.exe --inspector win32_inspector.exe
                         --template-prefix DIR --session wine_session.py
                         --artifacts DIR --version X.Y.Z.W

Windows scales a dialog with its font: at 192 dpi every dialog unit is
twice as many pixels as at 96, and a program that measures anything in
pixels of its own (a face chosen by pixel height, an icon, a control placed
afterwards) shows it at half size or out of place. In a copy of the build's
prefix (the setting is the prefix's, and the other tests want 96 dpi), the
main window is read at 96 dpi, then at 192: every control must be twice as
large and twice as far from the window's corner (within what the face's
metrics allow), its text the same, and the
window must still work. Screenshots: DIR/win-hidpi.png and
DIR/win-hidpi-about.png, in Japanese.

The part that runs inside a session (--inside DPI) starts the program at
that density and prints what the inspector read as one JSON line.
"""

import argparse
import json
import os
import subprocess
import sys
import tempfile

import zeitel_wine_e2e as e2e

LOW, HIGH = 96, 192
# Dialog units are pixels through the face's average character width and
# height, which a face at twice the size does not have exactly twice of
# (hinting rounds them): here the width comes out 1.9 times, the height 2.
# Each coordinate is rounded on its own, too.
SLACK_SHARE = 0.1
SLACK_PX = 2


def set_density(dpi):
    subprocess.run([os.environ["WINE"], "reg", "add", r"HKCU\Control Panel\Desktop", "/v",
                    "LogPixels", "/t", "REG_DWORD", "/d", str(dpi), "/f"],
                   stdout=subprocess.DEVNULL, stderr=subprocess.STDOUT, check=True)


def read_window(program):
    """The main window's controls by id: text and rectangle relative to the
    first control's corner (the frame Wine draws does not scale)."""
    controls = program.inspector.dialog(program.main)["controls"]
    left = min(c["rect"][0] for c in controls)
    top = min(c["rect"][1] for c in controls)
    return {str(c["id"]) + ":" + c["class"] + ":" + str(i): {
        "text": c["text"],
        "rect": [c["rect"][0] - left, c["rect"][1] - top, c["rect"][2] - left,
                 c["rect"][3] - top]} for i, c in enumerate(controls)}


def inside(dpi, options):
    e2e.OPTIONS.program = options.program
    e2e.OPTIONS.inspector = options.inspector
    e2e.OPTIONS.artifacts = options.artifacts
    e2e.OPTIONS.version = options.version
    set_density(dpi)
    with tempfile.TemporaryDirectory(prefix="zeitel-wine-hidpi-") as work:
        e2e.OPTIONS.locales = os.path.join(work, "locales")
        os.mkdir(e2e.OPTIONS.locales)
        e2e.compile_japanese_locale(e2e.OPTIONS.locales)
        program = e2e.Zeitel(work)
        try:
            seen = read_window(program)
            if dpi == HIGH:
                use_at_high_density(program)
        finally:
            program.stop()
    print(json.dumps(seen, ensure_ascii=False))


def use_at_high_density(program):
    program.type_text("90")
    program.keys("Return")
    program.expect(Input="90", Result="0d  0h  1m  30s")
    program.shot("hidpi")
    program.keys(*e2e.ABOUT_ITEM)
    e2e.about_box(e2e.ABOUT_CAPTION, e2e.IDOK, shot="hidpi-about")(program)


def scaled_wrongly(low, high):
    """What at HIGH dpi is not LOW's window twice over."""
    wrong = []
    if sorted(low) != sorted(high):
        return ["the controls differ: %s against %s" % (sorted(low), sorted(high))]
    for key, small in low.items():
        large = high[key]
        if large["text"] != small["text"]:
            wrong.append("%s says %r, not %r" % (key, large["text"], small["text"]))
        if any(abs(b - 2 * a) > SLACK_SHARE * 2 * a + SLACK_PX
               for a, b in zip(small["rect"], large["rect"])):
            wrong.append("%s is at %s, not twice %s" % (key, large["rect"], small["rect"]))
    return wrong


def read_at(dpi, options, prefix):
    command = [sys.executable, options.session, "--prefix", prefix, "--display", "--host",
               sys.executable, os.path.abspath(__file__), "--inside", str(dpi),
               "--program", options.program, "--inspector", options.inspector,
               "--artifacts", options.artifacts, "--version", options.version]
    env = {k: v for k, v in os.environ.items()
           if k not in ("ZEITEL_WINE_SESSION", "ZEITEL_WINE_DISPLAY")}
    done = subprocess.run(command, env=env, stdin=subprocess.DEVNULL, stdout=subprocess.PIPE,
                          stderr=subprocess.PIPE, text=True, timeout=300)
    if done.returncode != 0:
        raise AssertionError("at %d dpi: status %d\n%s%s" % (dpi, done.returncode, done.stdout,
                                                             done.stderr))
    return json.loads(done.stdout.strip().splitlines()[-1])


def main():
    parser = argparse.ArgumentParser()
    for name in ("program", "inspector", "artifacts", "version"):
        parser.add_argument("--" + name, required=True)
    parser.add_argument("--template-prefix")
    parser.add_argument("--session")
    parser.add_argument("--inside", type=int)
    options = parser.parse_args()
    for name in ("program", "inspector", "artifacts"):
        setattr(options, name, os.path.abspath(getattr(options, name)))
    if options.inside:
        inside(options.inside, options)
        return 0
    with tempfile.TemporaryDirectory(prefix="zeitel-wine-hidpi-prefix-") as work:
        prefix = os.path.join(work, "prefix")
        subprocess.run(["cp", "-a", "--reflink=auto", options.template_prefix, prefix],
                       check=True)
        low = read_at(LOW, options, prefix)
        high = read_at(HIGH, options, prefix)
    wrong = scaled_wrongly(low, high)
    for line in wrong:
        print("FAIL: " + line, file=sys.stderr)
    print("%d controls at %d and at %d dpi" % (len(low), LOW, HIGH))
    return 1 if wrong else 0


if __name__ == "__main__":
    sys.exit(main())
