#!/usr/bin/env bash
# zeitel.exe under Wine, beside a bare Win32 dialog: start-up time, working
# set and size. bench/wine_startup.py BUILD_DIR OUT_DIR.
exec python3 "$(dirname "$0")/wine_startup.py" "$@"
