#!/usr/bin/env bash
# The real game under Xvfb with a player's file that is no file: a FIFO
# (opening one waits for a writer for ever), a folder (whose reads all
# fail). The game shows its menu, says on stderr that it could not read the
# file, ends with status 0 on SIGTERM or the close button, and leaves the
# FIFO or folder as it was. An installed game whose desktop folder list
# (~/.config/user-dirs.dirs) is a FIFO starts too and puts its screenshots in
# ~/Pictures.
set -uo pipefail
source "$(dirname "$0")/xvfb.sh"
here=$(dirname "$0")

# Ends the game the way $1 says (TERM or close), within 5 seconds, with 0.
end_game() {
  if [ "$1" = TERM ]; then
    kill -TERM "$game_pid"
  else
    /usr/bin/python3 "$here/close_window.py" "$2" || fail "could not send the close request"
  fi
  wait_game_end 5
  [ "$game_status" -eq 0 ] || fail "$label: exit status $game_status after $1"
}

start_xvfb
ending=TERM
for file_case in "FIFO SETTINGS.txt" "FIFO save.sav" "FIFO DISPLAY.txt" "FIFO CONTROLS.txt" \
                 "folder CONTROLS.txt" "folder DISPLAY.txt"; do
  read -r kind name <<< "$file_case"
  label="$name as a $kind"
  fresh_runtime
  if [ "$kind" = FIFO ]; then
    mkfifo "$work/run/$name"
    reason="not a regular file"
  else
    mkdir "$work/run/$name"
    reason="Is a directory"
  fi
  start_game
  window=$(wait_window Voltrunner) || fail "$label: no game window"
  wait_screen "$work/run/data/menu/mainmenu.bmp" 10 || fail "$label: the main menu is not shown"
  sleep 0.5
  end_game "$ending" "$window"
  grep -qF "Warning : Could not read $name ($reason): the game goes on without it and leaves it as it is" \
    "$work/game.log" || fail "$label: the game did not say that it could not read the file"
  if [ "$kind" = FIFO ]; then
    [ -p "$work/run/$name" ] || fail "$label: the FIFO was replaced"
  else
    [ -d "$work/run/$name" ] && [ -z "$(ls -A "$work/run/$name")" ] || fail "$label: the folder was changed"
  fi
  [ "$(grep -c "Could not read $name" "$work/game.log")" = 1 ] || fail "$label: told more than once"
  echo "$label: the menu showed, the game said so and ended on $ending with 0"
  [ "$ending" = TERM ] && ending=close || ending=TERM
done

# An install made by hand: the binary beside the game's files.
prefix="$work/prefix"
mkdir -p "$prefix/bin" "$prefix/share" "$work/home/.config" "$work/home/Pictures"
cp "$game_binary" "$prefix/bin/voltrunner"
cp -r "$content_dir" "$prefix/share/voltrunner"
mkfifo "$work/home/.config/user-dirs.dirs"
label="user-dirs.dirs as a FIFO"
(cd "$work" && exec env -u XDG_DATA_HOME -u XDG_CONFIG_HOME HOME="$work/home" "$prefix/bin/voltrunner") \
  > "$work/game.log" 2>&1 &
game_pid=$!
wait_window Voltrunner > /dev/null || fail "$label: no game window"
wait_screen "$prefix/share/voltrunner/data/menu/mainmenu.bmp" 10 || fail "$label: the main menu is not shown"
press F12
for _ in $(seq 1 50); do
  [ -f "$work/home/Pictures/screenshot1.bmp" ] && break
  sleep 0.1
done
[ -f "$work/home/Pictures/screenshot1.bmp" ] || fail "$label: no screenshot in ~/Pictures"
end_game TERM
[ -p "$work/home/.config/user-dirs.dirs" ] || fail "$label: the FIFO was replaced"
echo "$label: the installed game started, its screenshot went to ~/Pictures"
