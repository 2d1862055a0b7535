#!/usr/bin/env bash
# The real game under Xvfb: music switched off in the options survives a
# restart of the program; closing the window during play (the request a
# window manager sends) ends the game with status 0 and its files written.
set -uo pipefail
source "$(dirname "$0")/xvfb.sh"
here=$(dirname "$0")

start_xvfb
fresh_runtime
start_game
wait_window Voltrunner > /dev/null || fail "no game window"
sleep 1.5
music_off_and_leave music
[ "$(head -1 "$work/run/SETTINGS.txt")" = "0" ] || fail "music off was not saved"

start_game
window=$(wait_window Voltrunner) || fail "no game window the second time"
sleep 1.5
press Down
press Down
press Return          # Options
sleep 0.5
import -window root "$work/again.png"
# The music mark stands beside Music at (528, 44).
mark() { convert "$1" -crop 24x24+528+44 +repage "$work/$2.png"; }
mark "$work/music_on.png" on
mark "$work/music_off.png" off
mark "$work/again.png" now
to_off=$(difference "$work/now.png" "$work/off.png")
to_on=$(difference "$work/now.png" "$work/on.png")
awk -v off="$to_off" -v on="$to_on" 'BEGIN { exit !(off < 0.01 && on > 0.05) }' ||
  fail "the music switch does not show off after a restart (off $to_off, on $to_on)"
press Escape          # back to the main menu, marker on Options
sleep 0.3
press Up
press Up
press Return          # New game
sleep 1.5
press Return          # dismiss the briefing
sleep 2
xdotool keydown Right
sleep 0.5
/usr/bin/python3 "$here/close_window.py" "$window" || fail "could not send the close request"
xdotool keyup Right
wait_game_end 10
[ "$game_status" -eq 0 ] || fail "exit status $game_status after closing the window"
[ -f "$work/run/save.sav" ] || fail "save.sav was not written"
grep -q "Here are the settings for Music and Sound!" "$work/run/SETTINGS.txt" ||
  fail "SETTINGS.txt was not written"
[ "$(head -1 "$work/run/SETTINGS.txt")" = "0" ] || fail "music off was lost"
echo "music off survived a restart; closing the window saved and ended with 0"
