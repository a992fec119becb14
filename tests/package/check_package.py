#!/usr/bin/env python3
"""The Debian package and the installed layout, checked from the outside.

    check_package.py --cpack CPACK --cpack-config BUILD/CPackConfig.cmake
                     --stage PREFIX --version X.Y.Z.W --work DIR --license LICENSE
                     --changelog CHANGELOG

Builds the package with CPack, has lintian check it (no error, no warning),
reads its metadata and contents with dpkg-deb, validates its menu entry,
AppStream metadata, machine-readable copyright file and changelog, unpacks
it and runs the programs from there and from the staged `cmake --install`
prefix. Every distribution carries the licence: the package as Debian's
copyright file, the installed prefix as LICENSE.
"""

import argparse
import gzip
import os
import shutil
import struct
import subprocess
import sys
import unittest
import xml.etree.ElementTree as ElementTree

from debian import copyright as dep5

ARGS = argparse.Namespace()

# The files a user gets, below the installation prefix.
INSTALLED = [
    "bin/zeitel",
    "bin/zeitel-calc",
    "share/zeitel/zeitel.html",
    "share/applications/zeitel.desktop",
    "share/metainfo/io.github.zeitel.Zeitel.metainfo.xml",
    "share/icons/hicolor/16x16/apps/zeitel.png",
    "share/icons/hicolor/32x32/apps/zeitel.png",
    "share/icons/hicolor/48x48/apps/zeitel.png",
    "share/icons/hicolor/scalable/apps/zeitel.svg",
    "share/bash-completion/completions/zeitel-calc",
    "share/doc/zeitel/README.md",
]
MANUAL_PAGES = ["share/man/man1/zeitel.1", "share/man/man1/zeitel-calc.1"]
CHANGELOG = "share/doc/zeitel/changelog"
# The licence beside the README: LICENSE from `cmake --install`, Debian's
# copyright file in the package. The package has the manual pages and the
# changelog compressed, as Debian does, and lintian's overrides.
STAGED = INSTALLED + MANUAL_PAGES + [CHANGELOG, "share/doc/zeitel/LICENSE"]
COMPRESSED = [path + ".gz" for path in MANUAL_PAGES + [CHANGELOG]]
PACKAGED = INSTALLED + COMPRESSED + ["share/doc/zeitel/copyright",
                                     "share/lintian/overrides/zeitel"]
METAINFO = "share/metainfo/io.github.zeitel.Zeitel.metainfo.xml"

# Keys typed into zeitel-calc and the input line and result line it prints.
CALCULATIONS = [
    ("1:30+45{Enter}", "2:15\n0d  0h  2m  15s\n"),
    ("3-5{Enter}", "-0:2\n-0d  0h  0m  2s\n"),
    ("{click:Abs}1999:12:31:23:59:59",
     "1999:12:31:23:59:59\n1999 / 12 / 31 (Fri.)  -  23 : 59 : 59\n"),
]


def run(*argv, **kwargs):
    return subprocess.run(argv, check=True, stdout=subprocess.PIPE, text=True, **kwargs).stdout


def read(path):
    with open(path, encoding="utf-8") as text:
        return text.read()


def licence_parts():
    """The holder line's holders and the licence text after it, of LICENSE."""
    lines = read(ARGS.license).splitlines()
    holder = next(i for i, line in enumerate(lines) if line.startswith("Copyright (c) "))
    return lines[holder][len("Copyright (c) "):], "\n".join(lines[holder + 1:]).strip()


def png_size(path):
    with open(path, "rb") as image:
        head = image.read(24)
    assert head[:8] == b"\x89PNG\r\n\x1a\n", path
    return struct.unpack(">II", head[16:24])


