#!/usr/bin/env python3
"""A message box with Japanese text under Wine, seen as a user sees it.

Runs inside wine_session.py --display --host:

    japanese_message_box_test.py PROGRAM.exe ARTIFACTS

PROGRAM (JapaneseMessageBox.cpp) first checks that every UI font draws
Japanese glyphs, then shows its box; this script waits for the box, saves
ARTIFACTS/win-japanese-message-box.png, answers OK with the Return key and
expects the program to end with IDOK.
"""

import os
import subprocess
import sys
import tempfile

import wine_desktop

CAPTION = "Zeitel - 終了の確認"
IDOK = 1


def main(program, artifacts):
    # A file, not a pipe: Wine's own processes inherit the program's
    # handles and would hold a pipe open until the session ends.
    output = tempfile.TemporaryFile(mode="w+")
    proc = subprocess.Popen([os.environ["WINE"], program], stdout=output, stderr=output)
    try:
        box = wine_desktop.wait_for_window(CAPTION, proc)
        wine_desktop.activate(box)
        path = wine_desktop.save_screenshot(artifacts, "win-japanese-message-box",
                                            wine_desktop.window_box(box, margin=8))
        print("screenshot: %s" % path)
        wine_desktop.keys("Return")
        status = proc.wait(timeout=15)
    except (wine_desktop.DesktopError, subprocess.TimeoutExpired) as error:
        proc.kill()
        output.seek(0)
        print("FAIL: %s\n%s" % (error, output.read()), file=sys.stderr)
        return 1
    output.seek(0)
    print(output.read(), end="")
    if status != IDOK:
        print("FAIL: the program ended with %d, wanted %d (OK answered; 3 is a font "
              "without Japanese glyphs)" % (status, IDOK), file=sys.stderr)
        return 1
    return 0


if __name__ == "__main__":
    if len(sys.argv) != 3:
        print(__doc__, file=sys.stderr)
        sys.exit(2)
    sys.exit(main(sys.argv[1], sys.argv[2]))
