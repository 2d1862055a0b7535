#!/usr/bin/env bash
# The level makers' tools as they are run from a shell: exit statuses, the
# report format, the picture's size and marks, and the prover's verdict, run
# and picture, on the guide's example.
# Usage: level_tools_test.sh LEVEL_CHECKER LEVEL_PICTURE LEVEL_PROVER CONTENT_DIR GUIDE
set -euo pipefail
checker=$1 picture=$2 prover=$3 content=$4 guide=$5
work=$(mktemp -d)
trap 'rm -rf "$work"' EXIT
failures=0
fail() {
  echo "FAIL: $*"
  failures=$((failures + 1))
}
# Runs a command, keeping its stdout, stderr and status.
run() {
  status=0
  "$@" >"$work/out" 2>"$work/err" || status=$?
}
expect_status() {
  [ "$status" -eq "$1" ] || fail "$2: status $status, expected $1 ($(cat "$work/err"))"
}
pixel() {
  convert "$1" -format "%[pixel:p{$2,$3}]" info: | tr -d ' '
}

cd "$content"
awk '/^```level$/ {on = 1; next} /^```/ {on = 0} on' "$guide" >"$work/example.txt"
[ -s "$work/example.txt" ] || { echo "FAIL: no \`\`\`level block in $guide"; exit 1; }
# The example's finish (line 6) moved into the ground block of line 8.
sed '6s/.*/100 420/' "$work/example.txt" >"$work/bad.txt"

run "$checker"
expect_status 2 "checker without files"
run "$checker" --help
expect_status 2 "checker with an option"
grep -q '^usage:' "$work/err" || fail "checker with an option prints no usage"

run "$checker" "$work/example.txt"
expect_status 0 "checker on the example"
[ ! -s "$work/out" ] || fail "checker on the example reports: $(cat "$work/out")"

run "$checker" "$work/example.txt" "$work/bad.txt" "$work/none.txt"
expect_status 1 "checker on a clean, a faulty and a missing file"
printf '%s\n' \
  "$work/bad.txt:6: the finish strip at 100,420 lies inside block 1 on line 8, out of the hero's reach" \
  "$work/none.txt: Could not open $work/none.txt" >"$work/expected"
diff "$work/expected" "$work/out" >/dev/null || fail "checker reports differ: $(diff "$work/expected" "$work/out")"

run "$picture" "$work/example.txt"
expect_status 2 "picture without an output"
run "$picture" "$work/example.txt" "$work/x.bmp" 0
expect_status 2 "picture at scale 0"

run "$picture" "$work/example.txt" "$work/full.bmp"
expect_status 0 "picture at full size"
[ "$(identify -format '%wx%h' "$work/full.bmp")" = 1280x480 ] || fail "full-size picture is not 1280x480"

run "$picture" "$work/example.txt" "$work/half.bmp" 2
expect_status 0 "picture at scale 2"
[ "$(identify -format '%wx%h' "$work/half.bmp")" = 640x240 ] || fail "half-size picture is not 640x240"
# The finish strip at 1192,400, the start box's corner at 64,352 and the
# illusion's corner at 1088,352, each halved.
for mark in "600 200 255,40,255 finish" "32 176 0,255,255 start" "544 176 255,255,0 illusion"; do
  set -- $mark
  case "$(pixel "$work/half.bmp" "$1" "$2")" in
    *"($3)"*) ;;
    *) fail "the $4 mark at $1,$2 is $(pixel "$work/half.bmp" "$1" "$2"), expected ($3)" ;;
  esac
done

sed 's#data/monsters/walker.bmp#data/monsters/gone.bmp#' "$work/example.txt" >"$work/gone.txt"
run "$picture" "$work/gone.txt" "$work/gone.bmp"
expect_status 1 "picture of a level with a missing picture"
grep -q 'Could not load data/monsters/gone.bmp' "$work/out" "$work/err" ||
  fail "picture of a level with a missing picture does not name it"

# The prover plays the game, which must write nothing beside its data.
ls -a "$content" >"$work/content-before"
run "$prover" "$content"
expect_status 2 "prover without a level"
run "$prover" "$content" "$work/example.txt" --seconds
expect_status 2 "prover with --seconds and no number"
run "$prover" "$content" "$work/none.txt"
expect_status 2 "prover on a missing file"

run "$prover" "$content" "$work/example.txt" --seconds 20 --run "$work/proof/example.rep"
expect_status 2 "prover writing into a folder that is not there"
mkdir "$work/proof"
run "$prover" "$content" "$work/example.txt" --seconds 20 --run "$work/proof/example.rep" --picture "$work/proof.bmp"
expect_status 0 "prover on the example"
grep -Eq "^$work/example.txt: finishable: the finish is touched in frame [0-9]+$" "$work/out" ||
  fail "prover on the example says: $(cat "$work/out")"
tail -n 1 "$work/proof/example.rep" | grep -Eq '^[0-9]+ end$' || fail "the prover's run has no end line"
[ "$(identify -format '%wx%h' "$work/proof.bmp")" = 1280x480 ] || fail "the prover's picture is not 1280x480"

# A room whose finish lies on a ledge past any jump.
printf '%s\n' "640 480" "40 352" 0 data/levels/1/background.bmp data/levels/1/music.wav "560 200" \
  3 "0 416 640 64 data/levels/1/ground.bmp" "0 0 32 416 data/levels/1/ground.bmp" \
  "480 216 160 16 data/levels/1/ground.bmp" 0 0 0 0 0 0 >"$work/ledge.txt"
run "$prover" "$content" "$work/ledge.txt" --seconds 20
expect_status 1 "prover on a level whose finish is out of reach"
grep -q "^$work/ledge.txt:6: no run reaches the finish strip at 560,200" "$work/out" ||
  fail "prover on the finish out of reach says: $(cat "$work/out")"
run "$checker" --prove "$work/ledge.txt"
expect_status 1 "checker proving the level whose finish is out of reach"
grep -q "^$work/ledge.txt:6: no run reaches the finish strip" "$work/out" ||
  fail "checker --prove says: $(cat "$work/out")"

ls -a "$content" >"$work/content-after"
diff "$work/content-before" "$work/content-after" >/dev/null ||
  fail "the prover wrote into the content folder: $(diff "$work/content-before" "$work/content-after")"

if [ "$failures" -ne 0 ]; then
  echo "$failures failed"
  exit 1
fi
echo "level tools: all passed"
