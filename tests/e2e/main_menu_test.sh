#!/usr/bin/env bash
# The real game under Xvfb: the main menu shows, Escape ends the program with
# status 0 and the level is recorded; the settings, which the player did
# not switch, are not written.
set -uo pipefail
source "$(dirname "$0")/xvfb.sh"

start_xvfb
fresh_runtime
start_game
wait_window Voltrunner > /dev/null || fail "no game window"
sleep 1.5

expect_screen "$work/run/data/menu/mainmenu.bmp" "the main menu"

press Escape
wait_game_end 10
[ "$game_status" -eq 0 ] || fail "exit status $game_status"
[ -e "$work/run/SETTINGS.txt" ] && fail "SETTINGS.txt was written with no switch changed"
[ -f "$work/run/save.sav" ] || fail "save.sav was not written"
[ "$(head -1 "$work/run/save.sav")" = "1" ] || fail "save.sav does not record level 1"
echo "main menu shown, Escape ended the game with status 0"
