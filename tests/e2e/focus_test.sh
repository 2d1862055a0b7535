#!/usr/bin/env bash
# The real game under Xvfb, in play: the focus events X sends around the F11
# switch to a window do not pause the game; the window losing the focus
# later does (the in-game menu shows).
set -uo pipefail
source "$(dirname "$0")/xvfb.sh"
here=$(dirname "$0")

start_xvfb
fresh_runtime
quick_campaign
# The player last left it fullscreen.
printf 'window_scale 1\nfullscreen 1\n' > "$work/run/DISPLAY.txt"
start_game
window=$(wait_window Voltrunner) || fail "no game window"
wait_screen "$work/run/data/menu/mainmenu.bmp" 10 || fail "the main menu is not shown"
press Return          # New game: level 1 ends at once, level 2 is played
wait_saved_level 10 2 || fail "level 2 was not reached"
sleep 0.8             # its fade-in

# The in-game menu's panel stands at (100, 100).
paused() {
  import -window root "$work/shot.png"
  convert "$work/shot.png" -crop 440x280+100+100 +repage "$work/panel.png"
  local d
  d=$(difference "$work/panel.png" "$work/run/data/menu/gmenu.bmp")
  awk -v d="$d" 'BEGIN { exit !(d < 0.05) }'
}

paused && fail "the game is paused before anything happened"
# The game starts fullscreen, as remembered. Besides its own focus events of the switch,
# the focus moves away and back at once, as a window manager may do while
# it places the new window.
/usr/bin/python3 "$here/focus.py" "$window" to_window leave take || fail "could not switch to a window"
sleep 0.5
paused && fail "the switch to a window paused the game"
sleep 1
/usr/bin/python3 "$here/focus.py" "$window" leave take || fail "could not move the focus"
sleep 0.5
paused || fail "losing the focus in a window did not pause the game"
echo "the F11 switch did not pause the game; a later focus loss did"
