// Building blocks for the game's sprites and animation strips: colour
// tones with their light and dark partners, thick strokes for limbs, parts
// that carry their own ink edge, frame placement and mirrored rows.
#pragma once
#include <functional>
#include <initializer_list>

#include "pixel_art.h"

// A colour with the partners it is shaded with (docs/art-style.md).
struct Tone {
  Rgb base, light, dark;
};

namespace tones {
constexpr Tone steel{pal::steel, pal::steel_light, pal::steel_dark};
constexpr Tone gunmetal{pal::steel_dark, pal::steel, pal::night1};
constexpr Tone white{pal::white, pal::white, pal::steel_light};
constexpr Tone yellow{pal::yellow, pal::yellow_light, pal::amber};
constexpr Tone amber{pal::amber, pal::yellow, pal::red_dark};
constexpr Tone orange{pal::orange, pal::yellow, pal::red};
constexpr Tone red{pal::red, pal::orange, pal::red_dark};
constexpr Tone cyan{pal::cyan, pal::cyan_light, pal::cyan_dark};
constexpr Tone teal{pal::cyan_dark, pal::cyan, pal::night2};
constexpr Tone green{pal::green, pal::green_light, pal::green_dark};
constexpr Tone indigo{pal::indigo, pal::violet, pal::night2};
constexpr Tone violet{pal::violet, pal::indigo, pal::night2};
constexpr Tone night{pal::night1, pal::night2, pal::night0};
constexpr Tone skin{pal::skin, pal::skin, pal::skin_dark};
}  // namespace tones

struct Point {
  int x, y;
};

// Shades every pixel of the tone's base colour in the rectangle (or the
// whole bitmap).
void shade_tone(BITMAP* bitmap, const Tone& tone, int light_depth = 1, int dark_depth = 1);
void shade_tone_area(BITMAP* bitmap, int x0, int y0, int x1, int y1, const Tone& tone, int light_depth = 1,
                     int dark_depth = 1);

// A straight stroke drawn with a square brush `width` pixels wide.
void stroke(BITMAP* bitmap, Point a, Point b, int width, Rgb colour);
// Strokes through a chain of joints, e.g. hip, knee, ankle.
void limb(BITMAP* bitmap, std::initializer_list<Point> joints, int width, Rgb colour);

// A blank layer the size of `like`, for one part of a figure.
Picture layer_like(BITMAP* like);
// Outlines the part in ink and draws it over the target, so a part in front
// of another gets the ink edge the style asks for.
void stamp(BITMAP* target, BITMAP* part);

// Copies a frame into its cell of a sheet of equal-sized frames.
void put_frame(BITMAP* sheet, BITMAP* frame, int column, int row);
// Fills row `to` with the frames of row `from`, each flipped on its own so
// frame order and positions stay the same.
void mirror_row(BITMAP* sheet, int frame_w, int frame_h, int from, int to);

// A strip of `frames` frames side by side, each drawn on its own canvas by
// draw(frame, index). With `mirrored`, a second row holds the same frames
// facing the other way (row 0 faces right).
using FramePainter = std::function<void(BITMAP* frame, int index)>;
Picture animation_strip(int frame_w, int frame_h, int frames, const FramePainter& draw, bool mirrored = false);

// A round halo of dithered dots between radii r0 and r1 that fades
// outwards, drawn only on mask pixels so it stays behind the shape.
void halo(BITMAP* bitmap, int cx, int cy, int r0, int r1, Rgb colour, int strength = 12);
// A four-pointed twinkle: a plus of `rim` with a bright centre.
void twinkle(BITMAP* bitmap, int x, int y, int arm, Rgb core, Rgb rim);
// Diagonal warning stripes of two colours filling a rectangle.
void hazard_stripes(BITMAP* bitmap, int x0, int y0, int x1, int y1, Rgb a, Rgb b, int period = 6);
// A small round signal lamp, lit (with a bright spot) or dark.
void lamp(BITMAP* bitmap, int x, int y, int r, const Tone& tone, bool lit);
// A jagged electric arc between two points, deterministic for a seed.
void arc_bolt(BITMAP* bitmap, Point a, Point b, int jag, unsigned seed, Rgb colour);
