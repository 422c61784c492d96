#!/usr/bin/env bash
# The Windows game from its zip, under Wine in a virtual display, beside the Linux game
# built from the same sources: the log in stdout.txt, the picture, w/a/s/d, the fullscreen
# switch keeping every texture, Escape with exit code 0, the settings file a player wrote,
# the command line, and a missing picture and maze.
# Usage: tests/windows/wine_test.sh ZIP LINUX_BUILD
ZIP=$(realpath "$1")
source "$(dirname "$0")/lib.sh" "$@"
unzip -q "$ZIP" -d "$WORK/windows"
GAME_DIR="$WORK/windows/travolk"
[ -f "$GAME_DIR/travolk.exe" ] || fail "no travolk.exe in the zip"

start_windows_game() {
    rm -f "$GAME_DIR/stdout.txt"
    (cd "$GAME_DIR" && exec wine travolk.exe "$@" >/dev/null 2>&1) &
    GAME=$!
}
# stdout.txt with the line ends of a Windows text file taken off
windows_log() { tr -d '\r' <"$GAME_DIR/stdout.txt"; }
# the lines without the enemies' random decisions (lines of digits)
without_decisions() { grep -a -v -x -E '[0-9]+'; }
# the start-up lines
startup() { sed -n '1,/^Game initialization/p' | without_decisions; }
# the player's place in the window now: PX, PY
at() {
    import -window "$WINDOW" "$WORK/move.png"
    read -r PX PY _ <<<"$(player_in "$WORK/move.png")"
}
seen_at() { at && [ "$PX" -ge 0 ] && (($1)); }
# steer KEY CONDITION: KEY held until the player's place (PX, PY) meets CONDITION
steer() {
    travolk_point_at "$WINDOW"
    xdotool keydown "$1"
    wait_until 10 seen_at "$2"
    xdotool keyup "$1"
}
# the window's picture in SHOT.png, once two in a row are the same (a paused game's)
still() {
    import -window "$WINDOW" "$WORK/$1.png"
    import -window "$WINDOW" "$WORK/again.png"
    [ "$(compare -metric AE "$WORK/$1.png" "$WORK/again.png" null: 2>&1)" = 0 ]
}
# SHOT.png, the screen's or the window's (CROP: the screen's part), is the same as before.png
shows_before() {
    if [ -n "${2:-}" ]; then
        import -window root -crop "$2" +repage "$WORK/$1.png"
    else
        import -window "$WINDOW" "$WORK/$1.png"
    fi
    [ "$(compare -metric AE "$WORK/before.png" "$WORK/$1.png" null: 2>&1)" = 0 ]
}
windows_has() { [ -f "$GAME_DIR/stdout.txt" ] && windows_log | grep -a -q -x -F -- "$1"; }

# The Linux game's start, picture and log, to hold the Windows game to.
make_run_folder
start_stepped
step 60
import -window "$WINDOW" "$WORK/linux.png"
quit_game || fail "the Linux game: exit code $?"
startup <"$WORK/out.log" >"$WORK/linux-startup.log"

start_windows_game
WINDOW=$(travolk_find_window) || fail "the Windows game's window did not open"
[ "$(xdotool getwindowgeometry --shell "$WINDOW" | grep -E '^(WIDTH|HEIGHT)=' | tr '\n' ' ')" = "WIDTH=448 HEIGHT=496 " ] ||
    fail "the window is not 448 x 496"
wait_until 20 windows_has "Game initialization successful"
wait_until 10 seen_at "PX > 0"
cp "$WORK/move.png" "$WORK/windows.png"
windows_log | startup >"$WORK/windows-startup.log"
diff -a "$WORK/linux-startup.log" "$WORK/windows-startup.log" >/dev/null || fail "start-up lines differ from Linux"
grep -a -q -x 'Game initialization successful' "$WORK/windows-startup.log" || fail "no successful start"

# Same pictures, same renderer: the frames differ only where the four wandering enemies
# are, 13 x 13 pixels each, in either frame.
differing=$(compare -metric AE "$WORK/linux.png" "$WORK/windows.png" null: 2>&1 || true)
echo "pixels differing from the Linux frame: $differing"
[ "$differing" -le $((2 * 4 * 13 * 13)) ] || fail "the picture differs from Linux in $differing pixels"

