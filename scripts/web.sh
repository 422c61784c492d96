#!/usr/bin/env bash
# The game for the browser: builds its libraries from Debian's source packages and the game
# with Debian's emscripten into build-web/site/ (a static site: index.html and the files it
# loads; the web preset), then runs the site's tests (the web preset's): all of them in Debian's Chromium, and the scenarios
# every engine must pass in Firefox ESR and WebKitGTK (its WebKitWebDriver). Installs what
# it needs. Exits non-zero on any failure.
# Usage: scripts/web.sh             build and test
#        scripts/web.sh --build-only     build the site and its SHA256SUMS alone
#        scripts/web.sh --serve [PORT]   build if needed, then serve the site on 127.0.0.1
set -euo pipefail
source "$(dirname "$0")/setup.sh"
OUT="$TRAVOLK_ROOT/build-web"
SITE="$OUT/site"
TESTS="$TRAVOLK_ROOT/tests/web"

serve_port=""
build_only=""
case "${1:-}" in
"") ;;
--serve) serve_port=${2:-8080} ;;
--build-only) build_only=yes ;;
*)
    echo "Usage: $0 [--build-only | --serve [PORT]]" >&2
    exit 2
    ;;
esac

# the compiler and what builds Debian's sources; fonttools for the font's subset; Node.js for
# the tests and the server, and the certificates npm checks the registry's by; the browsers;
# the desktop game's build (the release preset), whose log and frame the browser's must match;
# the browsers' tests read the page in Japanese and Chinese with a font that has their glyphs
TRAVOLK_WEB_PACKAGES=(emscripten node-acorn nodejs esbuild ca-certificates dpkg-dev make cmake chromium fonts-liberation fonttools gettext)
TRAVOLK_TEST_BROWSERS=(firefox-esr webkit2gtk-driver fonts-droid-fallback)
# Debian's npm, unless the machine has an npm of its own
command -v npm >/dev/null || TRAVOLK_WEB_PACKAGES+=(npm)
if [ -n "$serve_port$build_only" ]; then
    travolk_install_packages "${TRAVOLK_WEB_PACKAGES[@]}"
else
    travolk_install_packages "${TRAVOLK_WEB_PACKAGES[@]}" "${TRAVOLK_TEST_BROWSERS[@]}" "${TRAVOLK_GAME_PACKAGES[@]}" \
        "${TRAVOLK_TEST_PACKAGES[@]}"
fi
source "$TRAVOLK_ROOT/scripts/web-env.sh"

# the libraries, then the site (the web preset) and its SHA256SUMS
build_site() {
    "$TRAVOLK_ROOT/scripts/web-deps.sh" "$OUT/deps"
    travolk_preset web travolk travolk_sums
    echo "Built $SITE"
}

if [ -n "$build_only" ]; then
    build_site
    exit 0
fi

if [ -n "$serve_port" ]; then
    # built again where the sources changed, so the page never shows a stale build; a page
    # that kept an older one for offline play offers the new one at its next reload
    build_site
    (cd "$TESTS" && [ -d node_modules ] || npm ci --no-audit --no-fund >/dev/null)
    exec node "$TESTS/serve.mjs" "$SITE" "$serve_port"
fi

build_site
# the desktop game and its maze tool, which the browser game must match: test.sh's build
travolk_compiler_cache
travolk_preset release travolk travolk-maze
# the site again, shipping another maze: the deploy test's second build
rm -rf "$OUT/crossroads"
"$TRAVOLK_ROOT/build/tools/travolk-maze" build "$TRAVOLK_ROOT/mazes/crossroads" "$OUT/crossroads" \
    --datadir "$TRAVOLK_ROOT/build" >/dev/null
travolk_preset web-second travolk travolk_site_stamp
(cd "$TESTS" && npm ci --no-audit --no-fund >/dev/null)
# the page's own logic, the site's size, and the browser suite, each file in a display of
# its own
(cd "$TRAVOLK_ROOT" && ctest --preset web -j 3)
