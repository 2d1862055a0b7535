#!/usr/bin/env bash
# The real game under Xvfb: SIGTERM, SIGINT and SIGHUP, in the main menu and
# in play, end the game within a second through its exit path: status 0,
# save.sav written (SETTINGS.txt only when a switch changed, which here
# none did). The game library's own quit keys, Ctrl+Alt+End, do the same.
set -uo pipefail
source "$(dirname "$0")/xvfb.sh"

start_xvfb
for where in menu play; do
  for signal in TERM INT HUP; do
    fresh_runtime
    quick_campaign
    start_game
    wait_window Voltrunner > /dev/null || fail "no game window"
    wait_screen "$work/run/data/menu/mainmenu.bmp" 10 || fail "the main menu is not shown"
    level=1
    if [ "$where" = play ]; then
      press Return    # New game: level 1 ends at once, level 2 is played
      wait_saved_level 10 2 || fail "level 2 was not reached"
      sleep 0.8       # its fade-in
      level=2
    fi
    kill -"$signal" "$game_pid"
    wait_game_end 1
    [ "$game_status" -eq 0 ] || fail "SIG$signal in the $where: exit status $game_status"
    [ -e "$work/run/SETTINGS.txt" ] && fail "SIG$signal in the $where: SETTINGS.txt was written"
    [ "$(head -1 "$work/run/save.sav")" = "$level" ] ||
      fail "SIG$signal in the $where: save.sav does not record level $level"
    echo "SIG$signal in the $where: status 0 within a second, save.sav written"
  done
done

fresh_runtime
start_game
wait_window Voltrunner > /dev/null || fail "no game window"
wait_files_read 10 || fail "the game did not read its files"
sleep 0.5
xdotool mousemove 10 10
xdotool keydown ctrl keydown alt keydown End
sleep 0.2
xdotool keyup End keyup alt keyup ctrl
wait_game_end 1
[ "$game_status" -eq 0 ] || fail "Ctrl+Alt+End: exit status $game_status"
[ "$(head -1 "$work/run/save.sav")" = 1 ] || fail "Ctrl+Alt+End: save.sav does not record level 1"
echo "Ctrl+Alt+End in the menu: status 0 within a second, save.sav written"
