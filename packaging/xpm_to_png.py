#!/usr/bin/env python3
"""Writes an XPM image (the C-source form the program embeds) as a PNG.

    xpm_to_png.py INPUT.xpm OUTPUT.png

The desktop's icon themes want PNG; the program's own 16 and 32 pixel
images are drawn pixel by pixel as XPM, and these are installed as they are
drawn, not rescaled from the vector icon.
"""

import re
import struct
import sys
import zlib


def read_xpm(text):
    strings = re.findall(r'"((?:[^"\\]|\\.)*)"', text)
    width, height, ncolors, cpp = (int(v) for v in strings[0].split()[:4])
    palette = {}
    for line in strings[1:1 + ncolors]:
        key, fields = line[:cpp], line[cpp:].split()
        colour = fields[fields.index("c") + 1] if "c" in fields else fields[-1]
        if colour.lower() == "none":
            palette[key] = (0, 0, 0, 0)
        elif re.fullmatch(r"#[0-9a-fA-F]{6}", colour):
            palette[key] = tuple(int(colour[i:i + 2], 16) for i in (1, 3, 5)) + (255,)
        else:
            raise ValueError("colour %r: only #RRGGBB and None are supported" % colour)
    rows = []
    for line in strings[1 + ncolors:1 + ncolors + height]:
        if len(line) != width * cpp:
            raise ValueError("row of %d characters, not %d" % (len(line), width * cpp))
        rows.append(b"".join(bytes(palette[line[i:i + cpp]]) for i in range(0, len(line), cpp)))
    if len(rows) != height:
        raise ValueError("%d rows, not %d" % (len(rows), height))
    return width, height, rows


def png(width, height, rows):
    def chunk(kind, body):
        return (struct.pack(">I", len(body)) + kind + body +
                struct.pack(">I", zlib.crc32(kind + body) & 0xFFFFFFFF))
    raw = b"".join(b"\x00" + row for row in rows)
    return (b"\x89PNG\r\n\x1a\n" +
            chunk(b"IHDR", struct.pack(">IIBBBBB", width, height, 8, 6, 0, 0, 0)) +
            chunk(b"IDAT", zlib.compress(raw, 9)) + chunk(b"IEND", b""))


def main(argv):
    if len(argv) != 3:
        print(__doc__, file=sys.stderr)
        return 2
    with open(argv[1], encoding="ascii") as source:
        image = read_xpm(source.read())
    with open(argv[2], "wb") as out:
        out.write(png(*image))
    return 0


if __name__ == "__main__":
    sys.exit(main(sys.argv))
