#!/usr/bin/env bash
# Played for real, step by step: holding a moves the player left at a pixel a step, eating
# the pellets on its way; p freezes the picture and p again lets it go on; Escape quits.
source "$(dirname "$0")/lib.sh" "$1"
make_run_folder
start_stepped
shot before
[ "$(probe "$WORK/before.png" pixel 232 376)" != "000000" ] || fail "no pellet left of the player"
read -r x0 _ width < <(player_in "$WORK/before.png")
[ "$width" -ge 10 ] && [ "$x0" -ge 238 ] && [ "$x0" -le 242 ] || fail "player not at its start ($x0, $width pixels wide)"

press a 20
shot moving1
step 60
shot moving2
read -r x1 _ _ < <(player_in "$WORK/moving1.png")
read -r x2 _ _ < <(player_in "$WORK/moving2.png")
[ "$x1" -lt "$x0" ] && [ $((x1 - x2)) = 60 ] || fail "from $x0 the player ran to $x1, then to $x2 in 60 steps"
[ "$(probe "$WORK/moving2.png" pixel 232 376)" = "000000" ] || fail "the pellet on the way is still there"

press p
shot paused1
step 30
shot paused2
probe "$WORK/paused1.png" same "$WORK/paused2.png" || fail "the picture moves while paused"
press p
step 30
shot resumed
probe "$WORK/paused2.png" same "$WORK/resumed.png" && fail "the picture is still frozen"
quit_game || fail "exit code $?"
[ "$(grep -a -x -E 'Pausing|Not pausing' "$WORK/out.log" | tr '\n' ' ')" = "Pausing Not pausing " ] || fail "pause lines"
expect_shutdown_last
echo "PASS"
