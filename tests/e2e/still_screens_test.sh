#!/usr/bin/env bash
# The real game under Xvfb: a screen that waits for the player (the main
# menu, load game, the options, how to play) sleeps until a key comes, and
# stops the tick meanwhile. Left alone for two seconds, the game's threads
# wake a few times, and each screen still answers the next key.
set -uo pipefail
source "$(dirname "$0")/xvfb.sh"

# Times each of the game's threads has gone to sleep (preemptions, which a
# loaded machine adds, do not count), a line "TID COUNT" a thread.
thread_switches() {
  for task in /proc/"$game_pid"/task/*; do
    echo "${task##*/} $(awk '/^voluntary_ctxt_switches/ { print $2 }' "$task/status")"
  done
}

# Fails unless, left alone for two seconds on the screen $1, the game's main
# thread wakes at most 30 times (a tick's wait would wake it 120 times) and
# its threads but the library's input thread (the one that wakes most, about
# a thousand times a second) at most 100 times in all (a tick timer running
# would wake the timer thread 120 times).
expect_asleep() {
  local before after main rest
  before=$(thread_switches)
  sleep 2
  after=$(thread_switches)
  read -r main rest < <(join <(echo "$before" | sort) <(echo "$after" | sort) |
    awk -v main="$game_pid" '{ d = $3 - $2; if ($1 == main) m = d; all += d; if (d > most) most = d }
                             END { print m, all - most }')
  [ "$main" -le 30 ] || fail "$1: the main thread woke $main times in two seconds"
  [ "$rest" -le 100 ] || fail "$1: the threads but the input thread woke $rest times in two seconds"
  echo "$1: in two seconds the main thread woke $main times, the threads but the input thread $rest"
}

start_xvfb
fresh_runtime
start_game
wait_window Voltrunner > /dev/null || fail "no game window"
wait_files_read 10 || fail "the game did not read its files"
sleep 0.5
expect_screen "$work/run/data/menu/mainmenu.bmp" "the main menu"
expect_asleep "the main menu"

press Down
press Return          # Load game
wait_screen "$work/run/data/menu/loadgame.bmp" 5 || fail "the load game screen is not shown"
expect_asleep "load game"
press Escape          # back to the main menu

press Down            # Options
press Return
wait_screen "$work/run/data/menu/options.bmp" 5 || fail "the options are not shown"
expect_asleep "the options"

press Down
press Down
press Return          # How to play, after its fade
wait_screen "$work/run/data/menu/htp.bmp" 5 || fail "how to play is not shown"
expect_asleep "how to play"

press Return          # back to the options
wait_screen "$work/run/data/menu/options.bmp" 5 || fail "how to play did not close"
press Escape          # the main menu
wait_screen "$work/run/data/menu/mainmenu.bmp" 5 || fail "the options did not close"
press Escape          # exit
wait_game_end 10
[ "$game_status" -eq 0 ] || fail "exit status $game_status"
echo "every still screen slept and answered its keys"
