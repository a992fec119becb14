#!/usr/bin/env python3
"""The functions a wait can unwind through, from a program's WebAssembly.

  asyncify_only.py PROGRAM.wasm LIST IMPORT...

PROGRAM.wasm is a link of the program with its function names kept
(--profiling-funcs) and everything else as in the real link but the list;
IMPORT names the imports that wait (ASYNCIFY_IMPORTS, as env.NAME or NAME;
a '*' stands for any run of characters, as in Emscripten's __asyncjs__*).
LIST gets, one a line, every function that can be on the stack when one of
them is called: every function from which a chain of calls reaches one.
ASYNCIFY then instruments those and nothing else (-sASYNCIFY_ONLY=@LIST).
The same optimisations run before ASYNCIFY in both links, so the functions
and calls it sees in the real one are those of PROGRAM.wasm.

The chains follow direct calls, and each indirect call (a virtual function,
a function pointer) to every function of the table with the call's
signature, since WebAssembly refuses to call a function of another
signature there. That is sound for any program whose JavaScript imports do
not call back into it while it waits, and much narrower than ASYNCIFY's own
rule that any indirect call can reach every wait.

Why this reads the WebAssembly itself rather than asking Binaryen (the
wasm-opt that Emscripten runs): Binaryen has no way to give this list.
Its own ASYNCIFY analysis (what -sASYNCIFY_ADVISE prints) lets every
indirect call reach every wait, the rule this list exists to narrow, or,
with asyncify-ignore-indirect, none, which is unsound here; and its call
graph (--print-call-graph) has the direct calls and the table's functions
but not which signature an indirect call has. What it has is the reading:
so the reader here handles the instructions that Emscripten's output holds
(the MVP set, bulk memory, sign extension, non-trapping conversions,
reference types) and stops with the opcode's number on any other, rather
than guessing at a list.

Binaryen (from about version 117) leaves the functions its passes make
without a name in the name section. At -Oz the one that matters is the
body that merge-similar-functions shares between functions alike (in its
own naming byn$mgfn-shared$...), called only from the thunks that took
those functions' places. Such a function on a chain is listed by that
prefix (byn$mgfn-shared$*, which can only make the list longer); any other
unnamed one on a chain stops this script.
"""
import fnmatch
import sys


class Reader:
    def __init__(self, data, at=0, end=None):
        self.data = data
        self.at = at
        self.end = len(data) if end is None else end

    def byte(self):
        b = self.data[self.at]
        self.at += 1
        return b

    def u32(self):
        result = shift = 0
        while True:
            b = self.byte()
            result |= (b & 0x7F) << shift
            shift += 7
            if b < 0x80:
                return result

    sleb = u32  # only skipped: the value does not matter here

    def name(self):
        size = self.u32()
        text = self.data[self.at:self.at + size].decode('utf-8')
        self.at += size
        return text

    def skip(self, count):
        self.at += count

    def done(self):
        return self.at >= self.end


VALUE_TYPES = {0x7F, 0x7E, 0x7D, 0x7C, 0x7B, 0x70, 0x6F}


def block_type(r):
    b = r.data[r.at]
    if b == 0x40 or b in VALUE_TYPES:
        r.skip(1)
    else:
        r.sleb()  # a type index


def calls_of(r):
    """(direct callees, signatures of indirect calls) of one function body."""
    direct, indirect = set(), set()
    for _ in range(r.u32()):  # local declarations
        r.u32()
        r.byte()
    while not r.done():
        op = r.byte()
        if op in (0x02, 0x03, 0x04):
            block_type(r)
        elif op in (0x0C, 0x0D, 0x20, 0x21, 0x22, 0x23, 0x24, 0x25, 0x26, 0xD2):
            r.u32()
        elif op == 0x0E:
            for _ in range(r.u32() + 1):
                r.u32()
        elif op == 0x10:
            direct.add(r.u32())
        elif op == 0x11:
            indirect.add(r.u32())
            r.u32()
        elif op in (0x12, 0x13):
            raise SystemExit('asyncify_only: tail calls are not handled')
        elif op == 0x1C:
            for _ in range(r.u32()):
                r.byte()
        elif 0x28 <= op <= 0x3E:
            r.u32()
            r.u32()
        elif op in (0x3F, 0x40):
            r.byte()
        elif op in (0x41, 0x42):
            r.sleb()
        elif op == 0x43:
            r.skip(4)
        elif op == 0x44:
            r.skip(8)
        elif op == 0xD0:
            r.byte()
        elif op == 0xFC:
            sub = r.u32()
            if sub in (8, 12, 14):
                r.u32()
                r.u32() if sub != 8 else r.byte()
            elif sub in (9, 13, 15, 16, 17):
                r.u32()
            elif sub == 10:
                r.byte()
                r.byte()
            elif sub == 11:
                r.byte()
            elif sub > 7:
                raise SystemExit(f'asyncify_only: unknown instruction 0xFC {sub}')
        elif op in (0x00, 0x01, 0x05, 0x0B, 0x0F, 0x1A, 0x1B, 0xD1) or 0x45 <= op <= 0xC4:
            pass
        else:
            raise SystemExit(f'asyncify_only: unknown instruction 0x{op:02X}')
    return direct, indirect


def const_expr(r):
    while r.byte() != 0x0B:
        pass


