#!/usr/bin/env python3
"""The manual pages and the bash completion, as `cmake --install` puts them.

    check_docs.py --stage PREFIX --readme README.md --version X.Y.Z.W

The manual pages format without a warning (as man, groff and lintian read
them), have their sections and a whatis entry, are found by man, and name
the installed help page; zeitel(1) names every option of `zeitel --help`
and every option it names is one zeitel takes; zeitel-calc(1) shows the
README's examples, and they print what both show. The completion is found
by bash-completion's own loader and offers the options and the languages.
"""

import argparse
import os
import re
import subprocess
import sys
import unittest

ARGS = argparse.Namespace()

PAGES = ["zeitel.1", "zeitel-calc.1"]
SECTIONS = ["NAME", "SYNOPSIS", "DESCRIPTION", "OPTIONS", "EXIT STATUS", "ENVIRONMENT",
            "EXAMPLES", "SEE ALSO"]
# The locale environment of the programs: none, so they speak their own
# language (the examples are the same in every language).
LOCALE = ("LANGUAGE", "LC_ALL", "LC_MESSAGES", "LANG")


def page_path(page):
    return os.path.join(ARGS.stage, "share/man/man1", page)


def read(path):
    with open(path, encoding="utf-8") as text:
        return text.read()


def run(argv, env=None, **kwargs):
    return subprocess.run(argv, env=env, text=True, stdout=subprocess.PIPE,
                          stderr=subprocess.PIPE, check=False, **kwargs)


def plain_env(**extra):
    env = {k: v for k, v in os.environ.items()
           if k not in LOCALE + ("DISPLAY", "WAYLAND_DISPLAY", "QT_QPA_PLATFORM")}
    env.update(extra)
    return env


def unescape(roff):
    """The text of roff source as a reader sees it, for the escapes the
    pages use."""
    text = re.sub(r"\\f[BIRP]", "", roff)
    for escape, shown in (("\\-", "-"), ("\\&", ""), ("\\%", ""), ("\\ ", " "),
                          ("\\(aq", "'"), ("\\(lq", '"'), ("\\(rq", '"'), ("\\e", "\\")):
        text = text.replace(escape, shown)
    return text


def section(roff, name):
    """The source lines of one .SH section."""
    lines = roff.splitlines()
    start = lines.index(".SH " + name) + 1
    end = next((i for i in range(start, len(lines)) if lines[i].startswith(".SH ")), len(lines))
    return lines[start:end]


def examples(lines):
    """(command, output) pairs of a shell session: "$ " starts a command, the
    lines after it up to the next command or a blank line are its output."""
    pairs = []
    for line in lines:
        if line.startswith("$ "):
            pairs.append([line[2:], ""])
        elif pairs and line.strip():
            pairs[-1][1] += line + "\n"
        elif pairs and pairs[-1][1]:
            pairs.append(None)
    return [tuple(p) for p in pairs if p]


class ManualPages(unittest.TestCase):
    def test_format_without_a_warning(self):
        for page in PAGES:
            for width in ("80", "120"):
                with self.subTest(page=page, width=width):
                    # As lintian runs it.
                    done = run(["man", "--warnings", "-E", "UTF-8", "-l", "-Tutf8", "-Z",
                                page_path(page)],
                               env=plain_env(LC_ALL="C.UTF-8", MANROFFSEQ="", MANWIDTH=width))
                    self.assertEqual((done.returncode, done.stderr), (0, ""))
            with self.subTest(page=page, check="groff -ww"):
                done = run(["groff", "-ww", "-z", "-k", "-man", "-Tutf8", page_path(page)],
                           env=plain_env(LC_ALL="C.UTF-8"))
                self.assertEqual((done.returncode, done.stderr), (0, ""))

    def test_sections_version_and_whatis_entry(self):
        for page in PAGES:
            with self.subTest(page=page):
                roff = read(page_path(page))
                name = page[:-2]
                self.assertRegex(roff, r'(?m)^\.TH %s 1 \S+ "Zeitel %s"'
                                 % (re.escape(name.upper().replace("-", "\\-")),
                                    re.escape(ARGS.version)))
                for heading in SECTIONS:
                    self.assertIn("\n.SH %s\n" % heading, roff)
                done = run(["lexgrog", page_path(page)], env=plain_env(LC_ALL="C.UTF-8"))
                self.assertEqual(done.returncode, 0, done.stderr)
                self.assertRegex(done.stdout, r'^[^:]+: "%s - \w' % re.escape(name))

    def test_man_finds_them_with_the_programs_on_the_path(self):
        env = plain_env(PATH=os.path.join(ARGS.stage, "bin") + os.pathsep + os.environ["PATH"])
        env.pop("MANPATH", None)
        for page in PAGES:
            with self.subTest(page=page):
                done = run(["man", "-w", page[:-2]], env=env)
                self.assertEqual(done.stdout.strip(), page_path(page), done.stderr)

    def test_files_name_the_installed_help_page(self):
        files = section(read(page_path("zeitel.1")), "FILES")
        help_page = os.path.join(ARGS.stage, "share/zeitel/zeitel.html")
        self.assertIn(".I " + help_page, files)
        self.assertTrue(os.path.isfile(help_page), help_page)

    def test_zeitel_options_are_the_programs(self):
        zeitel = os.path.join(ARGS.stage, "bin/zeitel")
        usage = run([zeitel, "--help"], env=plain_env()).stdout
        in_usage = set(re.findall(r"(?<![\w-])--?[a-z]+", usage))
        # Each option line of the page: the options, and whether they take a
        # value (an italic argument, .BI).
        named = {}
        for line in section(read(page_path("zeitel.1")), "OPTIONS"):
            if re.match(r"\.B[IR]? ", line):
                for option in re.findall(r"(?<![\w-])--?[a-z]*", unescape(line)):
                    named[option] = line.startswith(".BI")
        self.assertEqual(in_usage - set(named), set(), "options of --help the page misses")
        for option, takes_value in named.items():
            with self.subTest(option=option):
                if option == "--":
                    # It ends the options, and zeitel takes no argument
                    # after it: alone it runs, and there is no display.
                    argv, status = [option], 1
                else:
                    # --version after it answers, unless the option is
                    # refused first.
                    argv, status = [option] + ["x"] * takes_value + ["--version"], 0
                    if option in ("--help", "-h"):
                        argv = [option]
                done = run([zeitel] + argv, env=plain_env())
                self.assertEqual(done.returncode, status, done.stderr)


