#!/usr/bin/env bash
# The real game under Xvfb with the menu marker picture missing: one message
# naming it, status 1, nothing written.
set -uo pipefail
source "$(dirname "$0")/xvfb.sh"

start_xvfb
fresh_runtime
rm "$work/run/data/menu/cursor.bmp"
start_game

dialog=$(wait_window "xmessage") || fail "no message window"
grep -q "Error : Could not load data/menu/cursor.bmp" "$work/game.log" ||
  fail "the message does not name the missing picture"
xdotool windowfocus --sync "$dialog" 2>/dev/null || true
xdotool key --window "$dialog" Return
wait_game_end 10
[ "$game_status" -eq 1 ] || fail "exit status $game_status, expected 1"
[ ! -e "$work/run/SETTINGS.txt" ] || fail "SETTINGS.txt was written"
[ ! -e "$work/run/save.sav" ] || fail "save.sav was written"
echo "missing picture reported, status 1, nothing written"
