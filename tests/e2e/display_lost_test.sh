#!/usr/bin/env bash
# The real game under Xvfb, whose X server is then killed (only the Xvfb this
# test started, by its PID): in the main menu, with a key held there, in the
# briefing and in play with Right held, the game ends within a second with
# status 0 or 1, having written save.sav on its way out and left the player's
# SETTINGS.txt as it was, and says why on stderr. It used to crash or hang
# inside exit().
set -uo pipefail
source "$(dirname "$0")/xvfb.sh"

# One level that goes on until quit, with a briefing.
one_long_level() {
  printf '%s\n' "2000 1000" "100 536" "3" "data/map.bmp" "data/sound/none.wav" "1900 100" \
    "1" "0 600 1000 40 data/map.bmp" "0" "0" "0" "0" "0" "0" > "$work/run/data/levels/long.txt"
  printf '%s\n' "1" "1 data/briefings/mission1.bmp" "1" "data/levels/long.txt" > "$work/run/GAMEINFOS.txt"
}

# $1: where the game is, $2: the key held then (- for none), $3: the signal
# that ends the server.
lose_display() {
  local where=$1 key=$2 signal=$3
  start_xvfb
  fresh_runtime
  one_long_level
  # Music off, sound on: the player's own choice, which must survive.
  printf '0\n1\nHere are the settings for Music and Sound!\n' > "$work/run/SETTINGS.txt"
  start_game
  wait_window Voltrunner > /dev/null || fail "no game window"
  wait_files_read 10 || fail "the game did not read its files"
  wait_screen "$work/run/data/menu/mainmenu.bmp" 10 || fail "the main menu is not shown"
  # Written again on the way out, or not at all.
  rm -f "$work/run/save.sav"
  if [ "$where" != menu ]; then
    press Return        # New game: the briefing
    wait_screen "$work/run/data/briefings/mission1.bmp" 10 || fail "the briefing is not shown"
  fi
  if [ "$where" = play ]; then
    press Return        # the level
    sleep 1
  fi
  [ "$key" = - ] || xdotool keydown "$key"
  sleep 0.3
  local started
  started=$(date +%s%N)
  kill -"$signal" "$xvfb_pid"
  wait "$xvfb_pid" 2>/dev/null
  xvfb_pid=
  local gone=
  while [ $(( $(date +%s%N) - started )) -lt 1000000000 ]; do
    kill -0 "$game_pid" 2>/dev/null || { gone=yes; break; }
    sleep 0.05
  done
  local label="the server killed (SIG$signal) in the $where, key $key held"
  [ -n "$gone" ] || fail "$label: the game did not end within a second"
  local status
  wait "$game_pid" && status=0 || status=$?
  game_pid=
  [ "$status" -eq 0 ] || [ "$status" -eq 1 ] || fail "$label: exit status $status"
  [ "$(head -1 "$work/run/save.sav" 2>/dev/null)" = 1 ] || fail "$label: save.sav was not written"
  [ "$(head -2 "$work/run/SETTINGS.txt" 2>/dev/null | tr '\n' ' ')" = "0 1 " ] ||
    fail "$label: SETTINGS.txt was not kept"
  grep -q "The display went away" "$work/game.log" || fail "$label: the game did not say why it ended"
  echo "$label: status $status within a second, save.sav written, SETTINGS.txt kept"
}

for try in 1 2; do
  lose_display menu - TERM
  lose_display menu Down KILL
  lose_display briefing Right TERM
  lose_display play Right KILL
  lose_display play Right TERM
done
