#!/usr/bin/env python3
"""Writes XPM images (the C-source form the program embeds) as one Windows icon.

    xpm_to_ico.py OUTPUT.ico INPUT.xpm...

Each image becomes a 16-colour (4-bit) picture of the icon, at the size it is
drawn, so that Windows shows the 16-pixel drawing where it wants a small icon
instead of shrinking the 32-pixel one. Transparent pixels ("None") go into the
icon's mask. The colours must be among the 16 of the standard palette.
"""

import struct
import sys

from xpm_to_png import read_xpm

# The standard 16-colour palette, in the order Windows uses it.
PALETTE = [
    (0x00, 0x00, 0x00), (0x80, 0x00, 0x00), (0x00, 0x80, 0x00), (0x80, 0x80, 0x00),
    (0x00, 0x00, 0x80), (0x80, 0x00, 0x80), (0x00, 0x80, 0x80), (0xC0, 0xC0, 0xC0),
    (0x80, 0x80, 0x80), (0xFF, 0x00, 0x00), (0x00, 0xFF, 0x00), (0xFF, 0xFF, 0x00),
    (0x00, 0x00, 0xFF), (0xFF, 0x00, 0xFF), (0x00, 0xFF, 0xFF), (0xFF, 0xFF, 0xFF),
]


def padded(row):
    return row + b"\x00" * (-len(row) % 4)


def pixels(width, rows):
    """Palette indices and transparency of each row, top row first."""
    for row in rows:
        indices, clear = [], []
        for x in range(width):
            r, g, b, a = row[4 * x:4 * x + 4]
            clear.append(a == 0)
            if a == 0:
                indices.append(0)
            elif (r, g, b) in PALETTE:
                indices.append(PALETTE.index((r, g, b)))
            else:
                raise ValueError("colour #%02X%02X%02X is not in the 16-colour palette" % (r, g, b))
        yield indices, clear


def picture(width, height, rows):
    """The icon image: header, palette, colour bits and mask, bottom row first."""
    colour, mask = [], []
    for indices, clear in pixels(width, rows):
        nibbles = bytes((indices[x] << 4) | (indices[x + 1] if x + 1 < width else 0)
                        for x in range(0, width, 2))
        bits = bytearray((width + 7) // 8)
        for x, transparent in enumerate(clear):
            if transparent:
                bits[x // 8] |= 0x80 >> (x % 8)
        colour.append(padded(nibbles))
        mask.append(padded(bytes(bits)))
    body = b"".join(reversed(colour)) + b"".join(reversed(mask))
    # The height counts colour bits and mask together.
    header = struct.pack("<IiiHHIIiiII", 40, width, 2 * height, 1, 4, 0, len(body), 0, 0, 16, 0)
    palette = b"".join(struct.pack("<BBBB", b, g, r, 0) for r, g, b in PALETTE)
    return header + palette + body


def icon(images):
    directory = struct.pack("<HHH", 0, 1, len(images))
    offset = len(directory) + 16 * len(images)
    entries, data = b"", b""
    for width, height, rows in images:
        image = picture(width, height, rows)
        entries += struct.pack("<BBBBHHII", width % 256, height % 256, 16, 0, 1, 4,
                               len(image), offset + len(data))
        data += image
    return directory + entries + data


def main(argv):
    if len(argv) < 3:
        print(__doc__, file=sys.stderr)
        return 2
    images = []
    for path in argv[2:]:
        with open(path, encoding="ascii") as source:
            images.append(read_xpm(source.read()))
    with open(argv[1], "wb") as out:
        out.write(icon(images))
    return 0


if __name__ == "__main__":
    sys.exit(main(sys.argv))
