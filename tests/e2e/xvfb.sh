# Helpers for the end-to-end tests: a private Xvfb, a fresh copy of the
# content tree, and the game started in it. Sourced by the *_test.sh scripts.

game_binary=$1
content_dir=$2
work=$(mktemp -d /tmp/voltrunner-e2e-XXXXXX)
xvfb_pid=
game_pid=

finish() {
  [ -n "$game_pid" ] && kill "$game_pid" 2>/dev/null || true
  [ -n "$xvfb_pid" ] && kill "$xvfb_pid" 2>/dev/null || true
  pkill -f "xmessage.*Error" 2>/dev/null || true
  rm -rf "$work"
}
trap finish EXIT

fail() {
  echo "FAIL: $*"
  [ -f "$work/game.log" ] && { echo "--- game output"; cat "$work/game.log"; }
  exit 1
}

start_xvfb() {
  local n
  for n in $(seq 91 140); do
    [ -e "/tmp/.X$n-lock" ] || [ -e "/tmp/.X11-unix/X$n" ] && continue
    Xvfb ":$n" -screen 0 640x480x24 -nolisten tcp > "$work/xvfb.log" 2>&1 &
    xvfb_pid=$!
    export DISPLAY=":$n"
    for _ in $(seq 1 50); do
      xdpyinfo > /dev/null 2>&1 && return 0
      kill -0 "$xvfb_pid" 2>/dev/null || break
      sleep 0.1
    done
  done
  fail "no Xvfb display could be started"
}

fresh_runtime() {
  rm -rf "$work/run"
  mkdir -p "$work/run"
  cp -r "$content_dir/." "$work/run/"
}

start_game() {
  (cd "$work/run" && exec "$game_binary") > "$work/game.log" 2>&1 &
  game_pid=$!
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

# Fails unless the screen shows the picture (small differences: the marker,
# 16-bit colour); $2 names what should be seen.
expect_screen() {
  import -window root "$work/shot.png"
  local d
  d=$(difference "$work/shot.png" "$1")
  awk -v d="$d" 'BEGIN { exit !(d < 0.03) }' || fail "$2 is not shown (difference $d)"
}
