/*
 * Times one plain copy of a 640x480 16-bit frame (614400 bytes): as a benchmark floor, and as the
 * median of 301 timed copies that other benchmarks divide their CPU times by. Both go through the
 * same non-inlined copy, so the compiler keeps every copy.
 */
#include "frame_copy.h"

#include <benchmark/benchmark.h>

#include <algorithm>
#include <cstring>
#include <ctime>
#include <vector>

#include <unistd.h>

namespace {

constexpr int frame_bytes = 640 * 480 * 2;

__attribute__((noinline)) void copy_one_frame(char* to, const char* from) {
  std::memcpy(to, from, frame_bytes);
  benchmark::DoNotOptimize(to);
  benchmark::ClobberMemory();
}

void frame_copy_floor(benchmark::State& state) {
  std::vector<char> from(frame_bytes, 1), to(frame_bytes);
  for (auto _ : state) copy_one_frame(to.data(), from.data());
}

}  // namespace

BENCHMARK(frame_copy_floor);

double cpu_seconds() {
  timespec t;
  clock_gettime(CLOCK_THREAD_CPUTIME_ID, &t);
  return t.tv_sec + t.tv_nsec * 1e-9;
}

double plain_copy_seconds(bool cold) {
  std::vector<char> from(frame_bytes, 1), to(frame_bytes);
  std::vector<double> took(301);
  for (double& t : took) {
    if (cold) usleep(1000000 / 60);
    double start = cpu_seconds();
    copy_one_frame(to.data(), from.data());
    t = cpu_seconds() - start;
  }
  // With 301 samples the median sits at index 150; nth_element places it there without sorting the
  // rest.
  std::nth_element(took.begin(), took.begin() + took.size() / 2, took.end());
  return took[took.size() / 2];
}
