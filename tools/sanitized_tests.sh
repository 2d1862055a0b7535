#!/usr/bin/env bash
# Builds the unit tests, the level makers' tools and the prover's tests with
# AddressSanitizer and UBSan in build-san/, reading the normal build's content
# tree, and runs them (the end-to-end tests drive the real game and are left
# out). Any report fails the run: the first one stops the run it happened in.
# -O1 with line tables only compiles in half the time of -O2 -g and still
# names the lines of a report.
set -uo pipefail
cd "$(dirname "$0")/.."
root=$PWD
if [ ! -d build/content ]; then
  echo "sanitized tests: build/content is missing; build the game first (./test does)" >&2
  exit 2
fi
sanitizers="-fsanitize=address,undefined -fno-sanitize-recover=all -fno-omit-frame-pointer"
{
  cmake -S . -B build-san -DCMAKE_BUILD_TYPE=RelWithDebInfo \
    -DCMAKE_CXX_FLAGS_RELWITHDEBINFO="-O1 -g1 -DNDEBUG" -DCMAKE_CXX_FLAGS="$sanitizers" \
    -DCONTENT_FROM="$root/build/content" &&
    cmake --build build-san -j2 --target voltrunner_tests level_checker level_picture level_prover \
      prover_tests
} > build-san.log 2>&1 || { tail -50 build-san.log; echo "sanitized build failed" >&2; exit 1; }

export ASAN_OPTIONS=halt_on_error=1
export UBSAN_OPTIONS=halt_on_error=1:print_stacktrace=1
failed=0
# The unit tests in two processes side by side, each half of them; a process
# starts once, not once a test as under ctest.
for shard in 0 1; do
  GTEST_TOTAL_SHARDS=2 GTEST_SHARD_INDEX=$shard build-san/tests/voltrunner_tests --gtest_brief=1 \
    > "build-san/unit-tests-$shard.log" 2>&1 &
done
for shard in 0 1; do
  if ! wait -n; then failed=1; fi
done
for shard in 0 1; do
  log=build-san/unit-tests-$shard.log
  if grep -qE 'FAILED|ERROR: |runtime error' "$log"; then
    cat "$log"
    failed=1
  fi
done
[ $failed -eq 0 ] && echo "Unit tests under the sanitizers: passed"
# The level makers' tools and the prover's small levels, under the
# sanitizers with leaks checked too.
(cd build-san && ctest --output-on-failure -j2 -R '^level_checker') || failed=1
build-san/tests/prover_tests --gtest_brief=1 > build-san/prover-tests.log 2>&1 || failed=1
if grep -qE 'FAILED|ERROR: |runtime error' build-san/prover-tests.log; then
  cat build-san/prover-tests.log
  failed=1
fi
exit $failed
