#!/usr/bin/env bash
# Installs from Debian's packages what a step needs, and configures and builds. Sourced by
# run.sh (the game alone, for players) and test.sh (the game, its tools and the whole
# suite); a second call rebuilds only what changed.
set -euo pipefail

TRAVOLK_ROOT=$(cd "$(dirname "${BASH_SOURCE[0]}")/.." && pwd)
TRAVOLK_BUILD="$TRAVOLK_ROOT/build"
# the oldest Debian release the project builds and plays on
TRAVOLK_OLDEST_RELEASE=bookworm
# the cross compiler's target for the Windows game
TRAVOLK_WINDOWS_HOST=x86_64-w64-mingw32

# to build and play
TRAVOLK_GAME_PACKAGES=(g++ cmake make libsdl1.2-dev libsdl-image1.2-dev libsdl-ttf2.0-dev
    libsdl-mixer1.2-dev libgl-dev libpng-dev fonts-liberation gettext)
# to play without a display: a virtual one, keys for it, and the screenshot
TRAVOLK_HEADLESS_PACKAGES=(xvfb xauth xdotool imagemagick)
# to build and run the tests (the release preset): the test and benchmark libraries,
# libspng (the browser's PNG reader, which the tests hold to SDL_image), fonttools for the browser's font, which a test holds to the full font, the compiler
# cache, and locales, of which the tests make the locales a player's system has
TRAVOLK_TEST_PACKAGES=(libgtest-dev libbenchmark-dev libpng-dev libspng-dev libfreetype-dev fonttools ccache locales
    "${TRAVOLK_HEADLESS_PACKAGES[@]}")
# the sanitizer build's compiler, runtime and symbolizer
TRAVOLK_SANITIZER_PACKAGES=(clang libclang-rt-dev llvm)

# The virtual display of the headless runs and the tests. Without -noreset the server resets
# whenever its last client leaves, and a client connecting meanwhile is refused.
TRAVOLK_XVFB=(xvfb-run -a -s "-screen 0 1280x1024x24 -noreset")

# apt-get with its arguments, as every script here runs it: while another package manager
# holds a package lock (a fresh desktop's unattended upgrades, a second terminal), it
# waits up to TRAVOLK_APT_LOCK_WAIT seconds, says once what it waits for, and then fails
# with a clear line. apt's own DPkg::Lock::Timeout does not cover the package lists' lock.
TRAVOLK_APT_LOCK_WAIT=600
# how apt says that a lock is held: naming its holder or not ("is another process using
# it?"), for the lists, the archives and dpkg; not when the lock is refused ("are you root?")
TRAVOLK_APT_LOCK_HELD='Could not get lock|is another process using it\?'
travolk_apt_get() {
    local sudo="" output status waited=0
    [ "$(id -u)" -ne 0 ] && sudo="sudo"
    while :; do
        status=0
        output=$(DEBIAN_FRONTEND=noninteractive $sudo apt-get -o DPkg::Lock::Timeout=5 "$@" 2>&1) || status=$?
        if [ "$status" -eq 0 ] || ! grep -Eq "$TRAVOLK_APT_LOCK_HELD" <<<"$output"; then
            break
        fi
        if [ "$waited" -ge "$TRAVOLK_APT_LOCK_WAIT" ]; then
            echo "Error: another package manager still holds the package lock after $((TRAVOLK_APT_LOCK_WAIT / 60))" \
                "minutes; run this again once it has finished" >&2
            return "$status"
        fi
        if [ "$waited" -eq 0 ]; then
            echo "Waiting up to $((TRAVOLK_APT_LOCK_WAIT / 60)) minutes for another package manager to finish:" \
                "$(grep -m 1 -o 'held by process [0-9]* ([^)]*)' <<<"$output" || echo "the package lock is held")"
        fi
        sleep 5
        waited=$((waited + 5))
    done
    [ "$status" -eq 0 ] || printf '%s\n' "$output" >&2
    return "$status"
}

