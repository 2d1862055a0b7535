// Presenting only what changed: the rectangles found between a frame and the
// one shown cover every changed pixel and little else, and after a present
// the screen (a memory bitmap here, at each window scale and place) shows
// the new frame exactly, as does the record of the frame shown.
#include <gtest/gtest.h>

#include <memory>
#include <vector>

#include "harness.h"
#include "platform/frame_changes.h"
#include "platform/screen_colour.h"

namespace {

using bitmap_ptr = std::unique_ptr<BITMAP, void (*)(BITMAP*)>;

bitmap_ptr new_bitmap(int w, int h) { return bitmap_ptr(create_bitmap(w, h), destroy_bitmap); }

uint16_t& pixel(BITMAP* bmp, int x, int y) { return reinterpret_cast<uint16_t*>(bmp->line[y])[x]; }

// A frame whose pixels differ from their neighbours, so a pixel sent from
// the wrong place shows.
bitmap_ptr numbered_frame() {
  bitmap_ptr frame = new_bitmap(screen_w, screen_h);
  for (int y = 0; y < screen_h; y++)
    for (int x = 0; x < screen_w; x++) pixel(frame.get(), x, y) = static_cast<uint16_t>(1 + y * 640 + x);
  return frame;
}

struct box {
  int x, y, w, h;
};

// A frame, what changes in the next one, and the most pixels a present of
// the change may send.
struct change_case {
  const char* name;
  std::vector<box> changed;
  int most_sent;
};

const std::vector<change_case>& cases() {
  static const std::vector<change_case> table = {
      {"nothing changed", {}, 0},
      {"top-left corner", {{0, 0, 1, 1}}, 1},
      {"top-right corner", {{639, 0, 1, 1}}, 1},
      {"bottom-left corner", {{0, 479, 1, 1}}, 1},
      {"bottom-right corner", {{639, 479, 1, 1}}, 1},
      {"top edge", {{320, 0, 1, 1}}, 1},
      {"left edge", {{0, 240, 1, 1}}, 1},
      {"right edge", {{639, 240, 1, 1}}, 1},
      {"bottom edge", {{320, 479, 1, 1}}, 1},
      {"the last row of a band and the first of the next", {{100, 15, 1, 2}}, 2},
      {"a sprite across three bands", {{300, 20, 32, 40}}, 32 * 40},
      {"two sprites far apart", {{8, 8, 32, 32}, {600, 440, 32, 32}}, 2 * 32 * 32},
      // Bands take the width from the first to the last change in them.
      {"two sprites far apart on the same rows", {{8, 200, 32, 32}, {600, 200, 32, 32}}, 624 * 32},
      {"a sprite's outline only", {{200, 100, 48, 1}, {200, 147, 48, 1}, {200, 100, 1, 48}, {247, 100, 1, 48}},
       48 * 48},
      {"everything", {{0, 0, 640, 480}}, 640 * 480},
  };
  return table;
}

bitmap_ptr changed_frame(BITMAP* from, const change_case& c) {
  bitmap_ptr next = new_bitmap(screen_w, screen_h);
  blit(from, next.get(), 0, 0, 0, 0, screen_w, screen_h);
  for (const box& b : c.changed)
    for (int y = b.y; y < b.y + b.h; y++)
      for (int x = b.x; x < b.x + b.w; x++) pixel(next.get(), x, y) ^= 0x5A5A;
  return next;
}

bool covered(const frame_changes& changes, int x, int y) {
  for (int i = 1; i <= changes.count; i++) {
    const frame_area& a = changes.area[i];
    if (x >= a.x && x < a.x + a.w && y >= a.y && y < a.y + a.h) return true;
  }
  return false;
}

TEST(FrameChanges, AreasCoverEveryChangedPixelAndLittleElse) {
  bitmap_ptr shown = numbered_frame();
  for (const change_case& c : cases()) {
    SCOPED_TRACE(c.name);
    bitmap_ptr next = changed_frame(shown.get(), c);
    frame_changes changes;
    find_changes(next.get(), shown.get(), changes);
    int sent = 0;
    for (int i = 1; i <= changes.count; i++) {
      const frame_area& a = changes.area[i];
      EXPECT_TRUE(a.x >= 0 && a.y >= 0 && a.w > 0 && a.h > 0 && a.x + a.w <= screen_w && a.y + a.h <= screen_h)
          << "area " << i << ": " << a.x << "," << a.y << " " << a.w << "x" << a.h;
      sent += a.w * a.h;
    }
    EXPECT_LE(sent, c.most_sent);
    for (int y = 0; y < screen_h; y++)
      for (int x = 0; x < screen_w; x++) {
        if (pixel(next.get(), x, y) == pixel(shown.get(), x, y)) continue;
        ASSERT_TRUE(covered(changes, x, y)) << "the change at " << x << "," << y << " is not sent";
      }
  }
}

constexpr int off_picture = 0xBEEF;

// A screen at the given scale and depth with the picture placed off its
// corner, as in a fullscreen mode larger than the picture; it shows `shown`
// already. A 32-bit screen, like a scaled one, is sent the picture through
// a band of its own depth, as the real display does.
struct screen_kit {
  picture_place place;
  int depth = 16;
  bitmap_ptr screen = bitmap_ptr(
      create_bitmap_ex(depth, screen_w * place.scale + 2 * place.x, screen_h * place.scale + 2 * place.y),
      destroy_bitmap);
  bitmap_ptr scaled = bitmap_ptr(place.scale > 1 || depth != 16 ? make_scaled_band(depth, place.scale) : nullptr,
                                 destroy_bitmap);
  present_target target() const { return {screen.get(), scaled.get(), place}; }
};

// The 16-bit colour a screen pixel shows: a 32-bit one taken back to 16 bits
// by the library.
int shown_colour(BITMAP* screen, int x, int y) {
  int c = getpixel(screen, x, y);
  if (bitmap_color_depth(screen) == 16) return c;
  return makecol16(getr32(c), getg32(c), getb32(c));
}

void expect_screen_shows(const screen_kit& kit, BITMAP* frame) {
  const picture_place& p = kit.place;
  for (int y = 0; y < kit.screen->h; y++)
    for (int x = 0; x < kit.screen->w; x++) {
      int fx = x - p.x, fy = y - p.y;
      bool inside = fx >= 0 && fy >= 0 && fx < screen_w * p.scale && fy < screen_h * p.scale;
      if (inside) {
        ASSERT_EQ(shown_colour(kit.screen.get(), x, y), pixel(frame, fx / p.scale, fy / p.scale))
            << "screen pixel " << x << "," << y;
      } else {
        ASSERT_EQ(getpixel(kit.screen.get(), x, y), off_picture) << "screen pixel " << x << "," << y;
      }
    }
}

void expect_same(BITMAP* a, BITMAP* b) {
  for (int y = 0; y < screen_h; y++)
    ASSERT_EQ(std::memcmp(a->line[y], b->line[y], screen_w * 2), 0) << "row " << y;
}

TEST(FrameChanges, ScreenAndShownEqualTheFrameAfterAPresent) {
  bitmap_ptr first = numbered_frame();
  for (int depth : {16, 32})
    for (int scale = 1; scale <= 3; scale++) {
      screen_kit kit{{scale, 5 * scale, 3 * scale}, depth};
      for (const change_case& c : cases()) {
        SCOPED_TRACE(testing::Message() << c.name << " at " << scale << "x on a " << depth << "-bit screen");
        clear_to_color(kit.screen.get(), off_picture);
        bitmap_ptr shown = new_bitmap(screen_w, screen_h);
        blit(first.get(), shown.get(), 0, 0, 0, 0, screen_w, screen_h);
        send_area(shown.get(), kit.target(), {0, 0, screen_w, screen_h});
        bitmap_ptr next = changed_frame(first.get(), c);
        present_changes(next.get(), shown.get(), kit.target());
        expect_same(shown.get(), next.get());
        expect_screen_shows(kit, next.get());
      }
    }
}

// A picture of another size than the screen, presented whole (a briefing, a
// menu background), shows its top-left 640x480 part, and black beside and
// below it when it is smaller: on every kind of screen, and in the record.
TEST(FrameChanges, APictureOfAnotherSizeShowsClippedOnBlack) {
  bitmap_ptr first = numbered_frame();
  const box sizes[] = {{0, 0, 800, 600}, {0, 0, 320, 240}, {0, 0, 700, 400}, {0, 0, 600, 520}, {0, 0, 1, 1}};
  for (int depth : {16, 32})
    for (int scale = 1; scale <= 2; scale++)
      for (const box& size : sizes) {
        SCOPED_TRACE(testing::Message() << size.w << "x" << size.h << " at " << scale << "x on a " << depth
                                        << "-bit screen");
        screen_kit kit{{scale, 5 * scale, 3 * scale}, depth};
        clear_to_color(kit.screen.get(), off_picture);
        bitmap_ptr shown = numbered_frame();
        send_area(shown.get(), kit.target(), {0, 0, screen_w, screen_h});
        bitmap_ptr picture = new_bitmap(size.w, size.h);
        for (int y = 0; y < size.h; y++)
          for (int x = 0; x < size.w; x++) pixel(picture.get(), x, y) = static_cast<uint16_t>(7 + x * 3 + y * 1000);
        bitmap_ptr expected = new_bitmap(screen_w, screen_h);
        clear_bitmap(expected.get());
        blit(picture.get(), expected.get(), 0, 0, 0, 0, size.w, size.h);
        present_changes(picture.get(), shown.get(), kit.target());
        expect_same(shown.get(), expected.get());
        expect_screen_shows(kit, expected.get());
        // The scripted machine's screen, its own record.
        bitmap_ptr on_screen = numbered_frame();
        present_changes(picture.get(), on_screen.get(), {on_screen.get(), nullptr, {1, 0, 0}});
        expect_same(on_screen.get(), expected.get());
      }
}

// Where the library may keep the channels: red and blue either way round
// in 16 and in 32 bits, and a 32-bit colour with its channels higher up.
struct places {
  int r16, g16, b16, r32, g32, b32;
  void put() const {
    _rgb_r_shift_16 = r16, _rgb_g_shift_16 = g16, _rgb_b_shift_16 = b16;
    _rgb_r_shift_32 = r32, _rgb_g_shift_32 = g32, _rgb_b_shift_32 = b32;
  }
};
const places layouts[] = {{11, 5, 0, 16, 8, 0}, {0, 5, 11, 16, 8, 0}, {11, 5, 0, 0, 8, 16}, {0, 5, 11, 0, 8, 16},
                          {11, 5, 0, 24, 16, 8}};
// The library's places, put back however a test ends.
struct kept_places {
  places was{_rgb_r_shift_16, _rgb_g_shift_16, _rgb_b_shift_16, _rgb_r_shift_32, _rgb_g_shift_32, _rgb_b_shift_32};
  ~kept_places() { was.put(); }
};

// A 32-bit screen shows each 16-bit colour as the library shows it on an X
// screen of that depth (the shades are the library's, read from a screen it
// drew): red and blue with their top bits copied into the bottom ones,
// green by the library's own tables, which differ from such a copy and from
// 255 * g / 63 rounded either way.
TEST(FrameChanges, AThirtyTwoBitScreenGetsTheLibrarysShades) {
  // A colour's channels in 16 bits (5, 6 and 5 of them) and in 32.
  struct shade {
    int r5, g6, b5, r, g, b;
  };
  const shade table[] = {
      {0, 0, 0, 0, 0, 0},      {31, 63, 31, 255, 255, 255}, {1, 0, 0, 8, 0, 0},    {4, 0, 0, 33, 0, 0},
      {16, 0, 0, 132, 0, 0},   {0, 1, 0, 0, 4, 0},          {0, 23, 0, 0, 93, 0},  {0, 24, 0, 0, 97, 0},
      {0, 31, 0, 0, 126, 0},   {0, 32, 0, 0, 129, 0},       {0, 40, 0, 0, 162, 0}, {0, 62, 0, 0, 250, 0},
      {0, 0, 4, 0, 0, 33},     {0, 0, 16, 0, 0, 132},       {0, 0, 31, 0, 0, 255}, {16, 32, 16, 132, 129, 132},
      {4, 33, 29, 33, 133, 239},
  };
  kept_places kept;
  for (const places& l : layouts)
    for (int scale = 1; scale <= 3; scale++) {
      l.put();
      screen_kit kit{{scale, 0, 0}, 32};
      bitmap_ptr frame = new_bitmap(screen_w, screen_h);
      clear_bitmap(frame.get());
      // Spread along a row, so that pixels stand at each place of a step of
      // several pixels, and the last ones at the end of the row.
      int x = 0;
      auto column = [](int i) { return i < 12 ? 7 * i + 1 : screen_w - 17 + i; };
      for (const shade& s : table)
        pixel(frame.get(), column(x++), 9) =
            static_cast<uint16_t>(s.r5 << l.r16 | s.g6 << l.g16 | s.b5 << l.b16);
      send_area(frame.get(), kit.target(), {0, 0, screen_w, screen_h});
      x = 0;
      for (const shade& s : table) {
        SCOPED_TRACE(testing::Message() << s.r5 << "," << s.g6 << "," << s.b5 << " at " << scale << "x, red at "
                                        << l.r16 << " and " << l.r32);
        int c = getpixel(kit.screen.get(), column(x++) * scale + scale - 1, 9 * scale + scale - 1);
        EXPECT_EQ((c >> l.r32) & 255, s.r);
        EXPECT_EQ((c >> l.g32) & 255, s.g);
        EXPECT_EQ((c >> l.b32) & 255, s.b);
      }
    }
}

// However many pixels a step the colours are turned, every 16-bit colour
// comes out as it does one pixel at a time, wherever a row starts and ends
// against the steps.
TEST(FrameChanges, EveryStepWidthTurnsEveryColourAlike) {
  kept_places kept;
  std::vector<uint16_t> colours(65536 + 8);
  for (std::size_t i = 0; i < colours.size(); i++) colours[i] = static_cast<uint16_t>(i);
  std::vector<colour_steps> widths{colour_steps::eight};
  if (widest_colour_steps() == colour_steps::sixteen) widths.push_back(colour_steps::sixteen);
  for (const places& l : layouts)
    for (int scale = 1; scale <= 3; scale++)
      for (int start : {0, 3, 8})
        for (colour_steps steps : widths) {
          l.put();
          int count = 65536 - start - 5;
          std::vector<uint32_t> one(count * scale), many(count * scale);
          colour_row_in(colour_steps::single, colours.data() + start, one.data(), count, scale);
          colour_row_in(steps, colours.data() + start, many.data(), count, scale);
          int first_bad = 0;
          while (first_bad < count * scale && one[first_bad] == many[first_bad]) first_bad++;
          EXPECT_EQ(first_bad, count * scale)
              << static_cast<int>(steps) << " a step at " << scale << "x from colour " << start << ", red at "
              << l.r16 << " and " << l.r32 << ": colour " << start + first_bad / scale;
        }
}

// The scripted machine's screen is its own record of the frame shown.
TEST(FrameChanges, AScreenThatIsItsOwnRecordShowsTheFrame) {
  bitmap_ptr first = numbered_frame();
  for (const change_case& c : cases()) {
    SCOPED_TRACE(c.name);
    bitmap_ptr on_screen = new_bitmap(screen_w, screen_h);
    blit(first.get(), on_screen.get(), 0, 0, 0, 0, screen_w, screen_h);
    bitmap_ptr next = changed_frame(first.get(), c);
    present_changes(next.get(), on_screen.get(), {on_screen.get(), nullptr, {1, 0, 0}});
    expect_same(on_screen.get(), next.get());
  }
}

}  // namespace
