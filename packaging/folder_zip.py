#!/usr/bin/env python3
"""Packs a folder into a ZIP of one folder: the web site for a static host,
the staged Windows programs.

    folder_zip.py --site DIR --folder zeitel-X.Y.Z.W-KIND [--add FILE]... --output OUT.zip

One folder in the ZIP, named FOLDER, holding every file of DIR as it is
(below its own paths) and each --add file beside them. The entries are in
order, with one fixed time, plain permissions and no owner or extra field,
so that the same files always pack to the same bytes, whoever packs them.
"""

import argparse
import os
import zipfile

# The earliest time a ZIP can hold.
FIXED_TIME = (1980, 1, 1, 0, 0, 0)


def site_files(site):
    found = []
    for folder, folders, files in os.walk(site):
        folders[:] = sorted(d for d in folders if not d.startswith("."))
        for name in sorted(files):
            if not name.startswith("."):
                path = os.path.join(folder, name)
                found.append((os.path.relpath(path, site).replace(os.sep, "/"), path))
    return found


def add(archive, name, path):
    info = zipfile.ZipInfo(name, FIXED_TIME)
    info.external_attr = 0o100644 << 16
    info.compress_type = zipfile.ZIP_DEFLATED
    with open(path, "rb") as f:
        archive.writestr(info, f.read(), compresslevel=9)


def main():
    parser = argparse.ArgumentParser(description=__doc__.splitlines()[0])
    parser.add_argument("--site", required=True)
    parser.add_argument("--folder", required=True)
    parser.add_argument("--add", action="append", default=[])
    parser.add_argument("--output", required=True)
    args = parser.parse_args()

    entries = site_files(args.site) + [(os.path.basename(p), p) for p in args.add]
    names = [name for name, _ in entries]
    if len(set(names)) != len(names):
        raise SystemExit(f"folder_zip: a file of {args.site} has the name of an added one")
    partial = args.output + ".part"
    with zipfile.ZipFile(partial, "w") as archive:
        for name, path in sorted(entries):
            add(archive, f"{args.folder}/{name}", path)
    os.replace(partial, args.output)


if __name__ == "__main__":
    main()
