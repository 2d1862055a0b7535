// The monsters' sheets: four walking frames per row, row 0 facing right and
// row 1 the same frames mirrored. Walkers stand with their feet on the
// frame's bottom row, as the game puts a monster's bottom edge on the floor.
#include "content.h"
#include "sprite_kit.h"
#include "sprite_machines.h"

namespace {
// Foot offsets over the walk cycle (near foot; the far one is opposite); the
// body rises a pixel while the legs pass each other.
constexpr int step_of[4] = {3, 0, -3, 0};
constexpr int rise_of[4] = {0, 1, 0, 1};

void robot_leg(BITMAP* frame, Point hip, int step, const Tone& tone, int foot_y) {
  Picture part = layer_like(frame);
  BITMAP* p = part.get();
  const Point foot{hip.x + step, foot_y - 2};
  // Knees bend forward, the way the robot walks.
  limb(p, {hip, {(hip.x + foot.x) / 2 + 2, (hip.y + foot.y) / 2}, foot}, 3, tone.base);
  rectfill(p, foot.x - 2, foot_y - 2, foot.x + 3, foot_y, col(tone.base));
  shade_tone(p, tone);
  rectfill(p, foot.x + 2, foot_y - 1, foot.x + 3, foot_y, col(pal::orange));
  stamp(frame, p);
}

// A squat maintenance robot on two legs, striped like the machines it
// tends, with one red eye on a face screen and a blinking antenna.
void walker(BITMAP* f, int i) {
  const int up = rise_of[i];
  robot_leg(f, {11, 21 - up}, -step_of[i] * 4 / 3, tones::gunmetal, 31);
  robot_leg(f, {19, 21 - up}, step_of[i] * 4 / 3, tones::steel, 31);
  Picture part = layer_like(f);
  BITMAP* b = part.get();
  vline(b, 11, 3 - up, 7 - up, col(pal::steel_dark));
  round_rect(b, 6, 7 - up, 24, 22 - up, 3, pal::steel);
  shade_tone(b, tones::steel, 1, 2);
  hazard_stripes(b, 7, 19 - up, 23, 20 - up, pal::orange, pal::ink, 4);
  stamp(f, b);
  Picture face = layer_like(f);
  BITMAP* s = face.get();
  round_rect(s, 15, 10 - up, 22, 15 - up, 1, pal::night0);
  rectfill(s, 19, 12 - up, 20, 13 - up, col(pal::red));
  putpixel(s, 19, 12 - up, col(pal::orange));
  hline(s, 16, 11 - up, 17, col(pal::night2));
  lamp(s, 11, 2 - up, 1, tones::orange, i < 2);
  // A short tool arm reaching forward.
  limb(s, {{22, 17 - up}, {27, 18 - up}}, 2, pal::steel_dark);
  putpixel(s, 28, 17 - up, col(pal::steel_light));
  putpixel(s, 28, 19 - up, col(pal::steel_light));
  stamp(f, s);
}

// A tall rogue android, hunched forward as it runs with its claws reaching
// ahead and one red eye leading.
void chaser(BITMAP* f, int i) {
  const int up = rise_of[i], swing = step_of[i] * 2;
  auto leg = [&](int s, const Tone& tone) {
    Picture part = layer_like(f);
    BITMAP* p = part.get();
    const Point hip{13, 29 - up}, knee{18 + s / 2, 36 - up}, ankle{13 + s, 43};
    limb(p, {hip, knee, ankle}, 3, tone.base);
    rectfill(p, ankle.x - 1, 45, ankle.x + 4, 47, col(tone.base));
    rectfill(p, ankle.x - 1, 43, ankle.x + 1, 45, col(tone.base));
    shade_tone(p, tone);
    rectfill(p, knee.x - 1, knee.y - 1, knee.x, knee.y, col(pal::red_dark));
    stamp(f, p);
  };
  auto arm = [&](int s, const Tone& tone) {
    Picture part = layer_like(f);
    BITMAP* p = part.get();
    const Point hand{26 + s / 2, 26 - up - s / 3};
    limb(p, {{20, 15 - up}, {21 + s / 3, 23 - up}, hand}, 3, tone.base);
    shade_tone(p, tone);
    line(p, hand.x + 1, hand.y, hand.x + 3, hand.y + 2, col(pal::steel_light));
    line(p, hand.x, hand.y + 1, hand.x + 1, hand.y + 4, col(pal::steel_light));
    stamp(f, p);
  };
  arm(-swing, tones::night);
  leg(-swing, tones::night);
  leg(swing, tones::gunmetal);
  Picture part = layer_like(f);
  BITMAP* b = part.get();
  // A lean wedge of a body, bent forward from the hips.
  const int body[] = {10, 30 - up, 17, 30 - up, 24, 18 - up, 24, 13 - up, 18, 11 - up, 11, 18 - up};
  polygon(b, 6, body, col(pal::steel));
  shade_tone(b, tones::steel, 1, 2);
  // Red vents glow along the spine, where the arms never hide them.
  for (int k = 0; k < 3; ++k) {
    const int x = 13 + 2 * k, y = 25 - 4 * k - up;
    line(b, x, y, x + 1, y - 1, col(pal::red));
    putpixel(b, x + 1, y, col(pal::red_dark));
  }
  stamp(f, b);
  Picture head = layer_like(f);
  BITMAP* h = head.get();
  round_rect(h, 21, 6 - up, 29, 13 - up, 2, pal::steel);
  shade_tone(h, tones::steel, 1, 2);
  hline(h, 22, 9 - up, 29, col(pal::ink));
  hline(h, 22, 10 - up, 29, col(pal::red_dark));
  rectfill(h, 26, 9 - up, 28, 10 - up, col(pal::red));
  putpixel(h, 27, 9 - up, col(pal::yellow_light));
  hline(h, 23, 13 - up, 27, col(pal::steel_dark));
  stamp(f, h);
  arm(swing, tones::gunmetal);
  halo(f, 29, 9 - up, 1, 5, pal::red, 10);
}

void monster(const Output& out, const char* path, int frame_h, const FramePainter& draw) {
  out.save_picture(path, animation_strip(32, frame_h, 4, draw, true).get());
}
}  // namespace

void make_monsters(const Output& out) {
  monster(out, "data/monsters/walker.bmp", 32, walker);
  monster(out, "data/monsters/chaser.bmp", 48, chaser);
  monster(out, "data/monsters/drone.bmp", 32, paint_drone);
  monster(out, "data/monsters/turret.bmp", 32, paint_turret);
}
