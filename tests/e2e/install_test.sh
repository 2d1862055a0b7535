#!/usr/bin/env bash
# cmake --install into a fresh prefix with a blank in its name: the game, its
# files and nothing of the tools, a desktop entry that validates and starts
# the installed binary, the icon at 32, 64 and 128 pixels, and the README
# with its docs in share/doc/voltrunner, where the game's CONTROLS.txt
# tells the player to look for the names of the keys. The installed
# game, started from a folder of its own with HOME pointed at a fresh folder
# and no XDG variables, keeps the player's files in ~/.local/share/voltrunner
# and the screenshot in ~/Pictures, and writes nothing into the prefix or the
# folder it was started from. With a file where that folder should be, it
# says so and plays on, keeping nothing.
set -uo pipefail
source "$(dirname "$0")/xvfb.sh"
build_dir=$3
source_dir=$(cd "$(dirname "$0")/../.." && pwd)
prefix="$work/the prefix"
game="$prefix/bin/voltrunner"

cmake --install "$build_dir" --prefix "$prefix" > "$work/install.log" 2>&1 ||
  fail "cmake --install failed: $(cat "$work/install.log")"

[ -x "$game" ] || fail "no installed binary"
[ "$(ls "$prefix/bin")" = "voltrunner" ] || fail "more than the game in bin: $(ls "$prefix/bin")"
diff -r "$content_dir" "$prefix/share/voltrunner" > "$work/data.diff" ||
  fail "the installed data differs from the content tree: $(head -5 "$work/data.diff")"
[ "$(ls "$prefix/share")" = "$(printf 'applications\ndoc\nicons\nvoltrunner')" ] ||
  fail "unexpected folders in share: $(ls "$prefix/share")"
doc="$prefix/share/doc/voltrunner"
[ "$(ls "$doc" 2>&1)" = "$(printf 'README.md\ndocs')" ] || fail "share/doc/voltrunner holds '$(ls "$doc" 2>&1)'"
cmp -s "$source_dir/README.md" "$doc/README.md" || fail "the installed README.md differs from the project's"
diff -r "$source_dir/docs" "$doc/docs" > "$work/docs.diff" ||
  fail "the installed docs differ from the project's: $(head -5 "$work/docs.diff")"

entry="$prefix/share/applications/voltrunner.desktop"
[ -f "$entry" ] || fail "no desktop entry"
desktop-file-validate "$entry" > "$work/validate.log" 2>&1 ||
  fail "the desktop entry is not valid: $(cat "$work/validate.log")"
grep -v "hint:" "$work/validate.log" | grep -q . && fail "desktop-file-validate warns: $(cat "$work/validate.log")"
# The Exec key, unescaped as a desktop reads it, names the installed binary.
exec_program=$(/usr/bin/python3 - "$entry" <<'EOF'
import shlex, sys
for line in open(sys.argv[1], encoding="utf-8"):
    if line.startswith("Exec="):
        value = line[len("Exec="):].rstrip("\n").replace("\\\\", "\\")
        print(shlex.split(value)[0])
EOF
)
[ "$exec_program" = "$game" ] || fail "Exec starts '$exec_program', not '$game'"
grep -qx "Icon=voltrunner" "$entry" || fail "the entry does not name the icon"

for size in 32 64 128; do
  icon="$prefix/share/icons/hicolor/${size}x${size}/apps/voltrunner.png"
  [ -f "$icon" ] || fail "no ${size}x${size} icon"
  shape=$(identify -format "%m %w %h" "$icon" 2>&1) || fail "the ${size}x${size} icon does not read: $shape"
  [ "$shape" = "PNG $size $size" ] || fail "the ${size}x${size} icon is '$shape'"
  # The corners are transparent, the middle is opaque.
  alpha=$(convert "$icon" -format "%[fx:p{0,0}.a] %[fx:p{$((size / 2)),$((size / 2))}.a]" info: 2>&1)
  [ "$alpha" = "0 1" ] || fail "the ${size}x${size} icon's corner and middle alpha are '$alpha'"
