#!/usr/bin/env bash
# The game as a player starts it, on the clock: it shows the maze, the player runs at a
# pixel a step, and Escape closes it with the shutdown lines.
source "$(dirname "$0")/lib.sh" "$1"
make_run_folder
start_game
# a wall's outline beside the first corridor, as the maze picture has it
outline=$(picture_pixel "$WORK/res/gfx/map4.png" 15 20)
shows_maze() { shot start && [ "$(probe "$WORK/start.png" pixel 15 20)" = "$outline" ]; }
wait_until 10 shows_maze
[ "$(xdotool getwindowname "$WINDOW")" = "Travolk" ] || fail "caption"
size=$(xdotool getwindowgeometry --shell "$WINDOW" | awk -F= '/WIDTH|HEIGHT/{printf "%s ", $2}')
[ "$size" = "448 496 " ] || fail "window is $size"
# the maze picture: a wall outline, a pellet, and black corridor
[ "$(probe "$WORK/start.png" pixel 24 24)" != "000000" ] || fail "no pellet at the first corridor cell"
[ "$(probe "$WORK/start.png" pixel 24 32)" = "000000" ] || fail "the corridor is not black"
read -r x0 _ _ < <(player_in "$WORK/start.png")
travolk_point_at "$WINDOW"
xdotool keydown a
left_of_start() { shot running && [ "$(player_in "$WORK/running.png" | cut -d ' ' -f 1)" -lt "$x0" ]; }
wait_until 10 left_of_start
xdotool keyup a
expect_running_speed
quit_game || fail "exit code $?"
grep -a -qx "Game initialization successful" "$WORK/out.log" || fail "no start-up summary"
[ "$(head -n 1 "$WORK/out.log")" = "Loading graphics" ] || fail "first line"
expect_shutdown_last
echo "PASS"