class Module:
    """Functions (imports first, as WebAssembly numbers them), their
    signatures, names and calls, and the table's functions."""

    def __init__(self, data):
        if data[:8] != b'\0asm\x01\0\0\0':
            raise SystemExit('asyncify_only: not a WebAssembly module')
        self.signatures = []  # of each type: (params, results)
        self.types = []       # each function's signature
        self.imports = {}     # function index -> "module.field"
        self.names = {}
        self.calls = {}       # defined function index -> (direct, indirect)
        self.table = set()
        r = Reader(data, 8)
        while not r.done():
            section = r.byte()
            size = r.u32()
            body = Reader(data, r.at, r.at + size)
            getattr(self, f'section_{section}', lambda _: None)(body)
            r.skip(size)

    def section_0(self, r):  # custom: the names
        if r.name() != 'name':
            return
        while not r.done():
            kind = r.byte()
            size = r.u32()
            end = r.at + size
            if kind == 1:
                for _ in range(r.u32()):
                    index = r.u32()
                    self.names[index] = r.name()
            r.at = end

    def section_1(self, r):
        for _ in range(r.u32()):
            if r.byte() != 0x60:
                raise SystemExit('asyncify_only: unknown type form')
            params = bytes(r.byte() for _ in range(r.u32()))
            results = bytes(r.byte() for _ in range(r.u32()))
            self.signatures.append((params, results))

    def section_2(self, r):
        for _ in range(r.u32()):
            module, field = r.name(), r.name()
            kind = r.byte()
            if kind == 0:
                self.imports[len(self.types)] = f'{module}.{field}'
                self.types.append(self.signatures[r.u32()])
            elif kind == 1:
                r.byte()
                limits(r)
            elif kind == 2:
                limits(r)
            elif kind == 3:
                r.byte()
                r.byte()

    def section_3(self, r):
        for _ in range(r.u32()):
            self.types.append(self.signatures[r.u32()])

    def section_9(self, r):
        for _ in range(r.u32()):
            flags = r.u32()
            if flags not in (0, 2):
                raise SystemExit(f'asyncify_only: element segment kind {flags} is not handled')
            if flags == 2:
                r.u32()
            const_expr(r)
            if flags == 2:
                r.byte()
            for _ in range(r.u32()):
                self.table.add(r.u32())

    def section_10(self, r):
        first = len(self.imports)
        for i in range(r.u32()):
            size = r.u32()
            self.calls[first + i] = calls_of(Reader(r.data, r.at, r.at + size))
            r.skip(size)


def limits(r):
    flags = r.byte()
    r.u32()
    if flags & 1:
        r.u32()


def unwound(module, waits):
    """The defined functions from which a chain of calls reaches a wait."""
    by_signature = {}
    for f in module.table:
        by_signature.setdefault(module.types[f], set()).add(f)
    callers = {}
    for f, (direct, indirect) in module.calls.items():
        callees = set(direct)
        for t in indirect:
            callees |= by_signature.get(module.signatures[t], set())
        for g in callees:
            callers.setdefault(g, set()).add(f)
    reached = set()
    todo = list(waits)
    while todo:
        for caller in callers.get(todo.pop(), ()):
            if caller not in reached:
                reached.add(caller)
                todo.append(caller)
    return reached


# The names Binaryen's merge-similar-functions gives the bodies it shares.
MERGED_BODIES = 'byn$mgfn-shared$*'


def is_shared_body(module, f):
    """Whether f looks like a body that merge-similar-functions shares: only
    called directly (not through the table), from two or more functions
    that each call it and nothing else (the thunks)."""
    if f in module.table or f in module.imports:
        return False
    callers = [g for g, (direct, _) in module.calls.items() if f in direct]
    return len(callers) >= 2 and all(module.calls[g] == ({f}, set()) for g in callers)


def list_entry(name):
    """A function's name as Emscripten reads it from the list: it turns '.'
    into ' ', '#' into '&' and '?' into ','. A name's own '.' (a suffix that
    tells apart functions of one name, "f().1") has no spelling there: it
    becomes the list's wildcard '*', which matches it and maybe more, so the
    list can only grow (a '*' of the name's own, "f(char*)", is one too)."""
    for c in '#?':
        if c in name:
            raise SystemExit(f'asyncify_only: a function name with {c!r} is not handled: {name}')
    return name.replace('.', '*').replace('&', '#').replace(',', '?')


def main(argv):
    if len(argv) < 3:
        print(__doc__, file=sys.stderr)
        return 2
    program, out, patterns = argv[0], argv[1], argv[2:]
    with open(program, 'rb') as f:
        module = Module(f.read())
    wanted = [w if '.' in w else f'env.{w}' for w in patterns]
    # Emscripten's exceptions call through JavaScript (invoke_*), where no
    # chain of calls can be followed.
    through_js = [module.names[f] for f in module.imports
                  if module.names.get(f, '').startswith('invoke_')]
    if through_js:
        raise SystemExit(f'asyncify_only: {program} calls through JavaScript ({through_js[0]})')
    # An optimised link gives imports short names ("a.d"); the name section
    # keeps the one the program calls.
    def import_names(f):
        return {module.imports[f], f'env.{module.names.get(f, "")}'}
    waits = [f for f in module.imports
             if any(fnmatch.fnmatchcase(n, w) for n in import_names(f) for w in wanted)]
    if not waits:
        raise SystemExit(f'asyncify_only: {program} imports none of {", ".join(wanted)}')
    functions = unwound(module, waits)
    entries = {list_entry(module.names[f]) for f in functions if f in module.names}
    for f in sorted(f for f in functions if f not in module.names):
        if not is_shared_body(module, f):
            raise SystemExit(f'asyncify_only: {program} has no name for function {f}'
                             ' (link it with --profiling-funcs)')
        entries.add(MERGED_BODIES)
    with open(out, 'w') as f:
        for entry in sorted(entries):
            f.write(entry + '\n')
    return 0


if __name__ == '__main__':
    sys.exit(main(sys.argv[1:]))
