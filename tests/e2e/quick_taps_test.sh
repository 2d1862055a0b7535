#!/usr/bin/env bash
# The real game under Xvfb, driven by quick taps only: each key goes down and
# up at once (plain `xdotool key`), several in one command 12 ms apart, so
# most of them are let go before the game's next pass. Every tap must count:
# one lost Down lands on another item, and the next screen shows it.
set -uo pipefail
source "$(dirname "$0")/xvfb.sh"

start_xvfb
fresh_runtime
quick_campaign
start_game
wait_window Voltrunner > /dev/null || fail "no game window"
wait_screen "$work/run/data/menu/mainmenu.bmp" 20 || fail "the main menu did not show"

menu="$work/run/data/menu"
xdotool key Down Down Return           # main menu: Options
wait_screen "$menu/options.bmp" 5 || fail "Down, Down, Enter in the main menu did not open the options"
xdotool key Down Down Return           # options: How to play
wait_screen "$menu/htp.bmp" 5 || fail "Down, Down, Enter in the options did not open how to play"
xdotool key Escape
wait_screen "$menu/options.bmp" 5 || fail "Escape did not close how to play"
xdotool key Down Down Return           # options: Back
wait_screen "$menu/mainmenu.bmp" 5 || fail "Down, Down, Enter from how to play did not go back"
xdotool key Up Up Return               # main menu: New game
sleep 3
xdotool key Escape                     # the in-game menu
sleep 0.5
xdotool key Down Down Return           # Quit
wait_screen "$menu/gameover.bmp" 10 || fail "Escape, Down, Down, Enter in play did not quit the game"
xdotool key Return
wait_screen "$menu/mainmenu.bmp" 10 || fail "Enter did not close the game-over screen"
xdotool key Escape
wait_game_end 10
[ "$game_status" -eq 0 ] || fail "exit status $game_status"
echo "every quick tap counted in the menus, the options and the in-game menu"
