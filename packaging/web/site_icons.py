#!/usr/bin/env python3
"""Draws the installed app's icons from the program's own vector icon.

    site_icons.py --svg zeitel.svg --background '#d6dbe2' --rsvg rsvg-convert OUTPUT_DIR

writes zeitel-192.png and zeitel-512.png (the icon as it is, on a clear
ground) and zeitel-maskable-512.png: the icon on a ground of the given
colour that fills the square, small enough that the whole of its picture
lies in the middle circle of 80% of the width, which is all a launcher's
mask (circle, squircle, rounded square) is sure to leave.
"""

import argparse
import math
import os
import subprocess
import sys
import tempfile
import xml.etree.ElementTree as ET

SVG = "http://www.w3.org/2000/svg"
SIZES = (192, 512)
MASKABLE = 512
# The safe zone is a circle of 40% of the width about the centre; the
# picture's square, corners included, goes inside it.
SAFE_SCALE = 0.8 / math.sqrt(2)


def render(rsvg, svg_path, png_path, size):
    subprocess.run([rsvg, "--width", str(size), "--height", str(size), "--format", "png",
                    "--output", png_path, svg_path], check=True)


def maskable_svg(source, background, size):
    """The source picture centred on a full square of the background."""
    ET.register_namespace("", SVG)
    original = ET.parse(source).getroot()
    view_box = original.get("viewBox")
    if not view_box:
        sys.exit(f"site_icons: {source} has no viewBox")
    inner = size * SAFE_SCALE
    offset = (size - inner) / 2
    root = ET.Element(f"{{{SVG}}}svg", {"width": str(size), "height": str(size),
                                         "viewBox": f"0 0 {size} {size}"})
    ET.SubElement(root, f"{{{SVG}}}rect", {"width": str(size), "height": str(size),
                                            "fill": background})
    picture = ET.SubElement(root, f"{{{SVG}}}svg", {
        "x": f"{offset:.3f}", "y": f"{offset:.3f}", "width": f"{inner:.3f}",
        "height": f"{inner:.3f}", "viewBox": view_box})
    picture.extend(list(original))
    return ET.tostring(root, encoding="unicode")


def main():
    parser = argparse.ArgumentParser(description=__doc__.splitlines()[0])
    parser.add_argument("--svg", required=True)
    parser.add_argument("--background", required=True)
    parser.add_argument("--rsvg", default="rsvg-convert")
    parser.add_argument("output")
    args = parser.parse_args()

    os.makedirs(args.output, exist_ok=True)
    for size in SIZES:
        render(args.rsvg, args.svg, os.path.join(args.output, f"zeitel-{size}.png"), size)
    with tempfile.TemporaryDirectory() as scratch:
        composed = os.path.join(scratch, "maskable.svg")
        with open(composed, "w", encoding="utf-8") as f:
            f.write(maskable_svg(args.svg, args.background, MASKABLE))
        render(args.rsvg, composed, os.path.join(args.output, f"zeitel-maskable-{MASKABLE}.png"),
               MASKABLE)


if __name__ == "__main__":
    main()
