#!/usr/bin/env bash
# The real game under valgrind's memory checker, through the paths only a
# display takes: the first frames compared with the one shown, a level
# played, the in-game menu, the F11 switch there and back, and the way out.
# Any read of memory never written, or a bad read or write, fails the test.
set -uo pipefail
source "$(dirname "$0")/xvfb.sh"

start_xvfb
fresh_runtime
start_game valgrind --log-file="$work/memcheck.log" --error-exitcode=99
wait_window Voltrunner > /dev/null || fail "no game window"
wait_screen "$work/run/data/menu/mainmenu.bmp" 20 || fail "the main menu did not show"
wait_files_read 60 || fail "the game did not finish reading its files"

press Return          # New game
wait_screen "$work/run/data/briefings/mission1.bmp" 20 || fail "the briefing did not show"
press Return
sleep 3
xdotool keydown Left
sleep 1
xdotool keyup Left
press Escape          # in-game menu
press Down
press Down
press Return          # Quit
wait_screen "$work/run/data/menu/gameover.bmp" 20 || fail "the game-over screen did not show"
press Return
wait_screen "$work/run/data/menu/mainmenu.bmp" 20 || fail "the main menu did not come back"
press F11
sleep 2
press F11
sleep 2
press Escape
wait_game_end 60
summary=$(grep "ERROR SUMMARY" "$work/memcheck.log")
[ "$game_status" -eq 0 ] || { cat "$work/memcheck.log"; fail "exit status $game_status: $summary"; }
echo "no memory errors on the real display's paths: $summary"