done

listing() { (cd "$prefix" && find . -printf '%p %s %T@\n' | sort); }
listing > "$work/prefix.before"
mkdir -p "$work/home/Pictures" "$work/elsewhere"
start_installed() {
  (cd "$work/elsewhere" && exec env -u XDG_DATA_HOME -u XDG_CONFIG_HOME HOME="$work/home" "$game") \
    > "$work/game.log" 2>&1 &
  game_pid=$!
}

start_xvfb
start_installed
window=$(wait_window Voltrunner) || fail "no game window"
# The desktop tells the game's window by the class its entry names.
class=$(sed -n 's/^StartupWMClass=//p' "$entry")
xprop -id "$window" WM_CLASS | grep -q "\"$class\"$" ||
  fail "the window's class is not '$class': $(xprop -id "$window" WM_CLASS)"
sleep 1.5
press F12             # a screenshot of the main menu
music_off_and_leave

player="$work/home/.local/share/voltrunner"
[ "$(head -1 "$player/SETTINGS.txt" 2>/dev/null)" = "0" ] || fail "SETTINGS.txt with music off is not in $player"
[ "$(head -1 "$player/save.sav" 2>/dev/null)" = "1" ] || fail "save.sav is not in $player"
grep -qx "jump A" "$player/CONTROLS.txt" 2>/dev/null || fail "CONTROLS.txt with the defaults is not in $player"
# The place CONTROLS.txt names for the key names, under this prefix.
named=$(grep -o 'PREFIX/[A-Za-z0-9_/-]*' "$player/CONTROLS.txt" | head -1)
[ -n "$named" ] || fail "CONTROLS.txt names no place under the prefix: $(head -5 "$player/CONTROLS.txt")"
named="$prefix/${named#PREFIX/}"
cmp -s "$source_dir/README.md" "${named%/}/README.md" ||
  fail "CONTROLS.txt sends the player to $named, which holds no README.md"
[ "$(identify -format "%w %h" "$work/home/Pictures/screenshot1.bmp" 2>&1)" = "640 480" ] ||
  fail "no 640x480 screenshot in ~/Pictures"
listing | diff "$work/prefix.before" - > "$work/prefix.diff" ||
  fail "the game changed its install: $(cat "$work/prefix.diff")"
[ -z "$(ls -A "$work/elsewhere")" ] || fail "the game wrote into the folder it started from: $(ls -A "$work/elsewhere")"
grep -q "Warning" "$work/game.log" && fail "the game warned: $(cat "$work/game.log")"

# A file in the way of the player's folder.
rm -rf "$work/home"
mkdir -p "$work/home"
echo "in the way" > "$work/home/.local"
start_installed
dialog=$(wait_window "xmessage") || fail "no message about the player's folder"
grep -q "Warning : Could not make the folder $work/home/.local/share/voltrunner" "$work/game.log" ||
  fail "the message does not name the folder: $(cat "$work/game.log")"
# Dismissed as a player would: Return with the pointer over it.
xdotool mousemove --window "$dialog" 10 10
press Return
wait_window Voltrunner > /dev/null || fail "no game window after the message"
sleep 1.5
press F12
press Escape          # exit
wait_game_end 10
[ "$game_status" -eq 0 ] || fail "exit status $game_status after leaving without a player's folder"
[ "$(ls -A "$work/home")" = ".local" ] || fail "files appeared in the home: $(ls -A "$work/home")"
listing | diff "$work/prefix.before" - > "$work/prefix.diff" ||
  fail "the game changed its install: $(cat "$work/prefix.diff")"
[ -z "$(ls -A "$work/elsewhere")" ] || fail "the game wrote into the folder it started from"
echo "installed: valid entry, icons, data, README and docs; player's files in the home, nothing in the prefix or the start folder"
