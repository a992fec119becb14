#!/usr/bin/env python3
"""cmake/web/asyncify_only.py on small modules written here: which functions
it lists for a wait, through direct calls, indirect calls of one signature,
and the unnamed bodies that Binaryen shares between merged functions."""

import os
import sys
import tempfile
import unittest

sys.path.insert(0, os.path.join(os.path.dirname(os.path.abspath(__file__)), "..", "..", "cmake", "web"))
import asyncify_only  # noqa: E402

WAIT = "zeitel_web_wait"
I32 = 0x7F


def leb(n):
    out = bytearray()
    while True:
        b = n & 0x7F
        n >>= 7
        out.append(b | (0x80 if n else 0))
        if not n:
            return bytes(out)


def vec(items):
    return leb(len(items)) + b"".join(items)


def name(text):
    data = text.encode()
    return leb(len(data)) + data


def section(number, body):
    return bytes([number]) + leb(len(body)) + body


def module(functions, table=(), extra_code=b""):
    """functions: (name or None, type index, body instructions); type 0 is
    () -> (), type 1 is (i32) -> (). Function 0 is the import env.WAIT."""
    types = vec([b"\x60\x00\x00", b"\x60\x01" + bytes([I32]) + b"\x00"])
    imports = vec([name("env") + name(WAIT) + b"\x00" + leb(0)])
    declared = vec([leb(t) for _, t, _ in functions])
    sections = [section(1, types), section(2, imports), section(3, declared)]
    if table:
        sections.append(section(4, vec([b"\x70\x00" + leb(len(table))])))
        elem = b"\x00\x41\x00\x0B" + vec([leb(f) for f in table])
        sections.append(section(9, vec([elem])))
    bodies = [vec([]) + code + extra_code + b"\x0B" for _, _, code in functions]
    sections.append(section(10, vec([leb(len(b)) + b for b in bodies])))
    names = [(0, WAIT)] + [(i + 1, n) for i, (n, _, _) in enumerate(functions) if n]
    function_names = vec([leb(i) + name(n) for i, n in names])
    sections.append(section(0, name("name") + b"\x01" + leb(len(function_names)) + function_names))
    return b"\0asm\x01\0\0\0" + b"".join(sections)


def call(f):
    return b"\x10" + leb(f)


def call_indirect(type_index):
    return b"\x41\x00\x11" + leb(type_index) + b"\x00"


def listed(data):
    with tempfile.TemporaryDirectory() as work:
        wasm, out = os.path.join(work, "m.wasm"), os.path.join(work, "list.txt")
        with open(wasm, "wb") as f:
            f.write(data)
        asyncify_only.main([wasm, out, WAIT])
        with open(out) as f:
            return f.read().splitlines()


class AsyncifyOnlyTest(unittest.TestCase):
    def test_lists(self):
        cases = [
            ("a direct chain, and nothing beside it",
             module([("main", 0, call(2)), ("step", 0, call(0)), ("other", 0, b"")]),
             ["main", "step"]),
            ("an indirect call reaches the table's functions of its signature",
             module([("dispatch", 0, call_indirect(0)), ("waits", 0, call(0)),
                     ("other_kind", 1, b"")], table=[2, 3]),
             ["dispatch", "waits"]),
            ("but not those of another signature",
             module([("dispatch", 0, call_indirect(1)), ("waits", 0, call(0)),
                     ("other_kind", 1, b"")], table=[2, 3]),
             ["waits"]),
            ("a body Binaryen shares between merged functions, left unnamed",
             module([("OnOK", 0, call(3)), ("OnCancel", 0, call(3)), (None, 0, call(0))]),
             ["OnCancel", "OnOK", asyncify_only.MERGED_BODIES]),
            ("a name's own '.' and ',' in the list's spelling",
             module([("f(int, int).1", 0, call(0))]),
             ["f(int? int)*1"]),
        ]
        for what, data, expected in cases:
            with self.subTest(what):
                self.assertEqual(listed(data), sorted(expected))

    def test_refuses_what_it_cannot_list_soundly(self):
        cases = [
            ("an unnamed function that is no shared body",
             module([("caller", 0, call(2)), (None, 0, call(0))]), "no name for function 2"),
            ("an instruction it does not know",
             module([("f", 0, call(0))], extra_code=b"\xFD\x00"), "unknown instruction 0xFD"),
        ]
        for what, data, message in cases:
            with self.subTest(what):
                with self.assertRaises(SystemExit) as stopped:
                    listed(data)
                self.assertIn(message, str(stopped.exception))


if __name__ == "__main__":
    unittest.main()