class Package(unittest.TestCase):
    deb = None
    root = None

    @classmethod
    def setUpClass(cls):
        out = os.path.join(ARGS.work, "deb")
        shutil.rmtree(out, ignore_errors=True)
        run(ARGS.cpack, "-G", "DEB", "--config", ARGS.cpack_config, "-B", out)
        debs = [f for f in os.listdir(out) if f.endswith(".deb")]
        assert len(debs) == 1, debs
        cls.deb = os.path.join(out, debs[0])
        cls.root = os.path.join(ARGS.work, "unpacked")
        shutil.rmtree(cls.root, ignore_errors=True)
        run("dpkg-deb", "-x", cls.deb, cls.root)

    def field(self, name):
        return run("dpkg-deb", "-f", self.deb, name).strip()

    def test_lintian_finds_no_error_or_warning(self):
        done = subprocess.run(
            ["lintian", "--fail-on", "error,warning", "--tag-display-limit", "0", self.deb],
            stdout=subprocess.PIPE, stderr=subprocess.STDOUT, text=True, check=False)
        self.assertEqual(done.returncode, 0, done.stdout)
        self.assertNotRegex(done.stdout, r"(?m)^[EW]: ")

    def test_metadata(self):
        self.assertEqual(os.path.basename(self.deb),
                         "zeitel_%s_%s.deb" % (ARGS.version, self.field("Architecture")))
        self.assertEqual(self.field("Package"), "zeitel")
        self.assertEqual(self.field("Version"), ARGS.version)
        self.assertTrue(self.field("Maintainer"))
        self.assertIn("time quantities", self.field("Description"))
        depends = [d.strip().split(" ")[0] for d in self.field("Depends").split(",")]
        # The libraries the programs link, as dpkg-shlibdeps finds them, and
        # what Qt needs beyond them to open a window with Japanese text.
        # Debian 13 renamed the libraries whose ABI has time_t in it (the
        # 64-bit time_t transition): libqt6core6 became libqt6core6t64.
        for package in ("libc6", "libstdc++6", "libqt6core6|libqt6core6t64", "libqt6gui6",
                        "libqt6widgets6", "qt6-qpa-plugins", "fonts-noto-cjk"):
            self.assertTrue(set(package.split("|")) & set(depends), (package, depends))

    def test_contents(self):
        files = {line.split()[-1][len("./usr/"):] for line in
                 run("dpkg-deb", "-c", self.deb).splitlines() if not line.endswith("/")}
        self.assertEqual(files, set(PACKAGED))
        for line in run("dpkg-deb", "-c", self.deb).splitlines():
            path = line.split()[-1]
            self.assertTrue(path == "./" or path.startswith("./usr/"), line)
            self.assertIn("root/root", line)

    def test_desktop_entry_and_metainfo_validate(self):
        share = os.path.join(self.root, "usr/share")
        desktop = os.path.join(share, "applications/zeitel.desktop")
        run("desktop-file-validate", desktop)
        with open(desktop, encoding="utf-8") as entry:
            lines = entry.read().splitlines()
        self.assertIn("Name=Zeitel", lines)
        self.assertTrue(any(line.startswith("Name[ja]=") for line in lines))
        self.assertIn("Categories=Utility;Calculator;", lines)
        self.assertIn("Exec=zeitel", lines)
        self.assertIn("Icon=zeitel", lines)
        run("appstreamcli", "validate", "--no-net", os.path.join(self.root, "usr", METAINFO))
        metainfo = ElementTree.parse(os.path.join(self.root, "usr", METAINFO)).getroot()
        self.assertEqual(metainfo.findtext("project_license"), "MIT")

    def test_copyright_is_the_licence_in_debians_format(self):
        path = os.path.join(self.root, "usr/share/doc/zeitel/copyright")
        with open(path, encoding="utf-8") as text:
            parsed = dep5.Copyright(text, strict=True)
        self.assertEqual(parsed.header.upstream_name, "Zeitel")
        holders, text = licence_parts()
        files = parsed.find_files_paragraph("usr/bin/zeitel")
        self.assertIsNotNone(files)
        self.assertEqual(files.files, ("*",))
        self.assertEqual(files.copyright, holders)
        self.assertEqual(files.license.synopsis, "Expat")
        # The short name's full text stands in a paragraph of its own.
        standalone = [p for p in parsed.all_license_paragraphs()
                      if p.license.synopsis == "Expat"]
        self.assertEqual(len(standalone), 1)
        self.assertEqual(standalone[0].license.text.strip(), text)

    def test_compressed_as_debian_does(self):
        # gzip -9n: the most compression, no name and no time stamp.
        for path in COMPRESSED:
            with self.subTest(path=path), open(os.path.join(self.root, "usr", path), "rb") as f:
                head = f.read(10)
            self.assertEqual(head[:3], b"\x1f\x8b\x08")
            self.assertEqual(head[3] & 0x08, 0, "a file name in the gzip header")
            self.assertEqual(head[4:8], b"\0\0\0\0", "a time stamp in the gzip header")
            self.assertEqual(head[8], 2, "not the most compression")

    def test_changelog_is_the_projects_for_this_version(self):
        with gzip.open(os.path.join(self.root, "usr", CHANGELOG + ".gz"), "rt",
                       encoding="utf-8") as shipped:
            text = shipped.read()
        self.assertEqual(text, read(ARGS.changelog))
        parsed = subprocess.run(["dpkg-parsechangelog", "-l", "-"], input=text, text=True,
                                stdout=subprocess.PIPE, check=True).stdout
        fields = dict(line.split(": ", 1) for line in parsed.splitlines() if ": " in line)
        self.assertEqual(fields["Version"], ARGS.version)
        self.assertEqual(fields["Maintainer"], self.field("Maintainer"))

    def test_icons_have_their_sizes(self):
        for size in (16, 32, 48):
            path = os.path.join(self.root, "usr/share/icons/hicolor/%dx%d/apps/zeitel.png"
                                % (size, size))
            self.assertEqual(png_size(path), (size, size))

    def test_version_agrees_everywhere(self):
        for document in ("usr/share/zeitel/zeitel.html", "usr/share/doc/zeitel/README.md"):
            with open(os.path.join(self.root, document), encoding="utf-8") as text:
                self.assertIn(ARGS.version, text.read(), document)
        for page in MANUAL_PAGES:
            with gzip.open(os.path.join(self.root, "usr", page + ".gz"), "rt",
                           encoding="utf-8") as text:
                self.assertIn('"Zeitel %s"' % ARGS.version, text.read(), page)

    def test_help_says_where_the_licence_is(self):
        page = read(os.path.join(self.root, "usr/share/zeitel/zeitel.html"))
        japanese, english = page.split('lang="en" id="en"', 1)
        for part in (japanese, english):
            self.assertIn("MIT", part)
            self.assertIn("/usr/share/doc/zeitel/copyright", part)
            self.assertIn("share/doc/zeitel/LICENSE", part)

    def test_unpacked_programs_run(self):
        check_programs(self, os.path.join(self.root, "usr"))


