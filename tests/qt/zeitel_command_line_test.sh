#!/usr/bin/env bash
# The desktop program's options through the real binary, with no display at
# all: --help and --version answer like any desktop program's, a bad
# argument is named with the usage, Qt's own options are left to Qt.
# Usage: zeitel_command_line_test.sh PATH-TO-zeitel
set -uo pipefail
zeitel=$1
failures=0
out=$(mktemp) err=$(mktemp)
trap 'rm -f "$out" "$err"' EXIT
unset DISPLAY WAYLAND_DISPLAY QT_QPA_PLATFORM

fail() {
  echo "FAIL: $*" >&2
  failures=$((failures + 1))
}

# run NAME STATUS STDOUT-PATTERN STDERR-PATTERN -- ARGS... (extended regexps;
# an empty pattern wants the stream empty)
run() {
  local name=$1 status=$2 want_out=$3 want_err=$4
  shift 5
  "$zeitel" "$@" >"$out" 2>"$err" </dev/null
  local got=$?
  [[ $got == "$status" ]] || fail "$name: exit $got, wanted $status ($(cat "$err"))"
  for stream in out err; do
    local file=${!stream} pattern
    [[ $stream == out ]] && pattern=$want_out || pattern=$want_err
    if [[ -z $pattern ]]; then
      [[ ! -s $file ]] || fail "$name: std$stream not empty: $(cat "$file")"
    else
      grep -Eq -- "$pattern" "$file" || fail "$name: std$stream [$(cat "$file")] lacks /$pattern/"
    fi
  done
}

run "--version" 0 '^zeitel 1\.3\.0\.1$' '' -- --version
run "-v" 0 '^zeitel 1\.3\.0\.1$' '' -- -v
run "--help" 0 '^Usage: zeitel ' '' -- --help
run "-h after a Qt option" 0 '^Usage: zeitel ' '' -- -style Fusion -h
[[ $("$zeitel" --version | wc -l) == 1 ]] || fail "--version: more than one line"
"$zeitel" --help | grep -q 'zeitel-calc' || fail "--help does not point to zeitel-calc"

run "unknown option" 2 '' '^zeitel: unknown option --frobnicate$' -- --frobnicate
grep -q '^Usage: zeitel ' "$err" || fail "unknown option: no usage on stderr"
run "unknown single-dash option" 2 '' 'unknown option -x' -- -x
run "a flag with a value" 2 '' 'unknown option -reverse=1' -- -reverse=1
run "a Qt option without its value" 2 '' 'option -platform needs a value' -- -platform
run "a stray argument" 2 '' "unexpected argument 'notes.txt'" -- notes.txt
run "an argument after --" 2 '' "unexpected argument '--help'" -- -- --help

# Qt's own options are accepted; with no display the program says so.
run "Qt options" 1 '' '^zeitel: no display' -- -style Fusion -reverse --qwindowtitle=Z
run "no arguments" 1 '' '^zeitel: no display.*zeitel-calc' --

exit $((failures > 0))
