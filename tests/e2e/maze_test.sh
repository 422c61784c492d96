#!/usr/bin/env bash
# The players' maze tool: a broken maze gets a report with line and column, a new one is
# made for a seed, and a good one becomes a data folder. The game handed a broken maze says
# why and writes nothing; asked for a new one, it says the seed and plays that seed's maze,
# with the pellets and the walls where the file has them.
source "$(dirname "$0")/lib.sh" "$1"
TOOL="$BUILD/tools/travolk-maze"
SOURCE=$(cd "$E2E_DIR/../.." && pwd)
cd "$WORK"

for maze in "$SOURCE/res/txt/map" "$SOURCE"/mazes/*; do
    [ -z "$("$TOOL" check "$maze")" ] || [[ "$maze" == */mazes/* ]] || fail "the shipped maze has findings"
    "$TOOL" check "$maze" >/dev/null || fail "$maze is not playable"
done
sed '24s/./X/16' "$SOURCE/res/txt/map" >blocked
status=0
"$TOOL" check blocked >report.txt || status=$?
[ "$status" = 1 ] || fail "a blocked start gave exit $status"
# the walled start is the one finding: what cannot be reached from it follows from it
[ "$(cat report.txt)" = "blocked:24:16: error: the player's start is not free" ] || fail "report: $(head -n 5 report.txt)"
status=0
"$TOOL" check no-such-file 2>/dev/null || status=$?
[ "$status" = 2 ] || fail "a missing file gave exit $status"
status=0
"$TOOL" build blocked refused --datadir "$BUILD" >/dev/null || status=$?
[ "$status" = 1 ] && [ ! -e refused ] || fail "an unplayable maze was built ($status)"

# a new maze: the same for its seed, with no finding, played as its file has it
"$TOOL" new --seed 7 made || fail "new"
"$TOOL" new --seed 7 | cmp -s - made || fail "seed 7 made another maze"
[ -z "$("$TOOL" check made)" ] || fail "the new maze has findings: $("$TOOL" check made | head -n 3)"
"$TOOL" build made cross --datadir "$BUILD" >/dev/null || fail "build"

cp "$BUILD/travolk" "$WORK/"
touch before
status=0
./travolk --datadir "$BUILD" --maze blocked 2>refused.txt >/dev/null || status=$?
[ "$status" = 1 ] || fail "a blocked maze gave exit $status"
[ "$(cat refused.txt)" = "blocked:24:16: error: the player's start is not free" ] || fail "refused: $(cat refused.txt)"
written=$(find "$WORK" "$BUILD/res" -type f -newer before ! -name refused.txt)
[ -z "$written" ] || fail "a refused maze wrote $written"

start_stepped --datadir "$BUILD" --new-maze
shot shot
quit_game || fail "exit code $?"
seed=$(sed -n '1s/^New maze \([0-9]*\): travolk --new-maze \1 plays it again$/\1/p' out.log)
[ -n "$seed" ] || fail "the seed was not said: $(head -n 1 out.log)"
played=$(echo cache/travolk/maze-*/res/txt/map)
"$TOOL" new --seed "$seed" | cmp -s - "$played" || fail "seed $seed played another maze than the tool's"
expect_cells_as_in shot.png "$played"

# built again from a game folder that lacks a picture: one line naming it, and the folder,
# with a file of the player's, exactly as it was
mkdir broken && cp -r "$BUILD/res" broken/ && rm broken/res/gfx/zop.png
echo "my notes" >cross/notes.txt
listing() { (cd cross && find . -printf '%p %l\n' | sort && md5sum res/txt/map notes.txt); }
listing >before.txt
status=0
"$TOOL" build "$SOURCE/res/txt/map" cross --datadir broken 2>said.txt >/dev/null || status=$?
[ "$status" = 2 ] || fail "a build without a picture gave exit $status"
[ "$(cat said.txt)" = "travolk-maze: cannot copy broken/res/gfx/zop.png (No such file or directory)" ] || fail "said: $(cat said.txt)"
listing | diff before.txt - || fail "the failed build changed cross"
[ -z "$(find . -maxdepth 1 -name '.cross*')" ] || fail "left behind: $(find . -maxdepth 1 -name '.cross*')"
"$TOOL" build "$SOURCE/res/txt/map" cross/ --datadir "$BUILD" >/dev/null || fail "the build again"
cmp -s cross/res/txt/map "$SOURCE/res/txt/map" && [ -f cross/notes.txt ] || fail "the build again did not replace the maze alone"
echo "PASS"
