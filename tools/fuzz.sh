#!/usr/bin/env bash
# Builds the fuzz targets with clang in build-fuzz/ and runs them: each
# target for a fixed time, two at a time, then the whole committed corpus
# through each. A finding fails the run and names the file that shows it.
#
#   tools/fuzz.sh                  20 seconds a target (what ./test runs)
#   tools/fuzz.sh --minutes 30     a longer run
#   tools/fuzz.sh --seconds 5 level picture    only these targets
#   tools/fuzz.sh --merge          adds what earlier runs found to the
#                                  committed corpus, minimised
#
# The targets read pictures and sounds from build/content, which the normal
# build makes (./test builds it first). What a run finds that is new stays in
# build-fuzz/corpus/; a crash goes to build-fuzz/findings/.
set -uo pipefail
cd "$(dirname "$0")/.."
root=$PWD

seconds=20
merge=0
targets=()
while [ $# -gt 0 ]; do
  case "$1" in
    --seconds) seconds=$2; shift 2 ;;
    --minutes) seconds=$(( $2 * 60 )); shift 2 ;;
    --merge) merge=1; shift ;;
    -*) echo "usage: $0 [--seconds N | --minutes N] [--merge] [TARGET...]" >&2; exit 2 ;;
    *) targets+=("$1"); shift ;;
  esac
done
if [ ${#targets[@]} -eq 0 ]; then
  for source in tests/fuzz/*_fuzz.cpp; do
    name=$(basename "$source" .cpp)
    targets+=("${name%_fuzz}")
  done
fi

if [ ! -d build/content ]; then
  echo "fuzz: build/content is missing; build the game first (./test does)" >&2
  exit 2
fi
{
  cmake -S . -B build-fuzz -DCMAKE_BUILD_TYPE=RelWithDebInfo -DCMAKE_CXX_COMPILER=clang++ \
    -DVOLTRUNNER_FUZZ=ON -DCONTENT_FROM="$root/build/content" &&
    cmake --build build-fuzz -j2
} > build-fuzz.log 2>&1 || { tail -50 build-fuzz.log; echo "fuzz: the build failed" >&2; exit 1; }

bin=build-fuzz/tests/fuzz
mkdir -p build-fuzz/logs
export ASAN_OPTIONS=${ASAN_OPTIONS:-abort_on_error=0}
export UBSAN_OPTIONS=${UBSAN_OPTIONS:-halt_on_error=1:print_stacktrace=1}

# The committed corpus folders of a target that exist.
committed() {
  local t=$1 folder
  for folder in "tests/fuzz/$t/corpus" "tests/fuzz/$t/found"; do
    [ -d "$folder" ] && echo "$folder"
  done
}

if [ $merge -eq 1 ]; then
  for t in "${targets[@]}"; do
    mkdir -p "tests/fuzz/$t/corpus" "build-fuzz/corpus/$t"
    "$bin/$t" -merge=1 "tests/fuzz/$t/corpus" "build-fuzz/corpus/$t" < /dev/null \
      > "build-fuzz/logs/$t-merge.log" 2>&1 || { echo "fuzz: merging $t failed"; exit 1; }
    echo "$t: $(ls "tests/fuzz/$t/corpus" | wc -l) inputs in tests/fuzz/$t/corpus"
  done
  exit 0
fi

# One target for the budget; its new inputs go to build-fuzz/corpus, a
# crash to build-fuzz/findings. Prints one line of figures.
fuzz_one() {
  local t=$1 log=build-fuzz/logs/$1.log dict=tests/fuzz/$1/tokens.dict
  # The prefix is whole: a target reads its files from a folder of its own.
  local options=(-max_total_time="$seconds" -timeout=20 -print_final_stats=1
                 -artifact_prefix="$root/build-fuzz/findings/$t/")
  [ -f "$dict" ] && options+=(-dict="$dict")
  mkdir -p "build-fuzz/corpus/$t" "build-fuzz/findings/$t"
  # stdin from /dev/null: a path the fuzzer makes up must never wait for input.
  "$bin/$t" "${options[@]}" "build-fuzz/corpus/$t" $(committed "$t") < /dev/null > "$log" 2>&1 &
  local pid=$!
  wait $pid
  local status=$?
  # The private folder that a crash leaves.
  rm -rf /tmp/voltrunner-fuzz-"$pid"-*
  local figures
  figures=$(grep -E '#[0-9]+[[:space:]]+DONE' "$log" | tail -1 |
            sed -E 's/.*cov: ([0-9]+) ft: ([0-9]+).*exec\/s: ([0-9]+).*/cov \1, ft \2, \3 exec\/s/')
  if [ $status -eq 0 ]; then
    printf '%-15s %s\n' "$t" "$figures"
    return 0
  fi
  grep -E 'FINDING|ERROR|SUMMARY' "$log" | head -5
  local found
  found=$(grep -oE "Test unit written to [^ ]+" "$log" | tail -1 | sed 's/Test unit written to //')
  echo "$t: FOUND a fault; reproducer: ${found:-none written, see $log}"
  [ -n "$found" ] && echo "  to see it again: $bin/$t $found"
  return 1
}

failed=0
echo "Fuzzing ${#targets[@]} targets for ${seconds} s each, two at a time:"
running=0
for t in "${targets[@]}"; do
  fuzz_one "$t" &
  running=$((running + 1))
  if [ $running -ge 2 ]; then
    wait -n || failed=1
    running=$((running - 1))
  fi
done
while [ $running -gt 0 ]; do
  wait -n || failed=1
  running=$((running - 1))
done

echo "Replaying the committed corpus through each target:"
for t in "${targets[@]}"; do
  files=()
  for folder in $(committed "$t"); do
    for f in "$folder"/*; do [ -f "$f" ] && files+=("$f"); done
  done
  [ ${#files[@]} -eq 0 ] && { echo "$t: no corpus"; failed=1; continue; }
  log=build-fuzz/logs/$t-replay.log
  "$bin/$t" "${files[@]}" < /dev/null > "$log" 2>&1 &
  pid=$!
  wait $pid
  status=$?
  rm -rf /tmp/voltrunner-fuzz-"$pid"-*
  if [ $status -eq 0 ]; then
    printf '%-15s %d inputs\n' "$t" "${#files[@]}"
  else
    grep -E 'FINDING|ERROR|SUMMARY' "$log" | head -5
    echo "$t: FOUND a fault; reproducer: $(grep -E '^Running: ' "$log" | tail -1 | cut -d' ' -f2-)"
    failed=1
  fi
done
exit $failed
