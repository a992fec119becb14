#!/usr/bin/env python3
"""Cuts the site's Japanese face down to the characters Zeitel shows.

    japanese_subset.py --font NotoSansCJK-Regular.ttc --face "Noto Sans CJK JP"
        --texts shown-texts.txt --page index.html --script zeitel.js
        --licence /usr/share/doc/fonts-noto-cjk/copyright
        --woff2 site/fonts/F.woff2 --css site/zeitel-fonts.css --ofl site/fonts/OFL.txt

The characters are every character beyond ASCII in the program's texts (the
list zeitel-shown-texts writes from its resources), in the visible text of
the pages and in the scripts as built (the backend's own marks). ASCII is
left to the device's own Latin face, which every device has: the window's
dialog units are measured on Latin letters, so they never wait for this
font, and the window draws its digits in the fixed-pitch face its template
asks for.

It writes the subset as WOFF2 (horizontal forms only: no vertical metrics
or alternates, no hinting), a style sheet with its @font-face, whose line
metrics are the face's em box, so that a Japanese character in a line of
Latin text leaves the line's height as it is, and the font's licence. The face is named "Zeitel Japanese" in the style sheet; its
sources are the Japanese faces devices carry, by their full and PostScript
names, before the subset, so that a device with one of them never
downloads it, and its unicode-range is exactly the subset's characters.
Fails when the font lacks one of them.
"""

import argparse
import html.parser
import io
import sys

from fontTools import subset
from fontTools.ttLib import TTCollection, TTFont

FAMILY = "Zeitel Japanese"

# Japanese faces of the platforms, as local() finds them: by full name or
# PostScript name (Linux and Android, macOS and iOS, Windows).
DEVICE_FACES = [
    "Noto Sans CJK JP", "Noto Sans CJK JP Regular", "NotoSansCJKjp-Regular",
    "Noto Sans JP Regular", "NotoSansJP-Regular",
    "Source Han Sans JP Regular", "SourceHanSansJP-Regular",
    "Hiragino Sans W3", "HiraginoSans-W3",
    "Hiragino Kaku Gothic ProN W3", "HiraKakuProN-W3",
    "Yu Gothic UI Regular", "YuGothicUI-Regular",
    "Yu Gothic Regular", "YuGothic-Regular", "YuGothic-Medium",
    "Meiryo", "Meiryo UI", "MeiryoUI",
    "MS PGothic", "MS-PGothic", "MS Gothic", "MS-Gothic",
    "IPAPGothic", "IPAGothic", "IPAexGothic",
    "VL PGothic", "VL Gothic", "TakaoPGothic", "TakaoGothic",
    "Droid Sans Japanese", "DroidSansJapanese",
]

# The features a browser applies to horizontal text by default, without
# 'locl', whose other-language forms a Japanese page never asks for.
FEATURES = ["ccmp", "kern", "mark", "mkmk", "liga", "calt", "clig", "rlig"]


class VisibleText(html.parser.HTMLParser):
    """The text a page shows: its text outside scripts and styles."""

    def __init__(self):
        super().__init__()
        self.text = []
        self.hidden = 0

    def handle_starttag(self, tag, attrs):
        if tag in ("script", "style"):
            self.hidden += 1

    def handle_endtag(self, tag):
        if tag in ("script", "style") and self.hidden > 0:
            self.hidden -= 1

    def handle_data(self, data):
        if self.hidden == 0:
            self.text.append(data)


def read(path):
    with open(path, encoding="utf-8") as f:
        return f.read()


def characters(args):
    texts = [read(p) for p in args.texts + args.script]
    for page in args.page:
        parser = VisibleText()
        parser.feed(read(page))
        texts.extend(parser.text)
    return sorted({ord(c) for text in texts for c in text if ord(c) > 0x7F})


def open_face(path, name):
    """The face of that full name in a font file or collection."""
    numbers = [-1]
    if path.lower().endswith((".ttc", ".otc")):
        numbers = range(len(TTCollection(path, lazy=True).fonts))
    for number in numbers:
        font = TTFont(path, fontNumber=number, recalcTimestamp=False)
        if font["name"].getDebugName(4) == name:
            return font
    raise SystemExit(f"japanese_subset: no face named {name!r} in {path}")


def cut(font, codes):
    options = subset.Options()
    options.flavor = "woff2"
    options.layout_features = FEATURES
    options.hinting = False
    options.desubroutinize = True
    options.drop_tables += ["VORG", "vhea", "vmtx", "BASE"]
    options.name_IDs = ["*"]
    subsetter = subset.Subsetter(options)
    subsetter.populate(unicodes=codes)
    subsetter.subset(font)
    font.flavor = "woff2"
    data = io.BytesIO()
    font.save(data)
    return data.getvalue()


