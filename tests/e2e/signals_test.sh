#!/usr/bin/env bash
# The real game under Xvfb: SIGTERM, SIGINT and SIGHUP, in the main menu and
# in play, end the game within a second through its exit path: status 0,
# save.sav written (SETTINGS.txt only when a switch changed, which here
# none did).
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

