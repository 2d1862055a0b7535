#include "platform/frame_changes.h"

#include <algorithm>
#include <cstdint>
#include <cstring>

namespace {

// Unchanged runs are skipped a chunk at a time with the library's memcmp,
// which is far quicker than a loop over pixels.
constexpr int chunk_pixels = 32;

// Two rectangles one above the other are sent as one when that sends no
// more unchanged pixels than a blit's own cost: under Xvfb a blit to the
// X screen costs the game about 0.1 us, and each pixel it converts about
// 0.75 ns more.
constexpr int merge_slack = 128;

using row = const uint16_t*;

// The first column before `end` where the rows differ; `end` if none does.
int first_difference(row a, row b, int end) {
  int x = 0;
  while (x + chunk_pixels <= end && std::memcmp(a + x, b + x, chunk_pixels * 2) == 0) x += chunk_pixels;
  while (x < end && a[x] == b[x]) x++;
  return x;
}

// The last column of the w from `start` on where the rows differ; the one
// before `start` if none does.
int last_difference(row a, row b, int start, int w) {
  int end = w;
  while (end - chunk_pixels >= start &&
         std::memcmp(a + end - chunk_pixels, b + end - chunk_pixels, chunk_pixels * 2) == 0)
    end -= chunk_pixels;
  int x = end - 1;
  while (x >= start && a[x] == b[x]) x--;
  return x;
}

bool same_row(BITMAP* frame, BITMAP* shown, int y, int w) {
  return std::memcmp(frame->line[y], shown->line[y], static_cast<std::size_t>(w) * 2) == 0;
}

// The last row from `from` to before `end` that differs; the one before
// `from` if none does.
int last_changed_row(BITMAP* frame, BITMAP* shown, int from, int end, int w) {
  int y = end - 1;
  while (y >= from && same_row(frame, shown, y, w)) y--;
  return y;
}

int area_of(const frame_area& a) { return a.w * a.h; }

frame_area joined(const frame_area& a, const frame_area& b) {
  int left = a.x < b.x ? a.x : b.x;
  int right = a.x + a.w > b.x + b.w ? a.x + a.w : b.x + b.w;
  return {left, a.y, right - left, b.y + b.h - a.y};
}

void add_area(frame_changes& changes, const frame_area& next) {
  if (changes.count > 0) {
    frame_area& last = changes.area[changes.count];
    frame_area both = joined(last, next);
    if (area_of(both) - area_of(last) - area_of(next) <= merge_slack) {
      last = both;
      return;
    }
  }
  changes.area[++changes.count] = next;
}

}  // namespace

void find_changes(BITMAP* frame, BITMAP* shown, frame_changes& changes) {
  changes.count = 0;
  const int w = std::min(frame->w, screen_w), h = std::min(frame->h, screen_h);
  for (int top = 0; top < h; top += change_band_rows) {
    int bottom = std::min(top + change_band_rows, h);
    int first = -1, last = -1, left = w, right = -1;
    for (int y = top; y < bottom; y++) {
      if (same_row(frame, shown, y, w)) continue;
      if (first < 0) first = y;
      last = y;
      // Only the columns outside what the band already sends need a look.
      row a = reinterpret_cast<row>(frame->line[y]);
      row b = reinterpret_cast<row>(shown->line[y]);
      left = first_difference(a, b, left);
      right = last_difference(a, b, right + 1, w);
      // A band sent from edge to edge needs only its last changed row.
      if (left == 0 && right == w - 1) {
        last = last_changed_row(frame, shown, y + 1, bottom, w);
        break;
      }
    }
    if (first >= 0) add_area(changes, {left, first, right - left + 1, last - first + 1});
  }
}

void send_area(BITMAP* picture, const present_target& target, const frame_area& a) {
  const picture_place& p = target.place;
  if (!target.scaled) {
    blit(picture, target.screen, a.x, a.y, p.x + a.x, p.y + a.y, a.w, a.h);
    return;
  }
  int s = p.scale;
  for (int top = a.y; top < a.y + a.h; top += scaled_band_rows) {
    int rows = std::min(scaled_band_rows, a.y + a.h - top);
    scale_area(picture, target.scaled, s, a.x, top, a.w, rows, top);
    blit(target.scaled, target.screen, a.x * s, 0, p.x + a.x * s, p.y + top * s, a.w * s, rows * s);
  }
}

BITMAP* make_scaled_band(int depth, int scale) {
  return create_bitmap_ex(depth, screen_w * scale, scaled_band_rows * scale);
}

// A picture narrower or lower than the screen leaves the rest of it black:
// the parts right of it and below it are cleared, in the record and on the
// screen.
static void clear_beside(BITMAP* picture, BITMAP* shown, const present_target& target) {
  const frame_area beside[] = {
      {picture->w, 0, screen_w - picture->w, std::min(picture->h, screen_h)},
      {0, picture->h, screen_w, screen_h - picture->h}};
  for (const frame_area& a : beside) {
    if (a.w <= 0 || a.h <= 0) continue;
    rectfill(shown, a.x, a.y, a.x + a.w - 1, a.y + a.h - 1, 0);
    if (shown != target.screen) send_area(shown, target, a);
  }
}

void present_changes(BITMAP* frame, BITMAP* shown, const present_target& target) {
  frame_changes changes;
  find_changes(frame, shown, changes);
  for (int i = 1; i <= changes.count; i++) {
    const frame_area& a = changes.area[i];
    send_area(frame, target, a);
    if (shown != target.screen) blit(frame, shown, a.x, a.y, a.x, a.y, a.w, a.h);
  }
  clear_beside(frame, shown, target);
}
