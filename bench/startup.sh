#!/usr/bin/env bash
# Start-up time and memory of the desktop program beside a bare Qt dialog,
# on a virtual X server: bench/startup.py BUILD_DIR OUT_DIR.
exec python3 "$(dirname "$0")/startup.py" "$@"
