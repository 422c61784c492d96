#!/usr/bin/env bash
# Builds the game and runs the whole suite: in the Release build (the release preset); again
# in it under the other SDL 1.2 implementation where the system has two (compat); then in a
# build with AddressSanitizer, UndefinedBehaviorSanitizer and leak checking, which also
# replays the fuzzing corpora (sanitize). The tests that need a display run in a virtual one
# (Xvfb). Exits non-zero on any failure. The Debian package is built and tested by
# scripts/package.sh.
set -euo pipefail
source "$(dirname "$0")/scripts/setup.sh"
travolk_install_test_packages
travolk_compiler_cache

travolk_preset release
travolk_ctest release

if travolk_classic_sdl; then
    echo "The suite again under sdl12-compat"
    travolk_ctest compat
fi

travolk_preset sanitize
(travolk_preload_renderer && travolk_ctest sanitize)
