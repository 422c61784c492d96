# What the Wine tests share: the test run again inside a virtual display, the end-to-end
# harness over the Linux build (the test's second argument), and a Wine of its own in the
# work folder, without the .NET and browser add-ons it would offer to fetch.
# Usage: source "$(dirname "$0")/lib.sh" "$@", first thing in a test taking FILE LINUX_BUILD
if [ "${WINE_TEST_SCREEN:-}" != 1 ]; then
    WINE_TEST_SCREEN=1 exec xvfb-run -a -s "-screen 0 1024x768x24 -noreset" bash "$0" "$@"
fi
source "$(dirname "${BASH_SOURCE[0]}")/../e2e/lib.sh" "$2"
trap 'if [ -n "${GAME:-}" ]; then kill "$GAME" 2>/dev/null || true; fi; wineserver -k 2>/dev/null || true; [ -n "${KEEP_WORK:-}" ] || rm -rf "$WORK"' EXIT
export WINEPREFIX="$WORK/wine" WINEDEBUG=-all WINEDLLOVERRIDES="mscoree,mshtml="
wineboot --init >/dev/null 2>&1 || fail "wineboot"