class Examples(unittest.TestCase):
    def readme_examples(self):
        readme = read(ARGS.readme)
        start = readme.index("\n## zeitel-calc")
        part = readme[start:readme.index("\n## ", start + 1)]
        lines = [line[4:] for line in part.splitlines() if line.startswith("    ") or not line]
        return [(re.sub(r"\s{2,}#.*$", "", command), output)
                for command, output in examples(lines)]

    def page_examples(self):
        lines = section(read(page_path("zeitel-calc.1")), "EXAMPLES")
        shown, inside = [], False
        for line in lines:
            inside = {".EX": True, ".EE": False}.get(line, inside)
            if inside and line != ".EX":
                shown.append(unescape(line))
            elif line == ".EE":
                shown.append("")
        return examples(shown)

    def test_the_page_shows_the_readmes_examples(self):
        self.assertGreaterEqual(len(self.readme_examples()), 4)
        self.assertEqual(self.page_examples(), self.readme_examples())

    def test_they_print_what_they_show(self):
        env = plain_env(PATH=os.path.join(ARGS.stage, "bin") + os.pathsep + os.environ["PATH"])
        for command, output in self.page_examples():
            with self.subTest(command=command):
                done = run(["bash", "-c", command], env=env)
                self.assertEqual((done.returncode, done.stdout), (0, output), done.stderr)


# The words of a command line as bash hands them to the completion (split
# at '=', as bash does by default, or not, where COMP_WORDBREAKS lacks it)
# and what the completion offers for the last one.
COMPLETIONS = [
    (["-"], "--trace --lang --help --version --"),
    (["--t"], "--trace"),
    (["--lang", ""], "ja en"),
    (["--lang", "e"], "en"),
    (["--lang", "="], "ja en"),
    (["--lang", "=", "j"], "ja"),
    (["--lang=j"], "--lang=ja"),
    (["--lang", "en", "--v"], "--version"),
    (["--trace", ""], ""),
    (["90+"], ""),
    (["--", "-"], ""),
]


class Completion(unittest.TestCase):
    def test_bash_completion_finds_it_and_it_offers_the_options(self):
        script = ["source /usr/share/bash-completion/bash_completion",
                  "__load_completion zeitel-calc || exit 3",
                  "function=$(complete -p zeitel-calc | sed -n 's/.* -F \\([^ ]*\\) .*/\\1/p')",
                  '[[ $function ]] || exit 4']
        for words, _ in COMPLETIONS:
            quoted = " ".join("'%s'" % w for w in ["zeitel-calc"] + words)
            script.append('COMP_WORDS=(%s); COMP_CWORD=%d; COMPREPLY=(); "$function"; '
                          'echo "${COMPREPLY[*]}"' % (quoted, len(words)))
        env = plain_env(XDG_DATA_DIRS=os.path.join(ARGS.stage, "share"),
                        BASH_COMPLETION_USER_DIR="/nonexistent")
        done = run(["bash", "-c", "\n".join(script)], env=env)
        self.assertEqual(done.returncode, 0, "bash-completion did not load it: " + done.stderr)
        offered = done.stdout.split("\n")[:-1]
        for (words, expected), got in zip(COMPLETIONS, offered):
            with self.subTest(words=words):
                self.assertEqual(got, expected)
        self.assertEqual(len(offered), len(COMPLETIONS))


def main():
    parser = argparse.ArgumentParser()
    for option in ("--stage", "--readme", "--version"):
        parser.add_argument(option, required=True)
    known, rest = parser.parse_known_args()
    vars(ARGS).update(vars(known))
    result = unittest.main(argv=[sys.argv[0], "-v", *rest], exit=False).result
    return 0 if result.wasSuccessful() else 1


if __name__ == "__main__":
    sys.exit(main())
