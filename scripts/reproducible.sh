#!/usr/bin/env bash
# scripts/reproducible.sh: builds the Windows zip and installer and the browser site a
# second time, from a copy of the sources in another folder, in another time zone, locale
# and umask, and checks that each comes out byte for byte as its first build did and that no
# build folder's name is in them. diffoscope shows what differs. Run after scripts/windows.sh and
# scripts/web.sh.
# Usage: scripts/reproducible.sh                    the libraries of the first builds copied
#        scripts/reproducible.sh --with-libraries   the libraries built again too, as a
#                                                   verifier builds them (some minutes more)
set -euo pipefail
source "$(dirname "$0")/setup.sh"
ZIP=build-windows/travolk-windows-x64.zip
SITE=build-web/site
LIBRARIES=(build-windows/deps build-web/deps)
case "${1:-}" in
"" | --with-libraries) ;;
*)
    echo "Usage: $0 [--with-libraries]" >&2
    exit 2
    ;;
esac
for artefact in "$ZIP" "$SITE/index.html"; do
    [ -f "$TRAVOLK_ROOT/$artefact" ] || { echo "No $artefact: run scripts/windows.sh and scripts/web.sh first" >&2; exit 2; }
done
travolk_install_packages git unzip
again=$(mktemp -d /var/tmp/travolk-again.XXXXXX)
trap 'rm -rf "$again"' EXIT
second="$again/travolk-second-build"

travolk_copy_sources "$second"
if [ "${1:-}" != --with-libraries ]; then
    for deps in "${LIBRARIES[@]}"; do
        mkdir -p "$(dirname "$second/$deps")"
        cp -a "$TRAVOLK_ROOT/$deps" "$second/$deps"
    done
fi
echo "Building the zip and the site again in $second"
(
    cd "$second"
    umask 0077
    # every object compiled again, none taken from the compiler cache of the first build,
    # and the libraries the first build's or built again, never the machine's kept ones
    export TZ=Pacific/Chatham LC_ALL=C.UTF-8 CCACHE_DISABLE=1 TRAVOLK_LIBRARIES_CACHE=""
    scripts/windows.sh --build-only >"$again/windows.log" 2>&1 || { tail -n 30 "$again/windows.log"; exit 1; }
    scripts/web.sh --build-only >"$again/web.log" 2>&1 || { tail -n 30 "$again/web.log"; exit 1; }
)

# same FIRST SECOND: true when both are the same bytes; else diffoscope says how they differ
same() {
    if diff -r -q "$1" "$2" >/dev/null; then
        return 0
    fi
    travolk_install_packages diffoscope-minimal
    diffoscope --no-progress "$1" "$2" | head -n 200 || true
    return 1
}

status=0
same "$TRAVOLK_ROOT/$ZIP" "$second/$ZIP" && echo "The zip: the same bytes" || { echo "FAIL: the zip differs"; status=1; }
INSTALLER=$(cd "$TRAVOLK_ROOT" && echo build-windows/travolk-*-setup.exe)
same "$TRAVOLK_ROOT/$INSTALLER" "$second/$INSTALLER" && echo "The installer: the same bytes" ||
    { echo "FAIL: the installer differs"; status=1; }
same "$TRAVOLK_ROOT/$SITE" "$second/$SITE" && echo "The site: the same bytes, $(find "$TRAVOLK_ROOT/$SITE" -type f | wc -l) files" ||
    { echo "FAIL: the site differs"; status=1; }
# where each build was made, in what it made
unzip -q "$second/$ZIP" -d "$again/zip"
travolk_names_no_folder "$TRAVOLK_ROOT" "$second" -- "$again/zip" "$second/$SITE" || status=1
[ "$status" = 0 ] && echo "PASS: the zip, the installer and the site are reproducible, and name no build folder"
exit "$status"
