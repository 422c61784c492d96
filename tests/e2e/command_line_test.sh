#!/usr/bin/env bash
# The command line, read before SDL starts and so without a display: help, version,
# mistakes; then --datadir runs the game from elsewhere, in a window of the game's class.
source "$(dirname "$0")/lib.sh" "$1"
make_run_folder
cd "$WORK"
# in English unless a case names the language
nodisplay() { env -u DISPLAY -u LANGUAGE -u LC_ALL -u LC_MESSAGES -u LANG ./travolk "$@" >stdout.txt 2>stderr.txt; }

nodisplay --help || fail "--help exit $?"
cmp -s stdout.txt "$E2E_DIR/../../src/app/Usage.txt" && [ ! -s stderr.txt ] || fail "--help is not the usage text"
# the README's table of options is the usage's list
usage_options=$(sed -n 's/^  \(--[a-z-]*\( [A-Z][A-Z]*\)\?\)  .*/\1/p' stdout.txt)
readme_options=$(sed -n 's/^| `\(--[^`]*\)` |.*/\1/p' "$E2E_DIR/../../README.md")
[ -n "$usage_options" ] && [ "$usage_options" = "$readme_options" ] ||
    fail "README's options: $(echo $readme_options), the usage's: $(echo $usage_options)"
nodisplay --version || fail "--version exit $?"
# the changelog's newest version, whole
version=$(sed -n '1s/^travolk (\([^)]*\)) .*/\1/p' "$E2E_DIR/../../debian/changelog")
[ "$(cat stdout.txt)" = "travolk $version" ] || fail "version line: $(cat stdout.txt), not travolk $version"

# mistake -> exit 2, nothing on standard output
while IFS='|' read -r args what; do
    status=0
    nodisplay $args || status=$?
    [ "$status" = 2 ] && [ ! -s stdout.txt ] || fail "$args: exit $status"
    grep -q -- "$what" stderr.txt || fail "$args: no '$what' in $(cat stderr.txt)"
    [[ "$what" != Error:* ]] || [ "$(wc -l <stderr.txt)" = 1 ] || fail "$args: more than one line"
done <<'CASES'
--fly|Usage: travolk
--datadir|Usage: travolk
--datadir /no/such/folder|Error: Could not enter the data folder /no/such/folder (
--maze|Error: --maze needs a maze file
--maze /no/such/file|Error: cannot read /no/such/file
--scale 0|Error: --scale needs a whole number from 1 to 8
--scale 9|Error: --scale needs a whole number from 1 to 8
--scale two|Error: --scale needs a whole number from 1 to 8
--scale|Error: --scale needs a whole number from 1 to 8
--speed 24|Error: --speed needs a whole percent from 25 to 100
--speed 101|Error: --speed needs a whole percent from 25 to 100
--speed 50%|Error: --speed needs a whole percent from 25 to 100
--speed|Error: --speed needs a whole percent from 25 to 100
--seed|Error: --seed needs a whole number from 0 to 4294967295
--seed 4294967296|Error: --seed needs a whole number from 0 to 4294967295
--seed -1|Error: --seed needs a whole number from 0 to 4294967295
--seed 1e3|Error: --seed needs a whole number from 0 to 4294967295
CASES

# The player's language as the locale says it (the system's locales made here, as a
# desktop has them): LANGUAGE first, then LC_ALL, LC_MESSAGES and LANG; every option said
# in it; the mark of an error as in English; the C locale in English, as every program.
mkdir -p "$WORK/locales"
for locale in de_DE es_ES fr_FR pt_BR; do
    localedef -i "$locale" -f UTF-8 "$WORK/locales/$locale.UTF-8" || fail "no locale $locale made"
done
while IFS='|' read -r variables args said; do
    env -u LANGUAGE -u LC_ALL -u LC_MESSAGES LOCPATH="$WORK/locales" $variables ./travolk $args >stdout.txt 2>stderr.txt || true
    grep -q -- "$said" stdout.txt stderr.txt || fail "$variables $args: no '$said' in $(cat stdout.txt stderr.txt)"
done <<'CASES'
LANGUAGE=fr LANG=de_DE.UTF-8|--help|^Utilisation : travolk
LANG=de_DE.UTF-8|--scale 0|^Error: --scale braucht eine ganze Zahl von 1 bis 8$
LC_MESSAGES=es_ES.UTF-8 LANG=fr_FR.UTF-8|--datadir|^travolk: --datadir necesita una carpeta$
LC_ALL=pt_BR.UTF-8 LANG=de_DE.UTF-8|--seed|^Error: --seed precisa de um número inteiro de 0 a 4294967295$
LANGUAGE=fr LC_ALL=C|--help|^Usage: travolk
CASES
env LOCPATH="$WORK/locales" LANG=de_DE.UTF-8 LANGUAGE=fr ./travolk --help >stdout.txt
if grep -x -F -f <(grep '^  --' "$E2E_DIR/../../src/app/Usage.txt") stdout.txt; then
    fail "options said in English in French"
fi

# played from /, with the run folder given
cp travolk /tmp/travolk-e2e-bin.$$
(cd / && exec "/tmp/travolk-e2e-bin.$$" --datadir "$WORK" >"$WORK/out.log" 2>"$WORK/err.log") &
GAME=$!
WINDOW=$(travolk_find_window) || fail "the window did not open"
xdotool search --class '^travolk$' | grep -qx "$WINDOW" || fail "the window's class is not travolk"
travolk_quit "$WINDOW" "$GAME" || true
wait_exit 10 || fail "exit code $?"
rm -f "/tmp/travolk-e2e-bin.$$"
grep -a -qx "Game initialization successful" out.log || fail "no successful start"
echo "PASS"
