# Helpers for the end-to-end tests: a private Xvfb, a fresh copy of the
# content tree, and the game started in it. Sourced by the *_test.sh scripts.

game_binary=$1
content_dir=$2
work=$(mktemp -d /tmp/voltrunner-e2e-XXXXXX)
xvfb_pid=
game_pid=

# The library shows a message through an xmessage that the game starts as
# its own child and waits for: only that one is ended, by its PID.
kill_game_dialogs() {
  [ -n "$game_pid" ] || return 0
  local child
  for child in $(ps -o pid= --ppid "$game_pid" 2>/dev/null); do
    kill "$child" 2>/dev/null || true
  done
}

# A game asked to end writes its files on the way out: it is given a moment
# to finish before its folder goes.
stop_game() {
  [ -n "$game_pid" ] || return 0
  kill_game_dialogs
  kill "$game_pid" 2>/dev/null || true
  for _ in $(seq 1 30); do
    kill -0 "$game_pid" 2>/dev/null || break
    sleep 0.1
  done
  kill -KILL "$game_pid" 2>/dev/null || true
  wait "$game_pid" 2>/dev/null
  game_pid=
}

finish() {
  stop_game
  [ -n "$xvfb_pid" ] && kill "$xvfb_pid" 2>/dev/null || true
  rm -rf "$work"
}
trap finish EXIT

fail() {
  echo "FAIL: $*"
  [ -f "$work/game.log" ] && { echo "--- game output"; cat "$work/game.log"; }
  exit 1
}

# The server picks a free display number itself and reports it, so that
# test runs started side by side never share one. $1: the screen's size,
# 640x480 when not given.
start_xvfb() {
  Xvfb -displayfd 3 -screen 0 "${1:-640x480}x24" -nolisten tcp -noreset 3> "$work/display" > "$work/xvfb.log" 2>&1 &
  xvfb_pid=$!
  for _ in $(seq 1 100); do
    if [ -s "$work/display" ]; then
      export DISPLAY=":$(head -1 "$work/display")"
      xdpyinfo > /dev/null 2>&1 && return 0
    fi
    kill -0 "$xvfb_pid" 2>/dev/null || break
    sleep 0.1
  done
  fail "no Xvfb display could be started"
}

fresh_runtime() {
  rm -rf "$work/run"
  mkdir -p "$work/run"
  cp -r "$content_dir/." "$work/run/"
}

# A campaign of two levels in the runtime copy: level 1 ends the moment it
# starts (the hero stands on the finish, nothing to collect or kill), so a
# new game is in level 2 within a second or two; level 2 goes on until
# quit. No briefings.
quick_campaign() {
  local level
  for level in 1 2; do
    local finish="1900 100"
    [ "$level" = 1 ] && finish="100 536"
    printf '%s\n' "2000 1000" "100 536" "3" "data/map.bmp" "data/sound/none.wav" "$finish" \
      "1" "0 600 1000 40 data/map.bmp" "0" "0" "0" "0" "0" "0" > "$work/run/data/levels/quick$level.txt"
  done
  printf '%s\n' "0" "2" "data/levels/quick1.txt" "data/levels/quick2.txt" > "$work/run/GAMEINFOS.txt"
}

# Waits up to $1 seconds until save.sav records level $2.
wait_saved_level() {
  for _ in $(seq 1 $(( $1 * 10 ))); do
    [ "$(head -1 "$work/run/save.sav" 2>/dev/null)" = "$2" ] && return 0
    sleep 0.1
  done
  return 1
}

# Any arguments are a command that runs the game (a checker such as valgrind).
start_game() {
  (cd "$work/run" && exec "$@" "$game_binary") > "$work/game.log" 2>&1 &
  game_pid=$!
}

# From the main menu, marker on New game: into the options, the music
# switched off, back, and out of the game, which must end with status 0.
# With an argument, the screen is kept as $work/$1_on.png before the switch
# and $work/$1_off.png after it.
music_off_and_leave() {
  press Down
  press Down
  press Return          # Options
  sleep 0.5
  [ -z "${1:-}" ] || import -window root "$work/${1}_on.png"
  press Return          # Music: off
  sleep 0.3
  [ -z "${1:-}" ] || import -window root "$work/${1}_off.png"
  press Escape          # back to the main menu
  sleep 0.5
  press Escape          # exit
  wait_game_end 10
  [ "$game_status" -eq 0 ] || fail "exit status $game_status after leaving"
}

# Waits until a window with the given name exists; prints its id.
wait_window() {
  local id
  for _ in $(seq 1 100); do
    id=$(xdotool search --name "$1" 2>/dev/null | head -1 || true)
    [ -n "$id" ] && { echo "$id"; return 0; }
    sleep 0.1
  done
  return 1
}

# Waits for the game to end within $1 seconds; sets game_status.
wait_game_end() {
  local limit=$(( $1 * 10 ))
  for _ in $(seq 1 "$limit"); do
    if ! kill -0 "$game_pid" 2>/dev/null; then
      wait "$game_pid" && game_status=0 || game_status=$?
      game_pid=
      return 0
    fi
    sleep 0.1
  done
  fail "the game did not end within $1 s"
}

# The main menu shows before the game has started its keyboard and read the
# rest of its files; in a fresh runtime the controls file, which it writes
# last, tells that it has. Waits up to $1 seconds.
wait_files_read() {
  for _ in $(seq 1 $(( $1 * 10 ))); do
    [ -e "$work/run/CONTROLS.txt" ] && return 0
    sleep 0.1
  done
  return 1
}

press() {
  xdotool keydown "$1"
  sleep 0.15
  xdotool keyup "$1"
  sleep 0.15
}

# Mean absolute error between two pictures, as a fraction.
difference() {
  compare -metric MAE "$1" "$2" null: 2>&1 | sed -E 's/.*\((.*)\).*/\1/'
}

# Waits up to $2 seconds until the screen shows the picture $1.
wait_screen() {
  local d
  for _ in $(seq 1 $(( $2 * 4 ))); do
    import -window root "$work/shot.png" 2>/dev/null
    d=$(difference "$work/shot.png" "$1")
    awk -v d="$d" 'BEGIN { exit !(d < 0.03) }' && return 0
    sleep 0.25
  done
  return 1
}

# Fails unless the screen shows the picture (small differences: the marker,
# 16-bit colour); $2 names what should be seen.
expect_screen() {
  import -window root "$work/shot.png"
  local d
  d=$(difference "$work/shot.png" "$1")
  awk -v d="$d" 'BEGIN { exit !(d < 0.03) }' || fail "$2 is not shown (difference $d)"
}
