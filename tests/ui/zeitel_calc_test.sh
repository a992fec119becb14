#!/usr/bin/env bash
# zeitel-calc through the real binary: the plain form, line mode, --trace,
# the answers to message boxes, the language, and every error exit.
# Usage: zeitel_calc_test.sh PATH-TO-zeitel-calc VERSION
set -uo pipefail
calc=$1 version=$2
# The program's own language unless a case names another.
unset LANGUAGE LC_ALL LC_MESSAGES LANG
failures=0
out=$(mktemp) err=$(mktemp)
trap 'rm -f "$out" "$err"' EXIT

fail() {
  echo "FAIL: $*" >&2
  failures=$((failures + 1))
}

# expect NAME STATUS STDOUT -- ARGS... ; stdin from $input (empty by default)
expect() {
  local name=$1 status=$2 want=$3
  shift 4
  printf '%s' "${input:-}" | "$calc" "$@" >"$out" 2>"$err"
  local got=$?
  [[ $got == "$status" ]] || fail "$name: exit $got, wanted $status ($(cat "$err"))"
  [[ "$(cat "$out")" == "$want" ]] || fail "$name: printed [$(cat "$out")], wanted [$want]"
}

expect "plain form" 0 $'26:40\n0d  0h  26m  40s' -- '0:15+3:40+22:45' '{Enter}'
expect "sign marks" 0 $'-0:2\n-0d  0h  0m  2s' -- '3-5{Enter}'

# Shift or Ctrl pressed alone, and a copy, are no keystrokes: the negative
# result stays the accumulator, and the operator after {Shift} replaces '+'.
for script in '3-5{Enter}{Shift}+1{Enter}' '3-5{Enter}{Ctrl}{Ctrl+C}+1{Enter}' \
  '3-5{Enter}{Ctrl+C}+1{Enter}' '3-5{Enter}{Ctrl+Ins}+1{Enter}'; do
  expect "$script" 0 $'-0:1\n-0d  0h  0m  1s' -- "$script"
done
expect "an operator after {Shift}" 0 $'0:15\n0d  0h  0m  15s' -- '5+{Shift}*3{Enter}'
# Delete, Shift+Delete and Shift+Insert are checked on the text they leave.
# (Not `input`: expect feeds that to the program's standard input, which a
# program given its keys as arguments never reads.)
while IFS='|' read -r script line result; do
  expect "$script" 0 "$line"$'\n'"$result" -- "$script"
done <<'EOF'
1:30{clip:abc}{Shift+Ins}|1:30|0d  0h  1m  30s
1:30{clip:abc}{Shift+Ins}+5{Enter}|1:35|0d  0h  1m  35s
1.5:2.5{Left}{Left}{Left}{Left}{Del}+1{Enter}|1:33.5|0d  0h  1m  33.5s
1.5:2.5{select:3,4}{Shift+Del}|1.5:2.5|0d  0h  1m  32.5s
1:30{select:0,4}{clip:2:00}{Shift+Ins}+1{Enter}|2:1|0d  0h  2m  1s
EOF
input=$'0:15+3:40+22:45\n5*\n' expect "line mode" 0 \
  $'26:40\n0d  0h  26m  40s\n0:25\n0d  0h  0m  25s' --
input=$'90\r\n' expect "line mode ignores CR" 0 $'90\n0d  0h  1m  30s' --

expect "closing stops the keys" 0 $'90\n0d  0h  1m  30s' -- '90{Esc}12'
grep -q 'not played' "$err" || fail "closing: no word about the keys left"
grep -q '終了の確認' "$err" || fail "closing: the question is not on stderr"

for bad in '{Foo}' '{Enter' '{select:x,1}' '{click:Nothing}'; do
  expect "error $bad" 2 "" -- "90" "$bad"
  grep -q 'offset 2' "$err" || fail "error $bad: offset not named: $(cat "$err")"
done
input=$'12\n3{Bad}\n' expect "error in line mode" 2 $'12\n0d  0h  0m  12s' --
grep -q 'offset 1 of line 2' "$err" || fail "line mode error: $(cat "$err")"
expect "unknown option" 2 "" -- --frobnicate
for bad in '--lang de' '--lang' '--lang=' '--lang=EN'; do
  # shellcheck disable=SC2086
  expect "bad $bad" 2 "" -- $bad 90
  grep -q 'Usage: zeitel-calc' "$err" || fail "bad $bad: no usage: $(cat "$err")"
done

