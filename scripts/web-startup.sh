#!/usr/bin/env bash
# scripts/web-startup.sh [RUNS]: how long a visitor on a phone waits for the browser game,
# against a blank page measured in the same run (bench/web-startup.mjs: Debian's Chromium as
# a phone, its CPU four times slower, on slow 4G; the best of RUNS, 3 by default). Builds the
# site with scripts/web.sh --build-only and installs the browser tests' Node.js modules
# first. Not part of CI: its figures depend on the machine.
set -euo pipefail
source "$(dirname "$0")/setup.sh"
"$TRAVOLK_ROOT/scripts/web.sh" --build-only >/dev/null
(cd "$TRAVOLK_ROOT/tests/web" && npm ci --no-audit --no-fund >/dev/null)
TRAVOLK_SITE="$TRAVOLK_ROOT/build-web/site" TRAVOLK_MODULES="$TRAVOLK_ROOT/build-web/game/web/modules" node "$TRAVOLK_ROOT/bench/web-startup.mjs" "$TRAVOLK_ROOT/build-web/site" "${1:-3}"
