#!/usr/bin/env bash
# The player's choices in the real game, with real keys: keys chosen in the settings file
# steer and pause in place of the letters while the arrows still steer. (How the settings
# are read, and that a seed plays the same game at every speed, the game's own tests show.)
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

# presses, each with what it must do to the player (from the start, up is open)
start_stepped
start=$(player_now start)
press w 10
[ "$(player_now w)" = "$start" ] || fail "w still moves the player: $start, then $(player_now w)"
read -r x y <<<"$start"
press i 10
read -r up_x up_y <<<"$(player_now i)"
[ "$up_x" = "$x" ] && [ "$up_y" -le $((y - 10)) ] || fail "i moved the player from $start to $up_x $up_y"
press Down 4
read -r down_x down_y <<<"$(player_now down)"
[ "$down_x" = "$x" ] && [ "$down_y" -gt "$up_y" ] || fail "the down arrow moved the player to $down_x $down_y"
press p
press space 1
step 100
press space 1
quit_game || fail "exit code $?"
[ "$(grep -a -x -E 'Pausing|Not pausing' out.log | tr '\n' ' ')" = "Pausing Not pausing " ] || fail "pause lines"
echo "PASS"
