#!/usr/bin/env bash
# zeitel-calc's start-up, cost per key and memory over a million keys:
# bench/calc.py BUILD_DIR OUT_DIR.
exec python3 "$(dirname "$0")/calc.py" "$@"
