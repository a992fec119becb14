#!/usr/bin/env bash
# The page program in headless Chromium beside a static floor page: size,
# start-up, the cost of a key, memory. bench/web.mjs BUILD_DIR OUT_DIR.
exec node "$(dirname "$0")/web.mjs" "$@"
