// Captions: Allegro's built-in 8x8 font scaled up by a whole factor, pixel by
// pixel, with a two-tone fill, a 1-pixel dark edge, an optional glow ring
// and a drop shadow so they read on any background.
#pragma once
#include <allegro.h>

#include <optional>

#include "palette.h"

struct TextStyle {
  int scale;
  Rgb top;     // fill of glyph rows 0-3
  Rgb bottom;  // fill of glyph rows 4-7
  Rgb edge;
  std::optional<Rgb> glow;
  int shadow;  // drop shadow offset in pixels, 0 for none
};

namespace text_styles {
// Menu items and headings.
constexpr TextStyle item{3, pal::white, pal::cyan_light, pal::ink, std::nullopt, 2};
constexpr TextStyle item_small{2, pal::white, pal::cyan_light, pal::ink, std::nullopt, 1};
// Running text on dark panels.
constexpr TextStyle body{2, pal::white, pal::steel_light, pal::ink, std::nullopt, 1};
constexpr TextStyle hint{2, pal::yellow_light, pal::yellow, pal::ink, std::nullopt, 1};
// Screen titles: yellow with a cyan glow.
constexpr TextStyle title{5, pal::yellow_light, pal::yellow, pal::ink, pal::cyan_dark, 3};
}  // namespace text_styles

constexpr TextStyle scaled(TextStyle style, int scale) {
  style.scale = scale;
  return style;
}

int text_width(const char* text, const TextStyle& style);
int text_height(const TextStyle& style);
void draw_text(BITMAP* target, const char* text, int x, int y, const TextStyle& style);
void draw_text_centred(BITMAP* target, const char* text, int centre_x, int y, const TextStyle& style);
// Places a caption with its left edge at x and its capital letters centred
// vertically on centre_y.
void draw_caption_at(BITMAP* target, const char* text, int x, int centre_y, const TextStyle& style);
// A centred title flanked by two lightning bolts.
void draw_bolt_title(BITMAP* target, const char* text, int centre_x, int y, const TextStyle& style);
