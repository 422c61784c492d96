#!/usr/bin/env bash
# The game for Windows: cross-builds its libraries from Debian's source packages and the
# game with mingw-w64 (the windows preset), has CPack pack build-windows/travolk-windows-x64.zip
# and makensis build-windows/travolk-VERSION-setup.exe, with their SHA256SUMS beside them,
# and tests both under Wine in a virtual display against the Linux game built from the same
# sources (the release preset's). Installs what it needs. Exits non-zero on any failure.
# Usage: scripts/windows.sh               build and test
#        scripts/windows.sh --build-only  build the zip, the installer and their sums alone
set -euo pipefail
source "$(dirname "$0")/setup.sh"
OUT="$TRAVOLK_ROOT/build-windows"
ZIP="$OUT/travolk-windows-x64.zip"
case "${1:-}" in
"" | --build-only) ;;
*)
    echo "Usage: $0 [--build-only]" >&2
    exit 2
    ;;
esac
# the cross compiler, what unpacks and builds Debian's sources, Wine with the X11 and
# OpenGL libraries that its display driver loads, and what unpacks the zip
TRAVOLK_WINDOWS_PACKAGES=(g++-mingw-w64-x86-64 libz-mingw-w64-dev dpkg-dev autotools-dev make
    wine wine64 libgl1 libgl1-mesa-dri libxrandr2 libxrender1 libxi6 libxcursor1 libxxf86vm1
    libxcomposite1 libxinerama1 zip unzip nsis)
travolk_install_packages "${TRAVOLK_GAME_PACKAGES[@]}" "${TRAVOLK_HEADLESS_PACKAGES[@]}" "${TRAVOLK_WINDOWS_PACKAGES[@]}"

"$TRAVOLK_ROOT/scripts/windows-deps.sh" "$OUT/deps"

travolk_compiler_cache
travolk_preset windows travolk_installer
echo "Packed $ZIP ($(du -k "$ZIP" | cut -f1) KB) and the installer beside it:"
cat "$OUT/SHA256SUMS"
[ "${1:-}" = --build-only ] && exit 0
# the Linux game, whose picture and log the Windows game must match: test.sh's build
travolk_install_packages "${TRAVOLK_TEST_PACKAGES[@]}"
travolk_preset release travolk
travolk_ctest windows
