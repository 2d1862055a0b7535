#!/usr/bin/env bash
# The real game under Xvfb shows a briefing picture of any size the game
# reads: an 800x600 one clipped to the screen (it used to crash the game),
# and a 321x241 8-bit RLE one as ImageMagick writes it, every row one pixel
# too long, on black (it used to be refused as "Could not load"). Enter then
# starts the level.
set -uo pipefail
source "$(dirname "$0")/xvfb.sh"

briefing=data/briefings/mission1.bmp
# BMP header fields: width, compression.
bmp_field() {
  /usr/bin/python3 -c "import struct,sys; d=open(sys.argv[1],'rb').read(); print(struct.unpack('<i', d[18:22])[0] if sys.argv[2]=='w' else struct.unpack('<I', d[30:34])[0])" "$1" "$2"
}

start_xvfb
for kind in large rle; do
  fresh_runtime
  picture="$work/run/$briefing"
  if [ "$kind" = large ]; then
    convert -size 800x600 gradient:red-blue -fill white -draw "rectangle 600,100 700,500" \
      -type TrueColor BMP3:"$picture"
    convert "$picture" -crop 640x480+0+0 +repage "$work/expected.png"
  else
    convert "$content_dir/$briefing" -resize 321x241! -colors 200 -type Palette BMP3:"$picture"
    [ "$(bmp_field "$picture" c)" = 1 ] || fail "ImageMagick did not write an RLE8 picture"
    [ "$(bmp_field "$picture" w)" = 321 ] || fail "the RLE8 picture is not 321 wide"
    convert "$picture" -background black -extent 640x480 "$work/expected.png"
  fi
  start_game
  wait_window Voltrunner > /dev/null || fail "$kind: no game window"
  wait_files_read 10 || fail "$kind: the game did not read its files"
  press Return          # New game: the briefing
  wait_screen "$work/expected.png" 10 || fail "$kind: the briefing is not shown as expected"
  press Return          # the level
  sleep 1.5
  kill -0 "$game_pid" 2>/dev/null || fail "$kind: the game ended after the briefing"
  kill -TERM "$game_pid"
  wait_game_end 2
  [ "$game_status" -eq 0 ] || fail "$kind: exit status $game_status"
  grep -q "Could not load" "$work/game.log" && fail "$kind: a picture was refused"
  echo "$kind briefing shown, the level started, status 0"
done
