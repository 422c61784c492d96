#!/usr/bin/env bash
# The Windows installer under Wine: a silent install for the current user puts the game in
# the per-user programs folder with its Start-menu entry and its entry among the installed
# apps; the entry starts the game, which writes its log beside itself; a second install
# over the first keeps the player's settings; a silent uninstall leaves no file, entry or
# key behind, and the settings unless asked.
# Usage: tests/windows/installer_test.sh INSTALLER LINUX_BUILD
INSTALLER=$(realpath "$1")
source "$(dirname "$0")/lib.sh" "$@"
USER_DIR="$WINEPREFIX/drive_c/users/$(whoami)"
GAME_DIR="$USER_DIR/AppData/Local/Programs/Travolk"
ENTRY="$USER_DIR/AppData/Roaming/Microsoft/Windows/Start Menu/Programs/Travolk.lnk"
SETTINGS="$USER_DIR/AppData/Roaming/travolk/settings"
KEY='HKCU\Software\Microsoft\Windows\CurrentVersion\Uninstall\Travolk'

# a silent run of a program of the prefix, and every process it started, to their end; how
# long it took is said, not tested
silently() {
    local start=$SECONDS
    wine "$@" /S >/dev/null 2>&1 || fail "$(basename "$1") /S: exit code $?"
    wineserver -w
    echo "$(basename "$1") /S ${*:2}: $((SECONDS - start)) s"
}
key_value() { wine reg query "$KEY" /v "$1" 2>/dev/null | tr -d '\r' | awk -v name="$1" '$1 == name {$1 = ""; $2 = ""; sub(/^ +/, ""); print}'; }

silently "$INSTALLER"
[ -f "$GAME_DIR/travolk.exe" ] && [ -f "$GAME_DIR/res/txt/map" ] && [ -f "$GAME_DIR/uninstall.exe" ] ||
    fail "not installed in the per-user programs folder: $(ls "$USER_DIR/AppData/Local/Programs" 2>&1)"
[ -f "$ENTRY" ] || fail "no Start-menu entry"
[ "$(key_value DisplayName)" = Travolk ] || fail "the uninstall key's name: $(key_value DisplayName)"
[ "$(key_value DisplayVersion)" = "$("$BUILD/travolk" --version | cut -d ' ' -f 2)" ] || fail "the key's version: $(key_value DisplayVersion)"
[ -n "$(key_value Publisher)" ] && [[ "$(key_value DisplayIcon)" == *'\travolk.exe,0' ]] || fail "the key's publisher or icon"
[ $(($(key_value EstimatedSize))) -gt 1000 ] || fail "the key's size: $(key_value EstimatedSize)"

# the entry starts the game in its folder: it plays, and its log is beside it
(exec wine start /wait /unix "$ENTRY" >/dev/null 2>&1) &
GAME=$!
WINDOW=$(travolk_find_window) || fail "the entry's game did not open its window"
has_started() { [ -f "$GAME_DIR/stdout.txt" ] && tr -d '\r' <"$GAME_DIR/stdout.txt" | grep -a -q -x "Game initialization successful"; }
wait_until 20 has_started
travolk_quit "$WINDOW" "$GAME" || fail "the entry's game did not end"
wineserver -w
GAME=""

# a second install over the first keeps what the player chose
mkdir -p "$(dirname "$SETTINGS")"
printf 'scale=2\r\n' >"$SETTINGS"
silently "$INSTALLER"
[ "$(cat "$SETTINGS")" = $'scale=2\r' ] || fail "the second install changed the settings"

silently "$GAME_DIR/uninstall.exe"
[ ! -e "$GAME_DIR" ] || fail "left behind: $(find "$GAME_DIR")"
[ ! -e "$ENTRY" ] || fail "the Start-menu entry is left"
! wine reg query "$KEY" >/dev/null 2>&1 || fail "the uninstall key is left"
[ -f "$SETTINGS" ] || fail "the uninstall took the player's settings unasked"
# asked, it takes them too
silently "$INSTALLER"
silently "$GAME_DIR/uninstall.exe" /SETTINGS
[ ! -e "$(dirname "$SETTINGS")" ] || fail "the settings asked for are left"
echo "PASS"
