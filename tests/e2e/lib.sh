#!/usr/bin/env bash
# Shared by the end-to-end tests: the real binary in a run folder, real X key events, the
# game stepped by the test, and one way to wait for what can be seen.
# Usage from a test: source lib.sh BUILD_DIR (KEEP_WORK=1 keeps the work folder to look at)
set -euo pipefail
BUILD=$1
E2E_DIR=$(cd "$(dirname "${BASH_SOURCE[0]}")" && pwd)
source "$E2E_DIR/../../scripts/xkeys.sh"
WORK=$(mktemp -d /tmp/travolk-e2e-XXXXXX)
trap 'if [ -n "${GAME:-}" ]; then kill "$GAME" 2>/dev/null || true; fi; [ -n "${KEEP_WORK:-}" ] || rm -rf "$WORK"' EXIT

fail() {
    echo "FAIL: $*"
    [ -f "$WORK/out.log" ] && { echo "--- log"; tail -n 40 "$WORK/out.log"; }
    exit 1
}

# a run folder of its own: the binary beside a copy of res/
make_run_folder() {
    cp "$BUILD/travolk" "$WORK/"
    cp -r "$BUILD/res" "$WORK/"
}

# wait_until SECONDS COMMAND...: runs COMMAND every tenth of a second until it succeeds;
# fails the test after SECONDS. The one way the tests wait.
wait_until() {
    local tries=$(($1 * 10))
    shift
    until "$@"; do
        tries=$((tries - 1))
        [ "$tries" -gt 0 ] || fail "waited for: $*"
        sleep 0.1
    done
}

# has_line LINE [COUNT]: the log holds LINE, COUNT times or more (once)
has_line() { [ "$(grep -a -c -x -F -- "$1" "$WORK/out.log")" -ge "${2:-1}" ]; }

# start_game [OPTION...]: the game on the clock, as a player starts it
start_game() {
    STEPPED=""
    # without the test's end of a step pipe: the pipe ends with the test, and so the game
    (cd "$WORK" && exec ./travolk "$@" 3>&- >"$WORK/out.log" 2>"$WORK/err.log") &
    GAME=$!
    WINDOW=$(travolk_find_window) || fail "the window did not open"
}

# start_stepped [OPTION...]: the game with its steps taken only when step asks, its time
# the steps taken; its first frame drawn
start_stepped() {
    rm -f "$WORK/steps" "$WORK/steps.taken"
    mkfifo "$WORK/steps"
    # held open for reading and writing, so neither the game's open nor the test's waits
    exec 3<>"$WORK/steps"
    start_game --step-pipe "$WORK/steps" "$@"
    STEPPED=yes
    STEPS_TAKEN=0
    step 1
}

taken_is() { [ "$(cat "$WORK/steps.taken" 2>/dev/null)" = "$1" ]; }

# step COUNT: COUNT steps at once, the last drawn; keys pressed before are seen by the first
step() {
    STEPS_TAKEN=$((STEPS_TAKEN + $1))
    echo "$1" >&3
    wait_until 30 taken_is "$STEPS_TAKEN"
}

# press KEY [STEPS]: KEY held over the window for STEPS steps (10), then let go and the
# release seen
press() {
    travolk_point_at "$WINDOW"
    xdotool keydown "$1"
    step "${2:-10}"
    xdotool keyup "$1"
    step 1
}

# Escape, and the game's end waited for (a stepped game takes the steps to read it); its
# exit status
quit_game() {
    if [ -z "$STEPPED" ]; then
        travolk_quit "$WINDOW" "$GAME" || true
        wait_exit 10
        return
    fi
    local status=0
    travolk_point_at "$WINDOW"
    xdotool keydown Escape
    echo 5 >&3
    wait_exit 10 || status=$?
    xdotool keyup Escape
    return "$status"
}

shot() { import -window "$WINDOW" "$WORK/$1.png"; }
probe() { "$BUILD/tests/shot_probe" "$@"; }
# picture_pixel PICTURE X Y: the pixel as RRGGBB (ImageMagick's, for the installed game's tests)
picture_pixel() { convert "$1" -format '%[hex:p{'"$2,$3"'}]' info: | cut -c 1-6; }
# Where the player is in a shot: the top-left corner of its colour and its width, as "X Y
# WIDTH" ("-1 -1 1" when the shot has none). ImageMagick's, so the installed game's tests
# find the player as the build's do.
player_in() {
    convert "$1" -alpha off -fuzz 9% -fill '#00FF00' -opaque '#FFF2B0' -fill black +opaque '#00FF00' -trim \
        -format '%X %Y %w\n' info: 2>/dev/null | tr -d +
}
now_ms() { echo $(($(date +%s%N) / 1000000)); }

