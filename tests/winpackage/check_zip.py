#!/usr/bin/env python3
"""The Windows ZIP, read from the outside.

    check_zip.py --zip FILE.zip --version X.Y.Z.W --source DIR

One folder named like the file, holding both programs, the help page, the
README, the changelog and the licence; the programs 64-bit,
stripped, zeitel.exe a window program and zeitel-calc.exe a console one;
the texts with Windows line ends and the source's words.
"""

import argparse
import os
import struct
import sys
import unittest

sys.path.insert(0, os.path.join(os.path.dirname(os.path.abspath(__file__)), "..", "package"))
import zip_folder  # noqa: E402

ARGS = zip_folder.ZipFolder.args

# name in the ZIP, PE subsystem (2 = window, 3 = console)
PROGRAMS = [("zeitel.exe", 2), ("zeitel-calc.exe", 3)]
# name in the ZIP, the source file it is written from
TEXTS = [("README.txt", "README.md"), ("CHANGELOG.txt", "CHANGELOG"), ("LICENSE.txt", "LICENSE")]


def pe_header(data):
    """(machine, symbol table offset, symbols, subsystem, section names)."""
    at = struct.unpack_from("<I", data, 0x3C)[0]
    if data[at:at + 4] != b"PE\0\0":
        raise ValueError("not a PE file")
    machine, sections, _, symbols_at, symbols, optional_size, _ = struct.unpack_from(
        "<HHIIIHH", data, at + 4)
    optional = at + 24
    subsystem = struct.unpack_from("<H", data, optional + 68)[0]
    table = optional + optional_size
    names = [data[table + 40 * i:table + 40 * i + 8].rstrip(b"\0").decode("ascii", "replace")
             for i in range(sections)]
    return machine, symbols_at, symbols, subsystem, names


class Zip(zip_folder.ZipFolder):
    KIND = "win64"

    def test_holds_the_programs_help_and_texts(self):
        expected = {name for name, _ in PROGRAMS} | {"zeitel.html"} | {name for name, _ in TEXTS}
        self.assertEqual(self.files, expected)

    def test_programs_are_64_bit_stripped_of_the_right_kind(self):
        for name, subsystem in PROGRAMS:
            with self.subTest(program=name):
                machine, symbols_at, symbols, kind, sections = pe_header(self.read(name))
                self.assertEqual(machine, 0x8664)
                self.assertEqual((symbols_at, symbols), (0, 0), "symbol table left in")
                self.assertEqual([s for s in sections if s.startswith((".debug", "/"))], [])
                self.assertEqual(kind, subsystem)

    def test_texts_have_windows_line_ends(self):
        for name, source in TEXTS:
            with self.subTest(text=name), open(os.path.join(ARGS.source, source), "rb") as f:
                text = self.read(name)
                self.assertNotIn(b"\n", text.replace(b"\r\n", b""))
                self.assertEqual(text.replace(b"\r\n", b"\n"), f.read().replace(b"\r\n", b"\n"))


def main(argv):
    parser = argparse.ArgumentParser()
    parser.add_argument("--zip", required=True)
    parser.add_argument("--version", required=True)
    parser.add_argument("--source", required=True)
    args, rest = parser.parse_known_args(argv)
    vars(ARGS).update(vars(args))
    return unittest.main(argv=[sys.argv[0]] + rest, exit=False).result.wasSuccessful()


if __name__ == "__main__":
    sys.exit(0 if main(sys.argv[1:]) else 1)
