#!/usr/bin/env python3
"""Writes a style sheet as the site serves it: without its comments, which
are for whoever reads the source, and without the blank lines they leave.

  css_without_comments.py SOURCE.css SITE/NAME.css

The style sheets here hold no "/*" inside a string or a URL.
"""
import re
import sys


def write_if_changed(target, kept):
    """Writes kept to target unless it holds that already (so that what
    depends on it is not made again)."""
    try:
        with open(target, encoding="utf-8") as f:
            if f.read() == kept:
                return 0
    except FileNotFoundError:
        pass
    with open(target, "w", encoding="utf-8", newline="\n") as f:
        f.write(kept)
    return 0


def main(source, target):
    with open(source, encoding="utf-8") as f:
        text = f.read()
    text = re.sub(r"/\*.*?\*/", "", text, flags=re.S)
    lines = [line.rstrip() for line in text.split("\n")]
    return write_if_changed(target, "\n".join(line for line in lines if line.strip()) + "\n")


if __name__ == "__main__":
    sys.exit(main(*sys.argv[1:]))
