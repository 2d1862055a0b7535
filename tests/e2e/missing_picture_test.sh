#!/usr/bin/env bash
# The real game under Xvfb with a picture missing: one message naming it,
# status 1, nothing written. Ending a game that shows such a
# message ends its own message and no other.
set -uo pipefail
source "$(dirname "$0")/xvfb.sh"

# The main menu's own picture, read before its first frame, and a picture of
# play, read behind the menu once it shows.
for missing in data/menu/cursor.bmp data/briefings/mission5.bmp; do
  # Each case has a display of its own, as a player's start has.
  start_xvfb
  fresh_runtime
  rm "$work/run/$missing"
  start_game

  dialog=$(wait_window "xmessage") || fail "no message window for $missing"
  grep -q "Error : Could not load $missing" "$work/game.log" ||
    fail "the message does not name $missing"
  # A message window found as soon as it exists may not take keys yet: Return
  # is sent again until the window is gone.
  for _ in $(seq 1 20); do
    xdotool windowfocus --sync "$dialog" 2>/dev/null || true
    xdotool key --window "$dialog" Return 2>/dev/null || true
    sleep 0.3
    xdotool getwindowname "$dialog" > /dev/null 2>&1 || break
  done
  wait_game_end 10
  [ "$game_status" -eq 1 ] || fail "exit status $game_status without $missing, expected 1"
  [ ! -e "$work/run/SETTINGS.txt" ] || fail "SETTINGS.txt was written without $missing"
  [ ! -e "$work/run/save.sav" ] || fail "save.sav was written without $missing"
  kill "$xvfb_pid"
  wait "$xvfb_pid" 2>/dev/null
  xvfb_pid=
done
start_xvfb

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
