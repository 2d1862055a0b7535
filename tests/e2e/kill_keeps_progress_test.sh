#!/usr/bin/env bash
# The real game under Xvfb, killed with SIGKILL: the level reached and a
# switch changed in the options were already written when they happened.
set -uo pipefail
source "$(dirname "$0")/xvfb.sh"

start_xvfb
fresh_runtime
quick_campaign
start_game
wait_window Voltrunner > /dev/null || fail "no game window"
wait_screen "$work/run/data/menu/mainmenu.bmp" 10 || fail "the main menu is not shown"
press Down
press Down
press Return          # Options
sleep 0.3
press Return          # Music: off
press Escape          # back to the main menu, marker on Options
sleep 0.3
press Up
press Up
press Return          # New game: level 1 ends at once, level 2 begins
sleep 3              # level 2 begins after about a second
kill -KILL "$game_pid"
wait_game_end 2
[ "$game_status" -eq 137 ] || fail "exit status $game_status, expected 137 (SIGKILL)"
[ "$(head -1 "$work/run/save.sav" 2>/dev/null)" = "2" ] || fail "save.sav does not record level 2"
[ "$(head -1 "$work/run/SETTINGS.txt" 2>/dev/null)" = "0" ] || fail "music off was not written"
grep -q "Here are the settings for Music and Sound!" "$work/run/SETTINGS.txt" ||
  fail "SETTINGS.txt is not in the game's format"
echo "killed in level 2: save.sav records 2 and music off was kept"