def unicode_range(codes):
    """U+XX and U+XX-YY for runs of consecutive code points."""
    runs = []
    for code in codes:
        if runs and runs[-1][1] == code - 1:
            runs[-1][1] = code
        else:
            runs.append([code, code])
    return ", ".join(f"U+{a:X}" if a == b else f"U+{a:X}-{b:X}" for a, b in runs)


def em_box(font):
    """The face's ideographic em box above and below the baseline, in % of
    the em: the face's line metrics are taller, and would push the lines
    of a control whose own face is a Latin one out of its box."""
    em = font["head"].unitsPerEm
    os2 = font["OS/2"]
    return round(100 * os2.sTypoAscender / em), round(-100 * os2.sTypoDescender / em)


def style_sheet(codes, url, box):
    sources = ", ".join(f'local("{name}")' for name in DEVICE_FACES)
    return (
        "/* Zeitel's Japanese texts on a device without a Japanese face: the\n"
        "   device's own faces first, else a subset of Noto Sans CJK JP that holds\n"
        "   exactly the characters the program shows (fonts/OFL.txt). Written by\n"
        "   packaging/web/japanese_subset.py. */\n"
        "@font-face {\n"
        f'  font-family: "{FAMILY}";\n'
        f'  src: {sources},\n'
        f'    url("{url}") format("woff2");\n'
        "  font-display: block;\n"
        f"  ascent-override: {box[0]}%;\n"
        f"  descent-override: {box[1]}%;\n"
        "  line-gap-override: 0%;\n"
        f"  unicode-range: {unicode_range(codes)};\n"
        "}\n"
    )


def ofl_text(copyright_path):
    """The SIL OFL 1.1 as Debian's copyright file gives it, unindented."""
    for paragraph in read(copyright_path).split("\n\n"):
        lines = paragraph.splitlines()
        if lines and lines[0].strip() == "License: SIL-1.1" and len(lines) > 1:
            body = [line[1:] for line in lines[1:]]
            return "\n".join("" if line == "." else line for line in body).strip("\n") + "\n"
    raise SystemExit(f"japanese_subset: no SIL-1.1 licence text in {copyright_path}")


def licence(font, woff2_name, copyright_path):
    names = font["name"]
    return (
        f"{woff2_name} holds the characters Zeitel shows, cut from\n"
        f"{names.getDebugName(4)} ({names.getDebugName(5).split(';')[0]}), as Debian's\n"
        "fonts-noto-cjk ships it: a Modified Version of that Font Software under\n"
        "the licence below.\n\n"
        f"{names.getDebugName(0)}\n\n"
        f"{names.getDebugName(13)}\n\n"
        f"{ofl_text(copyright_path)}"
    )


def write(path, data):
    mode = "wb" if isinstance(data, bytes) else "w"
    with open(path, mode, **({} if mode == "wb" else {"encoding": "utf-8"})) as f:
        f.write(data)


def main():
    parser = argparse.ArgumentParser(description=__doc__.splitlines()[0])
    parser.add_argument("--font", required=True)
    parser.add_argument("--face", required=True)
    parser.add_argument("--texts", action="append", default=[])
    parser.add_argument("--page", action="append", default=[])
    parser.add_argument("--script", action="append", default=[])
    parser.add_argument("--licence", required=True)
    parser.add_argument("--woff2", required=True)
    parser.add_argument("--css", required=True)
    parser.add_argument("--url", required=True, help="the subset's address from the style sheet")
    parser.add_argument("--ofl", required=True)
    args = parser.parse_args()

    codes = characters(args)
    font = open_face(args.font, args.face)
    cmap = font.getBestCmap()
    missing = [c for c in codes if c not in cmap]
    if missing:
        shown = " ".join(f"U+{c:04X} {chr(c)}" for c in missing)
        sys.exit(f"japanese_subset: {args.face} has no glyph for {shown}")
    notice = licence(font, args.url.rsplit("/", 1)[-1], args.licence)
    box = em_box(font)
    data = cut(font, codes)
    kept = set(TTFont(io.BytesIO(data)).getBestCmap())
    if kept != set(codes):
        sys.exit(f"japanese_subset: the subset holds {len(kept)} characters, not the {len(codes)} asked for")
    write(args.woff2, data)
    write(args.css, style_sheet(codes, args.url, box))
    write(args.ofl, notice)


if __name__ == "__main__":
    main()
