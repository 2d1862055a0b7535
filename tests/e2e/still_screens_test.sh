#!/usr/bin/env bash
# The real game under Xvfb: a screen that waits for the player (the main
# menu, load game, the options, how to play) sleeps until a key comes. Left
# alone for two seconds, the game's main thread wakes a few times (a tick's
# wait would wake it 120 times), and each screen still answers the next key.
set -uo pipefail
source "$(dirname "$0")/xvfb.sh"

# Times the game's main thread has been switched out: each sleep, each
# preemption.
main_thread_switches() {
  awk '/ctxt_switches/ { n += $2 } END { print n }' "/proc/$game_pid/task/$game_pid/status"
}

# Fails unless the main thread, left alone for two seconds on the screen $1,
# wakes at most 30 times.
expect_asleep() {
  local before after
  before=$(main_thread_switches)
  sleep 2
  after=$(main_thread_switches)
  [ $(( after - before )) -le 30 ] ||
    fail "$1: the main thread woke $(( after - before )) times in two seconds"
  echo "$1: the main thread woke $(( after - before )) times in two seconds"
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
