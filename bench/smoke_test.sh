#!/bin/sh
# The benchmark runs a few frames and leaves the content tree it reads from
# as it found it: nothing new in it, nothing changed.
# Usage: smoke_test.sh BENCHMARK CONTENT_DIR
bench=$1
content=$2
stamp=$(mktemp) || exit 1
trap 'rm -f "$stamp"' EXIT
# Older than anything the benchmark writes, on file systems that keep
# whole seconds too.
sleep 1
"$bench" --benchmark_filter='play_frame/walking_hot' --benchmark_min_time=0.01 >/dev/null ||
  { echo "the benchmark failed"; exit 1; }
changed=$(find "$content" -newer "$stamp")
if [ -n "$changed" ]; then
  echo "the benchmark wrote into the content tree: $changed"
  exit 1
fi
