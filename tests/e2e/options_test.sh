#!/usr/bin/env bash
# The player's choices in the real game, with real keys: keys chosen in the settings file
# steer and pause in place of the letters while the arrows still steer; the same seed and
# presses log the same game, step for step, at full speed and at half speed with the
# steady power-up; keys that cannot be played cost one line, and the other settings count.
source "$(dirname "$0")/lib.sh" "$1"
make_run_folder
cd "$WORK"
mkdir -p config/travolk
printf 'key_up=i\nkey_pause=space\n' >config/travolk/settings

# where the player is in a new shot: "X Y"
player_now() {
    shot "$1"
    read -r x y _ < <(player_in "$WORK/$1.png")
    echo "$x $y"
}

# the same presses, each with what it must do to the player (from the start, up is open)
play_seeded() {
    start_stepped --seed 7 "$@"
    local start
    start=$(player_now start)
    press w 10
    [ "$(player_now w)" = "$start" ] || fail "w still moves the player: $start, then $(player_now w)"
    local x y up_x up_y down_x down_y
    read -r x y <<<"$start"
    press i 10
    read -r up_x up_y <<<"$(player_now i)"
    [ "$up_x" = "$x" ] && [ "$up_y" -le $((y - 10)) ] || fail "i moved the player from $start to $up_x $up_y"
    press Down 4
    read -r down_x down_y <<<"$(player_now down)"
    [ "$down_x" = "$x" ] && [ "$down_y" -gt "$up_y" ] || fail "the down arrow moved the player to $down_x $down_y"
    step 600
    press p
    press space 1
    step 100
    press space 1
    quit_game || fail "exit code $?"
    [ "$(grep -a -x -E 'Pausing|Not pausing' out.log | tr '\n' ' ')" = "Pausing Not pausing " ] || fail "pause lines"
}

play_seeded
mv out.log full.log
play_seeded --speed 50 --steady-power
cmp -s full.log out.log || fail "the game at half speed and steady logs otherwise: $(diff -a full.log out.log | head -n 5)"
[ "$(grep -a -c -x -E '[0-3]' out.log)" -ge 10 ] || fail "too few of the enemies' decisions to compare"

printf 'key_up=i\nkey_down=i\nscale=2\n' >config/travolk/settings
start_stepped
[ "$(xdotool getwindowgeometry --shell "$WINDOW" | awk -F= '/WIDTH|HEIGHT/{printf "%s ", $2}')" = "896 992 " ] ||
    fail "scale=2 did not count"
quit_game || fail "exit code $?"
[ "$(head -n 1 out.log)" = "Error: Settings file $WORK/config/travolk/settings: key_up and key_down share the key i, using the default keys" ] ||
    fail "the keys' line: $(head -n 1 out.log)"
echo "PASS"
