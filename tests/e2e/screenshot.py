"""Screenshots of the X screen as PNG files, with nothing but xwd and zlib.

xwd (Debian's x11-apps) dumps the root window; the dump is cut to the part
that shows the program and written as an RGB PNG.
"""

import struct
import subprocess
import zlib

HEADER_FIELDS = 25  # CARD32 fields of the XWD header, big-endian


def _shift(mask):
    return (mask & -mask).bit_length() - 1


def _read_xwd(data):
    header = struct.unpack(">%dI" % HEADER_FIELDS, data[:4 * HEADER_FIELDS])
    (header_size, _version, pixmap_format, _depth, width, height, _xoffset,
     byte_order, _unit, _bit_order, _pad, bits_per_pixel, bytes_per_line,
     _visual, red_mask, green_mask, blue_mask, _bits_rgb, _entries, ncolors) = header[:20]
    # Xvfb keeps depth 24 in three or four bytes a pixel; lines may be padded.
    pixel_bytes = bits_per_pixel // 8
    if pixmap_format != 2 or bits_per_pixel not in (24, 32):
        raise ValueError("xwd dump is not a 24-bit colour ZPixmap: %r" % (header,))
    start = header_size + 12 * ncolors
    return {
        "width": width, "height": height, "stride": bytes_per_line, "bytes": pixel_bytes,
        "pixels": memoryview(data)[start:start + bytes_per_line * height],
        "order": "<" if byte_order == 0 else ">",
        "masks": [(m, _shift(m)) for m in (red_mask, green_mask, blue_mask)],
    }


def _png(width, height, rows):
    def chunk(kind, body):
        return (struct.pack(">I", len(body)) + kind + body +
                struct.pack(">I", zlib.crc32(kind + body) & 0xFFFFFFFF))
    raw = b"".join(b"\x00" + row for row in rows)
    return (b"\x89PNG\r\n\x1a\n" +
            chunk(b"IHDR", struct.pack(">IIBBBBB", width, height, 8, 2, 0, 0, 0)) +
            chunk(b"IDAT", zlib.compress(raw, 9)) + chunk(b"IEND", b""))


def grab(display_env):
    """The whole screen as an xwd dump."""
    return subprocess.run(["xwd", "-root", "-silent"], env=display_env,
                          stdout=subprocess.PIPE, check=True).stdout


def save(path, dump, box=None):
    """Writes the dumped screen, or the box (x, y, width, height) of it, to path."""
    image = _read_xwd(dump)
    x, y, w, h = box or (0, 0, image["width"], image["height"])
    x, y = max(0, x), max(0, y)
    w, h = min(w, image["width"] - x), min(h, image["height"] - y)
    size = image["bytes"]
    big = image["order"] == ">"
    rows = []
    for row in range(y, y + h):
        line = bytearray()
        offset = row * image["stride"] + size * x
        span = image["pixels"][offset:offset + size * w]
        for at in range(0, len(span), size):
            pixel = int.from_bytes(span[at:at + size], "big" if big else "little")
            line.extend((pixel & m) >> s for m, s in image["masks"])
        rows.append(bytes(line))
    with open(path, "wb") as out:
        out.write(_png(w, h, rows))