# Installs the packages named that are not installed yet.
travolk_install_packages() {
    local missing=()
    for package in "$@"; do
        dpkg -s "$package" >/dev/null 2>&1 || missing+=("$package")
    done
    [ ${#missing[@]} -eq 0 ] && return 0
    echo "Installing ${missing[*]}"
    travolk_apt_get update -qq
    travolk_apt_get install -y -qq --no-install-recommends "${missing[@]}"
}

# Where a release's libsdl1.2-dev is classic SDL 1.2, Debian's libsdl1.2-compat puts the
# other implementation, sdl12-compat, beside it (the compat preset's library path); the
# tests run under both.
travolk_classic_sdl() {
    [[ "$(dpkg-query -W -f='${Version}' libsdl1.2debian 2>/dev/null)" == 1.2.15* ]]
}

travolk_install_test_packages() {
    travolk_install_packages "${TRAVOLK_GAME_PACKAGES[@]}" "${TRAVOLK_TEST_PACKAGES[@]}" "${TRAVOLK_SANITIZER_PACKAGES[@]}"
    if travolk_classic_sdl; then
        travolk_install_packages libsdl1.2-compat
    fi
}

# travolk_date_builds: dates what the builds make (the linkers, strip and packers read it)
# with the release's time as CMake reads it, unless SOURCE_DATE_EPOCH is set; needs cmake
travolk_date_builds() {
    SOURCE_DATE_EPOCH=${SOURCE_DATE_EPOCH:-$(cmake -P "$TRAVOLK_ROOT/cmake/Version.cmake")}
    export SOURCE_DATE_EPOCH
}

# travolk_names_no_folder FOLDER... -- PATH...: fails, listing them, when files under the
# PATHs name one of the build FOLDERs
travolk_names_no_folder() {
    local folders=()
    while [ "$1" != -- ]; do
        folders+=(-e "$1")
        shift
    done
    shift
    if grep -r -l -F "${folders[@]}" "$@"; then
        echo "FAIL: the files above name a build folder ($*)"
        return 1
    fi
}

# travolk_copy_sources DIR: the tree as it is here, without what git ignores, into DIR
travolk_copy_sources() {
    mkdir -p "$1"
    (cd "$TRAVOLK_ROOT" && git ls-files -z --cached --others --exclude-standard | tar --null -T - --ignore-failed-read -cf -) |
        tar -C "$1" -xf -
}

# The game and its data alone, in build/ or the folder given (Release).
travolk_build_game() {
    local build=${1:-$TRAVOLK_BUILD}
    cmake -S "$TRAVOLK_ROOT" -B "$build" -DCMAKE_BUILD_TYPE=Release -DBUILD_TESTING=OFF >/dev/null
    cmake --build "$build" -j "$(nproc)" --target travolk
}

# The presets' builds compile through Debian's ccache (the presets read the launcher from
# TRAVOLK_COMPILER_LAUNCHER). As root (CI) the cache lies in /var/cache, so a machine's later
# runs reuse it, whatever folder the sources are in.
travolk_compiler_cache() {
    command -v ccache >/dev/null || return 0
    export TRAVOLK_COMPILER_LAUNCHER=ccache CCACHE_BASEDIR="$TRAVOLK_ROOT" CCACHE_NOHASHDIR=1
    if [ "$(id -u)" -eq 0 ]; then
        export CCACHE_DIR=${CCACHE_DIR:-/var/cache/travolk/ccache}
    fi
}

# travolk_preset NAME [TARGET...]: configures and builds the preset NAME (everything, or the
# targets named)
travolk_preset() {
    local name=$1
    shift
    (cd "$TRAVOLK_ROOT" && cmake --preset "$name" >/dev/null &&
        cmake --build --preset "$name" -j "$(nproc)" ${1:+--target "$@"})
}

# travolk_ctest PRESET [ARGUMENTS...]: the preset's tests, in a virtual display
travolk_ctest() {
    local name=$1
    shift
    (cd "$TRAVOLK_ROOT" && "${TRAVOLK_XVFB[@]}" ctest --preset "$name" -j "$(nproc)" "$@")
}

# What the sanitizer build's tests run with besides the preset's settings. Mesa unloads its
# software renderer when the display closes; loaded from the start it stays, so what it
# keeps to the end is neither reported as lost nor reported without a name.
travolk_preload_renderer() {
    local driver
    driver="/usr/lib/$(gcc -print-multiarch)/dri/swrast_dri.so"
    if [ -f "$driver" ]; then
        export LD_PRELOAD="$driver"
    fi
}
