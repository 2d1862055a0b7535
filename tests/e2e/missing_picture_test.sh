#!/usr/bin/env bash
# The real game under Xvfb with the menu marker picture missing: one message
# naming it, status 1, nothing written. Ending a game that shows such a
# message ends its own message and no other.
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

# Another program's message, of the same kind, on the same display.
xmessage "Error : a message of another program" > /dev/null 2>&1 &
bystander=$!
start_game
dialog_pid=
for _ in $(seq 1 50); do
  dialog_pid=$(ps -o pid= --ppid "$game_pid" 2>/dev/null | head -1 | tr -d ' ')
  [ -n "$dialog_pid" ] && break
  sleep 0.1
done
[ -n "$dialog_pid" ] || fail "the game showed no message the second time"
sleep 0.3
stop_game
kill -0 "$dialog_pid" 2>/dev/null && fail "the game's own message is still shown"
kill -0 "$bystander" 2>/dev/null || fail "ending the game ended another program's message"
kill "$bystander"
echo "missing picture reported, status 1, nothing written; only the game's own message ended"
