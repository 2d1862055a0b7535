// What presenting a frame costs, in plain copies of one frame: a frame the
// screen already shows (a still menu), one in which a sprite changed (a
// standing hero), one that changed all over (a scrolling view), at 1x and
// for a window at 2x, on a screen of 16 bits and of 32 (a desktop of 24-bit
// colour, where the game turns every sent pixel to 32 bits). The benchmark
// has no X: the screen is a memory bitmap standing for it, so the figures
// leave out the library's copy into the X server's picture, which makes
// sending less worth more on a real display than here.
#include <benchmark/benchmark.h>

#include "frame_copy.h"
#include "platform/frame_changes.h"

namespace {

enum class change { none, sprite, whole };

// The menu's picture, and the same picture with a 32x48 sprite's worth of it
// changed, or every pixel changed.
BITMAP* changed_copy(BITMAP* from, change what) {
  BITMAP* to = create_bitmap(screen_w, screen_h);
  blit(from, to, 0, 0, 0, 0, screen_w, screen_h);
  if (what == change::sprite) rectfill(to, 300, 220, 331, 267, makecol(250, 40, 200));
  if (what == change::whole)
    for (int y = 0; y < screen_h; y++)
      for (int x = 0; x < screen_w; x++) putpixel(to, x, y, getpixel(from, x, y) ^ 0x0821);
  return to;
}

// Presents the two frames in turn, so each present sends the change.
void present(benchmark::State& state, change what, int scale, int depth) {
  BITMAP* first = load_bitmap("data/menu/mainmenu.bmp", nullptr);
  BITMAP* second = changed_copy(first, what);
  BITMAP* shown = create_bitmap(screen_w, screen_h);
  blit(first, shown, 0, 0, 0, 0, screen_w, screen_h);
  present_target target{create_bitmap_ex(depth, screen_w * scale, screen_h * scale),
                        scale > 1 || depth != 16 ? make_scaled_band(depth, scale) : nullptr,
                        {scale, 0, 0}};
  send_area(shown, target, {0, 0, screen_w, screen_h});
  double spent = 0;
  bool turn = false;
  for (auto _ : state) {
    turn = !turn;
    double start = cpu_seconds();
    present_changes(turn ? second : first, shown, target);
    double took = cpu_seconds() - start;
    state.SetIterationTime(took);
    spent += took;
  }
  state.counters["copies"] = spent / state.iterations() / plain_copy_seconds();
  for (BITMAP* b : {first, second, shown, target.screen, target.scaled})
    if (b) destroy_bitmap(b);
}

}  // namespace

BENCHMARK_CAPTURE(present, unchanged, change::none, 1, 16)->UseManualTime();
BENCHMARK_CAPTURE(present, sprite, change::sprite, 1, 16)->UseManualTime();
BENCHMARK_CAPTURE(present, whole, change::whole, 1, 16)->UseManualTime();
BENCHMARK_CAPTURE(present, sprite_2x, change::sprite, 2, 16)->UseManualTime();
BENCHMARK_CAPTURE(present, whole_2x, change::whole, 2, 16)->UseManualTime();
BENCHMARK_CAPTURE(present, sprite_32, change::sprite, 1, 32)->UseManualTime();
BENCHMARK_CAPTURE(present, whole_32, change::whole, 1, 32)->UseManualTime();
BENCHMARK_CAPTURE(present, whole_2x_32, change::whole, 2, 32)->UseManualTime();
