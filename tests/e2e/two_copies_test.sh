#!/usr/bin/env bash
# Two copies of the real game under Xvfb share the player's folder, as after
# a second start from the desktop's menu. Copy B, started first, waits in
# its main menu; copy A goes fullscreen, switches the music off and reaches
# level 2. B then ends from its main menu: save.sav still records level 2,
# and SETTINGS.txt and DISPLAY.txt still hold A's choices, since B changed
# neither.
set -uo pipefail
source "$(dirname "$0")/xvfb.sh"

# The copy that is not $game_pid is ended too if the test stops early.
other_pid=
stop_other() {
  [ -n "$other_pid" ] || return 0
  kill "$other_pid" 2>/dev/null
  wait "$other_pid" 2>/dev/null
}
trap 'stop_other; finish' EXIT

# Room for both 640x480 windows side by side.
start_xvfb 1400x600
fresh_runtime
quick_campaign

start_game
b_pid=$game_pid
b_window=$(wait_window Voltrunner) || fail "no window for copy B"
wait_files_read 10 || fail "copy B did not read its files"
sleep 1
xdotool windowmove "$b_window" 740 0
mv "$work/game.log" "$work/b.log"
other_pid=$b_pid

start_game
a_window=
for _ in $(seq 1 100); do
  a_window=$(xdotool search --name Voltrunner 2>/dev/null | grep -vx "$b_window" | head -1 || true)
  [ -n "$a_window" ] && break
  sleep 0.1
done
[ -n "$a_window" ] || fail "no window for copy A"
sleep 2
# X gives the keys to the window under the pointer.
xdotool mousemove 320 240
press F11             # fullscreen: DISPLAY.txt says so
sleep 1
xdotool mousemove 320 240
press Down
press Down
press Return          # Options
sleep 0.5
press Return          # Music: off
sleep 0.3
press Escape          # back to the main menu, marker on Options
sleep 0.5
press Up
press Up
press Return          # New game: level 1 ends at once, level 2 begins
wait_saved_level 10 2 || fail "copy A did not reach level 2"
[ "$(head -1 "$work/run/SETTINGS.txt" 2>/dev/null)" = 0 ] || fail "copy A did not keep the music off"
grep -qx "fullscreen 1" "$work/run/DISPLAY.txt" 2>/dev/null || fail "copy A did not keep fullscreen"
cp "$work/run/SETTINGS.txt" "$work/settings.a"
cp "$work/run/DISPLAY.txt" "$work/display.a"

# Copy B leaves from its main menu.
a_pid=$game_pid
game_pid=$b_pid
other_pid=$a_pid
kill -TERM "$b_pid"
wait_game_end 5
[ "$game_status" -eq 0 ] || fail "copy B ended with status $game_status"
[ "$(head -1 "$work/run/save.sav")" = 2 ] ||
  fail "copy B lowered save.sav to $(head -1 "$work/run/save.sav")"
cmp -s "$work/run/SETTINGS.txt" "$work/settings.a" ||
  fail "copy B wrote its own settings: $(tr '\n' ' ' < "$work/run/SETTINGS.txt")"
cmp -s "$work/run/DISPLAY.txt" "$work/display.a" ||
  fail "copy B wrote its own display: $(tr '\n' ' ' < "$work/run/DISPLAY.txt")"

game_pid=$a_pid
other_pid=
kill -TERM "$a_pid"
wait_game_end 5
[ "$game_status" -eq 0 ] || fail "copy A ended with status $game_status"
[ "$(head -1 "$work/run/save.sav")" = 2 ] || fail "save.sav no longer records level 2"
echo "copy B's exit kept copy A's level 2, music off and fullscreen"
