#!/usr/bin/env bash
# Without a display the library cannot start: the game says so in one line
# with the library's reason and ends with status 1, writing nothing.
set -uo pipefail
game_binary=$1
content_dir=$2
work=$(mktemp -d /tmp/voltrunner-e2e-XXXXXX)
trap 'rm -rf "$work"' EXIT
cp -r "$content_dir/." "$work/"
(cd "$work" && env -u DISPLAY timeout 20 "$game_binary") > "$work/out.log" 2>&1
status=$?
[ "$status" -eq 1 ] || { echo "FAIL: exit status $status"; cat "$work/out.log"; exit 1; }
[ "$(grep -c '^Error : Could not ' "$work/out.log")" -eq 1 ] &&
  grep -Eq '^Error : Could not (start Allegro|set a 640x480 16-bit graphics mode): .+' "$work/out.log" ||
  { echo "FAIL: no one-line reason"; cat "$work/out.log"; exit 1; }
[ ! -e "$work/SETTINGS.txt" ] && [ ! -e "$work/save.sav" ] || { echo "FAIL: files written"; exit 1; }
echo "no display: one line with the reason, status 1"
