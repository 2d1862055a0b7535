#!/usr/bin/env bash
# The real game under Xvfb: a new game starts (briefing, then the level),
# holding Right moves the scene, Escape opens the in-game menu, Quit leads to
# the game-over screen and back to the main menu.
set -uo pipefail
source "$(dirname "$0")/xvfb.sh"

start_xvfb
fresh_runtime
start_game
wait_window Voltrunner > /dev/null || fail "no game window"
sleep 1.5

press Return          # New game
sleep 1.5
expect_screen "$work/run/data/briefings/mission1.bmp" "the briefing of level 1"
press Return          # dismiss the briefing
sleep 2

import -window root "$work/before.png"
xdotool keydown Right
sleep 1
xdotool keyup Right
sleep 0.3
import -window root "$work/after.png"
moved=$(difference "$work/before.png" "$work/after.png")
awk -v d="$moved" 'BEGIN { exit !(d > 0.002) }' || fail "holding Right did not change the scene ($moved)"

# The walk reaches Ada's radio: turn the pages of her talk (spare presses
# only fire the laser).
for _ in $(seq 1 10); do press space; done
sleep 0.5
press Escape          # in-game menu
press Down
press Down
press Return          # Quit
sleep 2.5
expect_screen "$work/run/data/menu/gameover.bmp" "the game-over screen"
press Return
sleep 1.5
expect_screen "$work/run/data/menu/mainmenu.bmp" "the main menu"

press Escape
wait_game_end 10
[ "$game_status" -eq 0 ] || fail "exit status $game_status"
echo "new game played, in-game menu quit to game over and back to the menu"