# An answer waits for the next box that has its button: the error box (OK
# alone) takes OK, and the question after it gets the Cancel, so the window
# stays and takes the 5.
expect "an answer waits for its question" 0 $'5\n0d  0h  0m  5s' -- '{answer:Cancel}1/0{Enter}{Esc}5'
grep -q '浮動小数点演算エラー.*-> OK' "$err" || fail "the error box's answer: $(cat "$err")"
grep -q '終了の確認.*-> Cancel' "$err" || fail "the question's answer: $(cat "$err")"
grep -q 'not taken' "$err" && fail "every answer was taken, yet: $(cat "$err")"
# An answer no box takes is named on stderr; the run still succeeds.
expect "an answer no box takes" 0 $'\n0d  0h  0m  0s' -- '{answer:Cancel}6/0{Enter}'
grep -q '^zeitel-calc: 1 answer was not taken' "$err" || fail "leftover answer: $(cat "$err")"
expect "answers no box takes" 0 $'\n0d  0h  0m  0s' -- '{answer:Cancel}{answer:OK}'
grep -q '^zeitel-calc: 2 answers were not taken' "$err" || fail "leftover answers: $(cat "$err")"

# The language of the boxes: --lang, else the environment.
question_in() { # LABEL WANTED ARGS... ; the exit question's text on stderr
  local label=$1 want=$2
  shift 2
  "$@" '{answer:Cancel}{Esc}' >"$out" 2>"$err" || fail "$label: exit $?"
  grep -qF "$want" "$err" || fail "$label: wanted \"$want\", got: $(cat "$err")"
}
ja='"Zeitel - 終了の確認": Zeitel を終了しますか？'
en='"Zeitel - Confirm exit": Quit Zeitel?'
question_in "no locale" "$ja" "$calc"
question_in "--lang en" "$en" "$calc" --lang en
question_in "--lang=en" "$en" "$calc" --lang=en
question_in "--lang ja over LANG" "$ja" env LANG=en_GB.UTF-8 "$calc" --lang ja
question_in "LANG=en_GB.UTF-8" "$en" env LANG=en_GB.UTF-8 "$calc"
question_in "LANG=de_DE.UTF-8" "$ja" env LANG=de_DE.UTF-8 "$calc"
question_in "LANG=C.UTF-8" "$ja" env LANG=C.UTF-8 "$calc"
question_in "LC_ALL over LANG" "$ja" env LC_ALL=ja_JP.UTF-8 LANG=en_GB.UTF-8 "$calc"
question_in "LANGUAGE first" "$en" env LANGUAGE=de:en LANG=ja_JP.UTF-8 "$calc"
question_in "LC_ALL=C silences LANGUAGE" "$ja" env LANGUAGE=en LC_ALL=C "$calc"

[[ $("$calc" --version) == "zeitel-calc $version" ]] || fail "--version"
"$calc" --help | grep -q -- '--trace' || fail "--help"

# --trace: one object after the start and after every key.
"$calc" --trace '90+' '{answer:Cancel}{Esc}' >"$out" 2>"$err"
[[ $(wc -l <"$out") == 6 ]] || fail "trace: $(wc -l <"$out") lines"
first=$(sed -n 1p "$out") plus=$(sed -n 4p "$out") esc=$(sed -n 6p "$out")
[[ $first == '{"key":null,"accepted":null,"input":"",'* ]] || fail "trace start: $first"
[[ $plus == *'"key":"+","accepted":false,"input":"90","selection":[0,2]'* ]] ||
  fail "trace +: $plus"
[[ $plus == *'"operator":"＋"'*'"operatorPending":1'* ]] || fail "trace + state: $plus"
[[ $esc == *'"messages":[{"caption":"Zeitel - 終了の確認","text":"Zeitel を終了しますか？","type":33,"answer":"Cancel"}],"closed":null}' ]] ||
  fail "trace Esc: $esc"
"$calc" --trace '{Esc}' 2>/dev/null | tail -1 | grep -q '"closed":2}$' || fail "trace closed"
# Each box with the answer it really got.
"$calc" --trace --lang en '{answer:Cancel}1/0{Enter}{Esc}' >"$out" 2>"$err"
grep -qF '"messages":[{"caption":"Zeitel - Floating-point arithmetic error","text":"A floating-point arithmetic error has occurred.","type":48,"answer":"OK"}]' "$out" ||
  fail "trace of the error box: $(cat "$out")"
tail -1 "$out" | grep -qF '"messages":[{"caption":"Zeitel - Confirm exit","text":"Quit Zeitel?","type":33,"answer":"Cancel"}],"closed":null}' ||
  fail "trace of the question: $(tail -1 "$out")"
if command -v python3 >/dev/null; then
  "$calc" --trace '1:30{click:Abs}s' | python3 -c 'import json,sys; [json.loads(l) for l in sys.stdin]' ||
    fail "trace is not JSON Lines"
fi

exit $((failures > 0))