class StagedInstall(unittest.TestCase):
    def test_layout(self):
        for path in STAGED:
            self.assertTrue(os.path.isfile(os.path.join(ARGS.stage, path)), path)

    def test_licence_beside_the_readme(self):
        self.assertEqual(read(os.path.join(ARGS.stage, "share/doc/zeitel/LICENSE")),
                         read(ARGS.license))

    def test_programs_run(self):
        check_programs(self, ARGS.stage)


def check_programs(case, prefix):
    for program in ("zeitel", "zeitel-calc"):
        path = os.path.join(prefix, "bin", program)
        case.assertTrue(os.access(path, os.X_OK), path)
        case.assertNotIn("not found", run("ldd", path), path)
    for keys, shown in CALCULATIONS:
        with case.subTest(keys=keys):
            case.assertEqual(run(os.path.join(prefix, "bin/zeitel-calc"), keys), shown)
    # Without a display the desktop program says where to turn instead.
    env = {k: v for k, v in os.environ.items()
           if k not in ("DISPLAY", "WAYLAND_DISPLAY", "QT_QPA_PLATFORM")}
    done = subprocess.run([os.path.join(prefix, "bin/zeitel")], env=env, text=True,
                          stdout=subprocess.PIPE, stderr=subprocess.PIPE, check=False)
    case.assertEqual(done.returncode, 1)
    case.assertIn("zeitel-calc", done.stderr)
    # Its options need no display.
    version = subprocess.run([os.path.join(prefix, "bin/zeitel"), "--version"], env=env,
                             text=True, stdout=subprocess.PIPE, check=False)
    case.assertEqual((version.returncode, version.stdout), (0, "zeitel %s\n" % ARGS.version))


def main():
    parser = argparse.ArgumentParser()
    for option in ("--cpack", "--cpack-config", "--stage", "--version", "--work", "--license",
                   "--changelog"):
        parser.add_argument(option, required=True)
    known, rest = parser.parse_known_args()
    vars(ARGS).update(vars(known))
    os.makedirs(ARGS.work, exist_ok=True)
    result = unittest.main(argv=[sys.argv[0], "-v", *rest], exit=False).result
    return 0 if result.wasSuccessful() else 1


if __name__ == "__main__":
    sys.exit(main())
