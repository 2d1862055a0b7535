#!/usr/bin/env bash
# The real game under Xvfb: the play clock counts the time spent in the main
# menu, which sleeps with its tick stopped. Two new games, the second after
# six seconds more in the menu: the second's clock, read at the same moment
# of its level, shows what the first's shows about six seconds later.
set -uo pipefail
source "$(dirname "$0")/xvfb.sh"

# The HUD's clock, as the screen shows it, into $1.
clock_shot() { import -window root -crop 50x10+548+133 +repage "$1"; }

# A new game after $1 seconds in the main menu, past the first briefing, to
# the start of level 1, where the hero stands.
into_level_after() {
  fresh_runtime
  start_game
  wait_window Voltrunner > /dev/null || fail "no game window"
  wait_files_read 10 || fail "the game did not read its files"
  sleep "$1"
  press Return        # New game
  wait_screen "$work/run/data/briefings/mission1.bmp" 10 || fail "the briefing did not show"
  press Return        # past the briefing
  sleep 2
}

start_xvfb
into_level_after 0.5
for i in $(seq 0 20); do
  clock_shot "$work/early$i.png"
  sleep 0.5
done
stop_game

into_level_after 6.5
clock_shot "$work/late.png"
stop_game

for i in $(seq 0 20); do
  if [ "$(compare -metric AE "$work/early$i.png" "$work/late.png" null: 2>&1)" = 0 ]; then
    [ "$i" -ge 8 ] || fail "after six seconds more in the menu the clock is only $((i / 2)) s ahead"
    echo "after six seconds more in the menu the clock is about $((i / 2)) s ahead"
    exit 0
  fi
done
fail "the later game's clock matches none of the earlier one's ten seconds"
