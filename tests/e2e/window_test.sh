#!/usr/bin/env bash
# The real game on a 1920x1080 desktop: it opens a 1280x960 window with the
# main menu pixel-doubled (the game's own 640x480 screenshot of it, scaled
# 2x); F11 fills the screen with the picture at 2x centred on black, and the
# game starts fullscreen again after a restart; F11 returns to the window,
# and F10 steps its scale down to 1x and wraps back to 2x.
set -uo pipefail
source "$(dirname "$0")/xvfb.sh"

start_xvfb 1920x1080
fresh_runtime

# The window's size and place on the screen, as WxH+X+Y.
window_geometry() {
  xwininfo -id "$1" | awk '/Absolute upper-left X/ { x = $4 } /Absolute upper-left Y/ { y = $4 }
    /Width:/ { w = $2 } /Height:/ { h = $2 } END { print w "x" h "+" x "+" y }'
}

# Waits up to $2 seconds until the game's window has the geometry $1.
wait_geometry() {
  for _ in $(seq 1 $(( $2 * 10 ))); do
    [ "$(window_geometry "$window")" = "$1" ] && return 0
    sleep 0.1
  done
  return 1
}

# Whether the part $2 (WxH+X+Y) of the screen shows the picture $1: within
# $3 (a fraction), else exactly as it is, but for the rounding of a 16-bit
# picture on a 24-bit screen. Leaves the difference in $d.
region_shows() {
  import -window root "$work/shot.png" 2>/dev/null
  convert "$work/shot.png" -crop "$2" +repage "$work/region.png"
  d=$(difference "$work/region.png" "$1")
  awk -v d="$d" -v most="${3:-0.002}" 'BEGIN { exit !(d < most) }'
}

# The same, waiting up to $3 seconds for it.
wait_region() {
  for _ in $(seq 1 $(( $3 * 4 ))); do
    region_shows "$1" "$2" && return 0
    sleep 0.25
  done
  return 1
}

# Whether the part $1 of the last screen capture is black all over.
black() {
  [ "$(convert "$work/shot.png" -crop "$1" +repage -format '%[max]' info:)" = "0" ]
}

key() {
  # X gives the keys to the window under the pointer: a new window smaller
  # than the last may not be under it.
  xdotool mousemove 10 10
  press "$1"
}

start_game
window=$(wait_window Voltrunner) || fail "no game window"
wait_geometry 1280x960+0+0 10 || fail "the window is $(window_geometry "$window"), not 1280x960"
convert "$work/run/data/menu/mainmenu.bmp" -scale 200% "$work/background2x.png"
for _ in $(seq 1 40); do
  region_shows "$work/background2x.png" 1280x960+0+0 0.03 && break
  sleep 0.25
done
region_shows "$work/background2x.png" 1280x960+0+0 0.03 || fail "the main menu did not show"
key F12
for _ in $(seq 1 20); do [ -f "$work/run/screenshot1.bmp" ] && break; sleep 0.1; done
[ -f "$work/run/screenshot1.bmp" ] || fail "F12 wrote no screenshot"
[ "$(identify -format '%wx%h' "$work/run/screenshot1.bmp")" = 640x480 ] ||
  fail "the screenshot is not the game's 640x480 picture"
convert "$work/run/screenshot1.bmp" -scale 200% "$work/menu2x.png"
region_shows "$work/menu2x.png" 1280x960+0+0 ||
  fail "the window does not show the menu scaled 2x (difference $d)"
# Each pixel of the game a square of four.
convert "$work/region.png" -sample 50% -sample 200% "$work/resampled.png"
[ "$(difference "$work/region.png" "$work/resampled.png")" = 0 ] ||
  fail "the window's picture is not pixel-doubled"

key F11
wait_region "$work/menu2x.png" 1280x960+320+60 5 || fail "F11 did not show the picture at 2x centred"
black 1920x60+0+0 && black 1920x60+0+1020 && black 320x960+0+60 && black 320x960+1600+60 ||
  fail "the screen around the picture is not black"
grep -qx "fullscreen 1" "$work/run/DISPLAY.txt" || fail "DISPLAY.txt does not remember fullscreen"

key Escape
wait_game_end 10
[ "$game_status" -eq 0 ] || fail "exit status $game_status"
start_game
wait_region "$work/menu2x.png" 1280x960+320+60 10 || fail "the game did not start fullscreen again"

window=$(wait_window Voltrunner) || fail "no game window"
key F11
wait_geometry 1280x960+0+0 5 || fail "F11 did not return to the 1280x960 window"
wait_region "$work/menu2x.png" 1280x960+0+0 5 || fail "the window does not show the menu after F11"
grep -qx "fullscreen 0" "$work/run/DISPLAY.txt" || fail "DISPLAY.txt does not remember the window"

# F10 let go over where the window was: the smaller window never hears of
# it, and the next F10 must count all the same.
xdotool mousemove 1000 700
press F10
wait_geometry 640x480+0+0 5 || fail "F10 did not make the window 640x480"
wait_region "$work/run/screenshot1.bmp" 640x480+0+0 5 || fail "the 640x480 window does not show the menu"
grep -qx "window_scale 1" "$work/run/DISPLAY.txt" || fail "DISPLAY.txt does not remember 1x"
key F10
wait_geometry 1280x960+0+0 5 || fail "F10 did not wrap from 1x to 2x"
grep -qx "window_scale 2" "$work/run/DISPLAY.txt" || fail "DISPLAY.txt does not remember 2x"

key Escape
wait_game_end 10
[ "$game_status" -eq 0 ] || fail "exit status $game_status"
echo "a 1280x960 window pixel-doubled; F11 fullscreen at 2x centred, kept over a restart; F10 1x and back"