# From the start, w leads up a corridor, s back down to the row, d and a along it.
read -r x0 y0 _ <<<"$(player_in "$WORK/windows.png")"
steer w "PY < y0"
y1=$PY
steer s "PY > y1"
y2=$PY
steer d "PX > x0"
x3=$PX
steer a "PX < x3"
x4=$PX
echo "player: start $x0,$y0; after w y=$y1, s y=$y2, d x=$x3, a x=$x4"

# A new context at every change of video mode: the textures come through the switch.
travolk_key "$WINDOW" p
wait_until 10 windows_has "Pausing"
wait_until 10 still before
travolk_key "$WINDOW" F11 0.3
# the desktop is 1024 x 768: the paused picture, whole, in its middle
wait_until 15 shows_before fullscreen 448x496+288+136
travolk_key "$WINDOW" F11 0.3
wait_until 15 shows_before after
travolk_key "$WINDOW" Escape
wait_exit 15 || fail "exit code $?"
windows_log >"$WORK/windows.log"
[ "$(grep -a -c -x -E 'Changing window size: (1024, 768|448, 496)' "$WORK/windows.log")" = 2 ] ||
    fail "the fullscreen switch lines"
grep -a -q -E '^Could not (create temporary rendering context|copy rendering context data)$' "$WORK/windows.log" &&
    fail "the textures were not shared before the switch"
[ "$(tail -n 12 "$WORK/windows.log")" = "$SHUTDOWN" ] || fail "stdout.txt does not end with the shutdown lines"

# A settings file the player wrote in Notepad: the fullscreen chosen is remembered, in the
# file's own line ends, and the player's lines stay.
SETTINGS="$WINEPREFIX/drive_c/users/$(whoami)/AppData/Roaming/travolk/settings"
mkdir -p "$(dirname "$SETTINGS")"
printf '# my pad\r\nkey_up=i\r\npad_pause=7\r\n' >"$SETTINGS"
start_windows_game --fullscreen
wait_until 20 windows_has "Game initialization successful"
travolk_quit "$(travolk_find_window)" "$GAME" || fail "the game with a settings file did not end"
wait "$GAME" || fail "exit code $? with a settings file"
[ "$(cat "$SETTINGS")" = $'# my pad\r\nkey_up=i\r\npad_pause=7\r\nfullscreen=1\r' ] || fail "settings: $(cat -A "$SETTINGS")"
ls "$(dirname "$SETTINGS")" | grep -q -v '^settings$' && fail "a temporary file was left: $(ls "$(dirname "$SETTINGS")")"

# The command line: an answer in stdout.txt, a mistake in stderr.txt and status 2.
rm -f "$GAME_DIR/stdout.txt" "$GAME_DIR/stderr.txt"
(cd "$GAME_DIR" && wine travolk.exe --version >/dev/null 2>&1) || fail "--version: exit code $?"
[ "$(windows_log)" = "$("$WORK/travolk" --version)" ] || fail "--version says $(windows_log)"
status=0
(cd "$GAME_DIR" && wine travolk.exe --bogus >/dev/null 2>&1) || status=$?
[ "$status" = 2 ] && grep -a -q 'unknown option --bogus' "$GAME_DIR/stderr.txt" || fail "an unknown option"

# A missing picture and a missing maze: the same lines as the Linux game's, and an end.
rm "$WORK/res/gfx/zop.png" "$WORK/res/txt/map" "$GAME_DIR/res/gfx/zop.png" "$GAME_DIR/res/txt/map"
(cd "$WORK" && ./travolk >"$WORK/broken-linux.log" 2>/dev/null) || fail "the Linux game failed"
start_windows_game
wait_exit 15 || fail "exit code $? with a missing maze"
diff -a <(without_decisions <"$WORK/broken-linux.log") <(windows_log | without_decisions) || fail "the lines for a missing picture and maze differ"
grep -a -q -x 'Error: Could not load map' "$WORK/broken-linux.log" || fail "no line for the missing maze"
echo "PASS"
