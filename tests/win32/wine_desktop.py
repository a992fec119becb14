"""The X side of a Wine session's display, for tests that run under
wine_session.py --display --host: Wine's windows found by their titles,
real key and pointer events through xdotool, and screenshots.

Wine draws its windows' frames itself (Xvfb has no window manager), so a
window's X geometry is its whole Windows rectangle.
"""

import os
import subprocess
import sys
import time

sys.path.insert(0, os.path.join(os.path.dirname(os.path.abspath(__file__)), "..", "e2e"))
import screenshot  # noqa: E402


class DesktopError(Exception):
    pass


def xdotool(*args, check=True):
    done = subprocess.run(["xdotool", *args], stdout=subprocess.PIPE, stderr=subprocess.PIPE,
                          text=True, check=False)
    if check and done.returncode != 0:
        raise DesktopError("xdotool %s failed: %s" % (" ".join(args), done.stderr.strip()))
    return done.stdout


def windows_titled(title):
    """The mapped X windows whose title is exactly title."""
    pattern = "^" + "".join("\\" + c if c in r".^$*+?()[]{}|\\" else c for c in title) + "$"
    found = xdotool("search", "--onlyvisible", "--name", pattern, check=False)
    return [int(w) for w in found.split()]


def wait_for_window(title, program=None, timeout=30.0):
    """The first window titled title; fails early when program (a Popen)
    ends before it appears."""
    deadline = time.monotonic() + timeout
    while time.monotonic() < deadline:
        found = windows_titled(title)
        if found:
            return found[0]
        if program is not None and program.poll() is not None:
            raise DesktopError("the program ended (status %d) before a window %r appeared"
                               % (program.returncode, title))
        time.sleep(0.1)
    raise DesktopError("no window %r within %.0f s" % (title, timeout))


def wait_until_gone(title, timeout=10.0):
    deadline = time.monotonic() + timeout
    while windows_titled(title):
        if time.monotonic() > deadline:
            raise DesktopError("the window %r is still there after %.0f s" % (title, timeout))
        time.sleep(0.1)


def geometry(window):
    """(x, y, width, height) of the window on the screen."""
    values = {}
    for line in xdotool("getwindowgeometry", "--shell", str(window)).splitlines():
        key, _, value = line.partition("=")
        values[key] = int(value)
    return values["X"], values["Y"], values["WIDTH"], values["HEIGHT"]


def activate(window):
    """Gives the window the keyboard focus, as a click on it would."""
    xdotool("windowfocus", "--sync", str(window))


def focused_window():
    """The X window that has the keyboard focus."""
    return int(xdotool("getwindowfocus").strip())


def grab(box):
    """(width, height, rows of RGB bytes) of the (x, y, width, height) box
    of the screen, as it shows now."""
    return screenshot.grab_screen(dict(os.environ), box)


def keys(*names, delay_ms=30):
    """Real key events (xdotool key names: Return, Escape, F1, alt+space)
    to whichever window has the focus."""
    xdotool("key", "--delay", str(delay_ms), *names)


def type_text(text, delay_ms=30):
    xdotool("type", "--delay", str(delay_ms), text)


def pointer():
    """(x, y) of the pointer on the screen."""
    values = dict(line.partition("=")[::2]
                  for line in xdotool("getmouselocation", "--shell").splitlines())
    return int(values["X"]), int(values["Y"])


def move_pointer(x, y):
    """The pointer to (x, y) on the screen. A move --sync waits for the
    pointer to move, which it never does when it is there already (a
    second click on the same button)."""
    if pointer() != (x, y):
        xdotool("mousemove", "--sync", str(x), str(y))


def click(x, y, button=1):
    """The pointer moved to (x, y) on the screen and clicked there."""
    move_pointer(x, y)
    xdotool("click", str(button))


def save_screenshot(directory, name, box=None, settle=5.0):
    """directory/name.png: the (x, y, width, height) box of the screen, or
    all of it, once what it shows has stopped changing (two equal grabs).
    Returns the path."""
    os.makedirs(directory, exist_ok=True)
    path = os.path.join(directory, name + ".png")
    env = dict(os.environ)
    last = screenshot.grab_screen(env, box)
    deadline = time.monotonic() + settle
    while time.monotonic() < deadline:
        time.sleep(0.2)
        now = screenshot.grab_screen(env, box)
        if now == last:
            break
        last = now
    screenshot.save_screen(path, last)
    return path


def window_box(window, margin=0):
    """The window's (x, y, width, height) with margin pixels round it."""
    x, y, width, height = geometry(window)
    return x - margin, y - margin, width + 2 * margin, height + 2 * margin
