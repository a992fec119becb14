"""Screenshots of a program's windows as PNG files, with xwd, libX11 and zlib.

xwd (Debian's x11-apps) dumps each window of the program on its own; the
dumps are laid over each other in their stacking order and written as one
RGB PNG. Dumping the root window instead is not to be trusted on Xvfb: its
root visual differs from the one Qt draws its windows in, and a dialog on
top of another window can come out black.

For programs whose windows share the root's visual (Wine's), grab_screen
reads what the screen shows straight from the root window through libX11.
"""

import ctypes
import ctypes.util
import re
import struct
import subprocess
import zlib

HEADER_FIELDS = 25  # CARD32 fields of the XWD header, big-endian
ALL_PLANES = 0xFFFFFFFF
Z_PIXMAP = 2


def _shift(mask):
    return (mask & -mask).bit_length() - 1


def _read_xwd(data):
    header = struct.unpack(">%dI" % HEADER_FIELDS, data[:4 * HEADER_FIELDS])
    (header_size, _version, pixmap_format, _depth, width, height, _xoffset,
     byte_order, _unit, _bit_order, _pad, bits_per_pixel, bytes_per_line,
     _visual, red_mask, green_mask, blue_mask, _bits_rgb, _entries, ncolors,
     _window_width, _window_height, window_x, window_y, _border) = header
    if pixmap_format != 2 or bits_per_pixel not in (24, 32):
        raise ValueError("xwd dump is not a 24-bit colour ZPixmap: %r" % (header,))
    size = bits_per_pixel // 8
    pixels = data[header_size + 12 * ncolors:]
    endian = "little" if byte_order == 0 else "big"
    rows = _rgb_rows(pixels, width, height, bytes_per_line, size, endian,
                     (red_mask, green_mask, blue_mask))
    # xwd gives the window's place on the screen, borders included.
    return window_x, window_y, width, height, rows


def _rgb_rows(pixels, width, height, bytes_per_line, size, endian, masks):
    """Rows of RGB bytes from a ZPixmap of size bytes a pixel."""
    if size == 4 and endian == "little" and tuple(masks) == (0xFF0000, 0xFF00, 0xFF):
        return _bgrx_rows(pixels, width, height, bytes_per_line)
    shifts = [(m, _shift(m)) for m in masks]
    rows = []
    for row in range(height):
        line = bytearray()
        span = pixels[row * bytes_per_line:row * bytes_per_line + size * width]
        for at in range(0, len(span), size):
            pixel = int.from_bytes(span[at:at + size], endian)
            line.extend((pixel & m) >> s for m, s in shifts)
        rows.append(bytes(line))
    return rows


def _bgrx_rows(pixels, width, height, bytes_per_line):
    """The common 32-bit little-endian layout, a row at a time (a whole
    screen pixel by pixel takes seconds)."""
    rows = []
    for row in range(height):
        span = pixels[row * bytes_per_line:row * bytes_per_line + 4 * width]
        line = bytearray(3 * width)
        line[0::3] = span[2::4]
        line[1::3] = span[1::4]
        line[2::3] = span[0::4]
        rows.append(bytes(line))
    return rows


def _png(width, height, rows):
    def chunk(kind, body):
        return (struct.pack(">I", len(body)) + kind + body +
                struct.pack(">I", zlib.crc32(kind + body) & 0xFFFFFFFF))
    raw = b"".join(b"\x00" + row for row in rows)
    return (b"\x89PNG\r\n\x1a\n" +
            chunk(b"IHDR", struct.pack(">IIBBBBB", width, height, 8, 2, 0, 0, 0)) +
            chunk(b"IDAT", zlib.compress(raw, 9)) + chunk(b"IEND", b""))


def _stacked_windows(env, pid):
    """The program's mapped windows of some size, bottom first."""
    ours = subprocess.run(["xdotool", "search", "--onlyvisible", "--pid", str(pid)], env=env,
                          stdout=subprocess.PIPE, text=True, check=False).stdout.split()
    ours = {int(w) for w in ours}
    tree = subprocess.run(["xwininfo", "-root", "-children"], env=env, stdout=subprocess.PIPE,
                          text=True, check=True).stdout
    top_first = []
    for match in re.finditer(r"^\s+(0x[0-9a-f]+) .*\s(\d+)x(\d+)[+-]", tree, re.M):
        window, width, height = int(match.group(1), 16), int(match.group(2)), int(match.group(3))
        if window in ours and width > 8 and height > 8:
            top_first.append(window)
    return list(reversed(top_first))


def grab(env, pid):
    """The program's windows as (x, y, width, height, rows), bottom first."""
    shots = []
    for window in _stacked_windows(env, pid):
        done = subprocess.run(["xwd", "-id", str(window), "-silent"], env=env,
                              stdout=subprocess.PIPE, stderr=subprocess.DEVNULL, check=False)
        if done.returncode == 0 and done.stdout:
            shots.append(_read_xwd(done.stdout))
    return shots


