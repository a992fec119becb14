#!/usr/bin/env python3
"""The web ZIP, read from the outside.

    check_zip.py --zip FILE.zip --version X.Y.Z.W --site SITE --source DIR

One folder named like the file, holding the site as the build made it,
the README and the licence beside it; the Japanese face with its licence;
a service worker that lists exactly the files it keeps, each with its
digest; the headers for the server; manifests whose icons are in it.
"""

import argparse
import base64
import hashlib
import json
import os
import re
import sys
import unittest

sys.path.insert(0, os.path.join(os.path.dirname(os.path.abspath(__file__)), "..", "..", "package"))
import zip_folder  # noqa: E402

ARGS = zip_folder.ZipFolder.args
ADDED = {"README.md": "README.md", "LICENSE": "LICENSE"}
# Files of the site that the worker does not keep: itself, and the
# server's headers.
NOT_KEPT = {"service-worker.js", "_headers"}
FACE = "fonts/NotoSansCJKjp-Zeitel.woff2"
HELP_FACE = "fonts/NotoSansCJKjp-Zeitel-help.woff2"


def site_files(site):
    found = {}
    for folder, folders, files in os.walk(site):
        folders[:] = [d for d in folders if not d.startswith(".")]
        for name in files:
            if not name.startswith("."):
                path = os.path.join(folder, name)
                found[os.path.relpath(path, site).replace(os.sep, "/")] = path
    return found


def integrity(data):
    return "sha256-" + base64.b64encode(hashlib.sha256(data).digest()).decode()


class Zip(zip_folder.ZipFolder):
    KIND = "web"

    def worker_files(self):
        text = self.read("service-worker.js").decode("utf-8")
        files = json.loads(re.search(r"^const FILES = (\{.*?\n\});$", text, re.M | re.S).group(1))
        on_use = json.loads(re.search(r"^const ON_USE = (.*);$", text, re.M).group(1))
        return files, on_use

    def test_holds_the_site_as_built_with_the_readme_and_licence(self):
        site = site_files(ARGS.site)
        self.assertEqual(self.files, set(site) | set(ADDED))
        for name, path in site.items():
            with self.subTest(file=name), open(path, "rb") as f:
                self.assertEqual(self.read(name), f.read())
        for name, source in ADDED.items():
            with self.subTest(file=name), open(os.path.join(ARGS.source, source), "rb") as f:
                self.assertEqual(self.read(name), f.read())

    def test_plain_files_with_plain_permissions(self):
        for info in self.archive.infolist():
            with self.subTest(entry=info.filename):
                self.assertEqual(info.external_attr >> 16, 0o100644)

    def test_the_worker_lists_every_file_it_keeps_with_its_digest(self):
        files, on_use = self.worker_files()
        self.assertEqual(set(files), self.files - NOT_KEPT - set(ADDED))
        for name, digest in files.items():
            with self.subTest(file=name):
                self.assertEqual(integrity(self.read(name)), digest)
        self.assertEqual(on_use, [FACE, HELP_FACE])

    def test_the_faces_come_with_their_licence(self):
        licence = self.read("fonts/OFL.txt").decode("utf-8")
        self.assertIn("SIL OPEN FONT LICENSE Version 1.1", licence)
        self.assertIn("Adobe", licence)
        css = self.read("zeitel-fonts.css").decode("utf-8")
        for face in (FACE, HELP_FACE):
            with self.subTest(face=face):
                self.assertEqual(self.read(face)[:4], b"wOF2")
                self.assertIn(face.rsplit("/", 1)[-1], licence)
                self.assertIn(f'url("{face}") format("woff2")', css)

    def test_the_headers_name_the_policy_and_the_worker_is_fetched_anew(self):
        headers = self.read("_headers").decode("utf-8")
        self.assertRegex(headers, r"\n  Content-Security-Policy: default-src 'self'; script-src 'self' "
                                  r"'wasm-unsafe-eval'; [^\n]*frame-ancestors 'none'\n")
        self.assertIn("\n/service-worker.js\n  Cache-Control: no-cache\n", headers)

    def test_the_manifests_name_icons_that_are_there(self):
        for lang in ("ja", "en"):
            with self.subTest(lang=lang):
                manifest = json.loads(self.read(f"zeitel.{lang}.webmanifest"))
                self.assertEqual((manifest["lang"], manifest["name"]), (lang, "Zeitel"))
                for icon in manifest["icons"]:
                    self.assertIn(icon["src"], self.files)


def main():
    parser = argparse.ArgumentParser(description=__doc__.splitlines()[0])
    parser.add_argument("--zip", required=True)
    parser.add_argument("--version", required=True)
    parser.add_argument("--site", required=True)
    parser.add_argument("--source", required=True)
    parser.parse_args(namespace=ARGS)
    result = unittest.main(argv=[sys.argv[0], "-v"], exit=False).result
    sys.exit(0 if result.wasSuccessful() else 1)


if __name__ == "__main__":
    main()