# Two shots a second apart while the player runs left on the clock: fails unless it moved
# about a pixel a step, 62.5 a second: at most a fifth more, and at least three fifths of
# it, since a step waits for its drawing and a loaded machine's software renderer has
# been seen to take 49 (a step of twice the time, or half a pixel, makes 31). The game's
# pace is what is tested, so this alone waits on the clock. A screenshot is taken at some moment while import
# runs, which a loaded machine stretches: the time between the two lies between the gap of
# the two runs and their whole span. The player's x in each is left in RUN_X1 and RUN_X2.
expect_running_speed() {
    local t1 t2 t3 t4 moved
    t1=$(now_ms)
    shot moving1
    t2=$(now_ms)
    sleep 1
    t3=$(now_ms)
    shot moving2
    t4=$(now_ms)
    read -r RUN_X1 _ _ < <(player_in "$WORK/moving1.png")
    read -r RUN_X2 _ _ < <(player_in "$WORK/moving2.png")
    moved=$((RUN_X1 - RUN_X2))
    echo "moved $moved pixels in $((t3 - t2)) to $((t4 - t1)) ms"
    [ $((moved * 1000 * 5)) -ge $((62 * 3 * (t3 - t2))) ] && [ $((moved * 1000 * 5)) -le $((63 * 6 * (t4 - t1))) ] ||
        fail "moved $moved pixels in $((t3 - t2)) to $((t4 - t1)) ms, not about 62 a second"
}

gone() { ! kill -0 "$GAME" 2>/dev/null; }

# waits for the game to end by itself; fails after SECONDS; its exit status
wait_exit() {
    wait_until "${1:-10}" gone
    wait "$GAME"
}

SHUTDOWN="Shutting down game
Deleting Objects
Freeing sound
Freeing music
Closing SDL_mixer
Unloading graphics
Deleting textures
Deleting font textures
Graphics unloaded
Closing SDL_image
Closing SDL_ttf
Closing SDL"

expect_shutdown_last() {
    [ "$(tail -n 12 "$WORK/out.log")" = "$SHUTDOWN" ] || fail "the log does not end with the shutdown lines"
}

# expect_cells_as_in SHOT MAP: every cell's centre in the window's picture SHOT is as the
# maze file MAP (in a data folder's res/txt/) says: a wall's fill (as the folder's maze
# picture has it at its first cell, a border wall), a pellet's white or green, away from
# the actors
expect_cells_as_in() {
    local wall
    wall=$(picture_pixel "$(dirname "$2")/../gfx/map4.png" 8 8)
    convert "$1" txt:- | awk -F'[,: ]+' '$1 % 16 == 8 && $2 % 16 == 8 {print int($2 / 16), int($1 / 16), $0}' |
        sed -E 's/^([0-9]+) ([0-9]+) .*#([0-9A-F]{6}).*/\1 \2 \3/' >"$WORK/centres.txt"
    local wrong
    wrong=$(awk -v wall="$wall" 'NR == FNR {row[NR - 1] = $0; next}
        {r = $1; c = $2; cell = substr(row[r], c + 1, 1)
         if ((r >= 10 && r <= 12) || (r >= 22 && r <= 24 && c >= 13 && c <= 17)) next
         if (cell == "X" && $3 != wall) print r "," c " wall " $3
         if ((cell == "D" || cell == "B") && ($3 == "000000" || $3 == wall)) print r "," c " pellet " $3}' \
        "$2" "$WORK/centres.txt")
    [ -z "$wrong" ] || fail "cells not as $2 says: $(echo "$wrong" | head -n 5)"
    [ "$(wc -l <"$WORK/centres.txt")" = 868 ] || fail "read $(wc -l <"$WORK/centres.txt") cell centres"
}

# the remembered settings of the runs of one test, and the files the game makes again, stay
# in its own folder
export XDG_CONFIG_HOME="$WORK/config"
export XDG_CACHE_HOME="$WORK/cache"