def save(path, shots):
    """Lays the windows of grab() over each other and writes them to path."""
    left = min(s[0] for s in shots)
    top = min(s[1] for s in shots)
    width = max(s[0] + s[2] for s in shots) - left
    height = max(s[1] + s[3] for s in shots) - top
    canvas = [bytearray(3 * width) for _ in range(height)]
    for x, y, w, _h, rows in shots:
        for row, line in enumerate(rows):
            at = 3 * (x - left)
            canvas[y - top + row][at:at + 3 * w] = line
    with open(path, "wb") as out:
        out.write(_png(width, height, [bytes(line) for line in canvas]))


class _XImage(ctypes.Structure):
    """The leading fields of Xlib's XImage, as far as they are read here."""
    _fields_ = [("width", ctypes.c_int), ("height", ctypes.c_int), ("xoffset", ctypes.c_int),
                ("format", ctypes.c_int), ("data", ctypes.POINTER(ctypes.c_char)),
                ("byte_order", ctypes.c_int), ("bitmap_unit", ctypes.c_int),
                ("bitmap_bit_order", ctypes.c_int), ("bitmap_pad", ctypes.c_int),
                ("depth", ctypes.c_int), ("bytes_per_line", ctypes.c_int),
                ("bits_per_pixel", ctypes.c_int), ("red_mask", ctypes.c_ulong),
                ("green_mask", ctypes.c_ulong), ("blue_mask", ctypes.c_ulong)]


def _xlib():
    xlib = ctypes.CDLL(ctypes.util.find_library("X11") or "libX11.so.6")
    xlib.XOpenDisplay.restype = ctypes.c_void_p
    xlib.XOpenDisplay.argtypes = [ctypes.c_char_p]
    xlib.XCloseDisplay.argtypes = [ctypes.c_void_p]
    xlib.XDefaultRootWindow.restype = ctypes.c_ulong
    xlib.XDefaultRootWindow.argtypes = [ctypes.c_void_p]
    xlib.XDisplayWidth.argtypes = xlib.XDisplayHeight.argtypes = [ctypes.c_void_p, ctypes.c_int]
    xlib.XGetImage.restype = ctypes.POINTER(_XImage)
    xlib.XGetImage.argtypes = [ctypes.c_void_p, ctypes.c_ulong, ctypes.c_int, ctypes.c_int,
                               ctypes.c_uint, ctypes.c_uint, ctypes.c_ulong, ctypes.c_int]
    xlib.XDestroyImage.argtypes = [ctypes.POINTER(_XImage)]
    return xlib


def grab_screen(env, box=None):
    """(width, height, rows) of the whole screen of env's display, or of its
    (x, y, width, height) box: what the screen shows, read from the root
    window with one GetImage.

    Not xwd -root: where windows have colormaps of their own (Wine's do),
    xwd reads the screen window by window, and a window lying wholly inside
    a lower one of the same colormap is read from that lower window, where
    the server gives black for what covers it: a message box over its owner
    came out as a black rectangle."""
    xlib = _xlib()
    display = xlib.XOpenDisplay(env.get("DISPLAY", "").encode())
    if not display:
        raise RuntimeError("cannot open the X display %r" % env.get("DISPLAY"))
    try:
        width, height = xlib.XDisplayWidth(display, 0), xlib.XDisplayHeight(display, 0)
        left, top, w, h = box if box else (0, 0, width, height)
        left, top = max(0, left), max(0, top)
        w, h = min(w, width - left), min(h, height - top)
        image = xlib.XGetImage(display, xlib.XDefaultRootWindow(display), left, top, w, h,
                               ALL_PLANES, Z_PIXMAP)
        if not image:
            raise RuntimeError("GetImage of the screen failed")
        try:
            got = image.contents
            if got.bits_per_pixel not in (24, 32):
                raise ValueError("the screen is not 24-bit colour: %d bits a pixel"
                                 % got.bits_per_pixel)
            pixels = ctypes.string_at(got.data, got.bytes_per_line * got.height)
            masks = (got.red_mask, got.green_mask, got.blue_mask)
            rows = _rgb_rows(pixels, w, h, got.bytes_per_line, got.bits_per_pixel // 8,
                             "little" if got.byte_order == 0 else "big", masks)
        finally:
            xlib.XDestroyImage(image)
    finally:
        xlib.XCloseDisplay(display)
    return w, h, rows


def save_screen(path, grabbed):
    """Writes what grab_screen gave as a PNG file."""
    width, height, rows = grabbed
    with open(path, "wb") as out:
        out.write(_png(width, height, rows))
