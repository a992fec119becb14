#!/usr/bin/env python3
"""Writes a page's script as the site serves it: without its whole-line
comments, which are for whoever reads the source, and without blank lines.
A line of the form //# ... stays: it speaks to the browser (the compile
hint at the top of a script).

  js_without_comments.py SOURCE.js SITE/NAME.js

Only lines that hold nothing but a // comment go; the scripts here start no
line of a string or a regular expression with "//".
"""
import re
import sys

from css_without_comments import write_if_changed


def main(source, target):
    with open(source, encoding="utf-8") as f:
        lines = f.read().split("\n")
    return write_if_changed(target, "\n".join(line.rstrip() for line in lines
                                              if line.strip() and not re.match(r"\s*//(?!#)", line)) + "\n")


if __name__ == "__main__":
    sys.exit(main(*sys.argv[1:]))
