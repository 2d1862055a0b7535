#!/usr/bin/env bash
# The real game under Xvfb with a CONTROLS.txt that moves the menu's key to Q
# and the marker's down to S: Escape no longer leaves the main menu, S and
# Enter open the options, Q backs out of them and leaves the game. A game
# without the file writes one with the defaults, and a wrong line gets a
# message naming it while the game starts as ever.
set -uo pipefail
source "$(dirname "$0")/xvfb.sh"

start_xvfb
fresh_runtime
printf '%s\n' "menu Q" "down S" > "$work/run/CONTROLS.txt"
start_game
wait_window Voltrunner > /dev/null || fail "no game window"
wait_screen "$work/run/data/menu/mainmenu.bmp" 10 || fail "the main menu is not shown"

press Escape
sleep 1
kill -0 "$game_pid" 2>/dev/null || fail "Escape still left the game"
expect_screen "$work/run/data/menu/mainmenu.bmp" "the main menu after Escape"

# Down to the options with S (the arrow no longer moves it).
press Down
press S
press S
press Return
wait_screen "$work/run/data/menu/options.bmp" 10 || fail "S did not lead to the options"
press q
wait_screen "$work/run/data/menu/mainmenu.bmp" 10 || fail "Q did not back out of the options"
press q
wait_game_end 10
[ "$game_status" -eq 0 ] || fail "exit status $game_status"
grep -q "Warning\|oystick" "$work/game.log" && fail "the game printed a warning or spoke of a joystick"
[ "$(cat "$work/run/CONTROLS.txt")" = "$(printf '%s\n' "menu Q" "down S")" ] ||
  fail "the player's CONTROLS.txt was changed"

# No file: the defaults, written down for the player.
fresh_runtime
start_game
wait_window Voltrunner > /dev/null || fail "no game window on the second start"
wait_screen "$work/run/data/menu/mainmenu.bmp" 10 || fail "the main menu is not shown"
grep -qx "menu Esc" "$work/run/CONTROLS.txt" || fail "no CONTROLS.txt with the defaults was written"
press Escape
wait_game_end 10
[ "$game_status" -eq 0 ] || fail "exit status $game_status without a controls file"

# A wrong line: a message, and the game starts on the defaults.
fresh_runtime
printf '%s\n' "menu Wubble" > "$work/run/CONTROLS.txt"
start_game
wait_window Voltrunner > /dev/null || fail "no game window with a wrong controls file"
wait_screen "$work/run/data/menu/mainmenu.bmp" 10 || fail "the main menu is not shown"
press Escape
wait_game_end 10
[ "$game_status" -eq 0 ] || fail "exit status $game_status with a wrong controls file"
grep -q 'CONTROLS.txt line 1: no key is called "Wubble"; menu stays on Esc' "$work/game.log" ||
  fail "no message for the wrong line"
echo "a changed key works in the real game; defaults written; a wrong line told"
