#!/usr/bin/env bash
# F12 in the installed game, whose screenshots go to ~/Pictures: a dangling
# link screenshot1.bmp there is left alone (its target outside the folder is
# never made) and the shot is screenshot2.bmp; on a full disk (a 256 KB
# tmpfs mounted over the folder, so this test needs root) the game says so
# and leaves nothing behind; with shots up to 9999 the next is
# screenshot10000.bmp. Each press says on stderr where the shot went or why
# it was not saved.
set -uo pipefail
source "$(dirname "$0")/xvfb.sh"
build_dir=$3
prefix="$work/prefix"
pictures="$work/home/Pictures"
mounted=

unmount_pictures() {
  [ -n "$mounted" ] && umount "$pictures" && mounted=
}
trap 'unmount_pictures; finish' EXIT

cmake --install "$build_dir" --prefix "$prefix" > "$work/install.log" 2>&1 ||
  fail "cmake --install failed: $(cat "$work/install.log")"
mkdir -p "$pictures" "$work/outside" "$work/elsewhere"
ln -s "$work/outside/shot.bmp" "$pictures/screenshot1.bmp"

start_xvfb
(cd "$work/elsewhere" && exec env -u XDG_DATA_HOME -u XDG_CONFIG_HOME HOME="$work/home" "$prefix/bin/voltrunner") \
  > "$work/game.log" 2>&1 &
game_pid=$!
wait_window Voltrunner > /dev/null || fail "no game window"
sleep 1.5

# Presses F12 and waits up to 5 s for the game to say $1.
shoot() {
  local before
  before=$(grep -c . "$work/game.log")
  press F12
  for _ in $(seq 1 50); do
    tail -n +"$((before + 1))" "$work/game.log" | grep -qF "$1" && return 0
    sleep 0.1
  done
  fail "F12 did not say '$1': $(tail -n +"$((before + 1))" "$work/game.log")"
}

shoot "Screenshot saved as $pictures/screenshot2.bmp"
[ -L "$pictures/screenshot1.bmp" ] || fail "the link screenshot1.bmp was replaced"
[ -e "$work/outside/shot.bmp" ] && fail "the link's target outside the folder was written"
[ "$(identify -format "%w %h" "$pictures/screenshot2.bmp" 2>&1)" = "640 480" ] ||
  fail "screenshot2.bmp is not a 640x480 picture"

mount -t tmpfs -o size=256k tmpfs "$pictures" || fail "could not mount a small tmpfs (this test needs root)"
mounted=yes
shoot "Warning : Could not save a screenshot in $pictures: No space left on device"
[ -z "$(ls -A "$pictures")" ] || fail "a failed shot left files behind: $(ls -A "$pictures")"
unmount_pictures

for n in $(seq 3 9999); do : > "$pictures/screenshot$n.bmp"; done
shoot "Screenshot saved as $pictures/screenshot10000.bmp"
[ "$(identify -format "%w %h" "$pictures/screenshot10000.bmp" 2>&1)" = "640 480" ] ||
  fail "screenshot10000.bmp is not a 640x480 picture"

kill -TERM "$game_pid"
wait_game_end 2
[ "$game_status" -eq 0 ] || fail "exit status $game_status"
echo "screenshots: past a dangling link, nothing left on a full disk, past 9999, each told"
