// Volt's sheet (data/tarvo2.bmp) and the pictures of his play: the laser
// bolt, the explosion and the dialogue console. The hero's frames are built
// from body parts drawn back to front, each with its own ink edge, so the
// far limbs stay readable behind the body.
#include "content.h"
#include "sprite_effects.h"
#include "sprite_kit.h"

namespace {
constexpr int frame_w = 40, frame_h = 64;

struct Pose {
  Point far_leg[3], near_leg[3];  // hip, knee, ankle
  Point far_arm[3], near_arm[3];  // shoulder, elbow, hand
  int lean;                       // how far the chest and head lean forward
};

// Far limbs are a shade darker so the eye reads them as behind the body.
constexpr Tone trousers{pal::steel_dark, pal::steel, pal::night1};
constexpr Tone far_trousers{pal::night2, pal::steel_dark, pal::night1};
constexpr Tone sleeve_far{pal::night2, pal::indigo, pal::night1};

void boot(BITMAP* part, Point ankle) {
  // Toes point right, the way he faces; the sole sits on the frame's bottom row.
  rectfill(part, ankle.x - 3, ankle.y, ankle.x + 3, frame_h - 3, col(pal::steel));
  rectfill(part, ankle.x - 3, frame_h - 4, ankle.x + 5, frame_h - 2, col(pal::steel));
  putpixel(part, ankle.x + 5, frame_h - 4, col(pal::mask));  // a rounded toe
  shade_tone(part, tones::steel);
  hline(part, ankle.x - 3, frame_h - 1, ankle.x + 5, col(pal::cyan_dark));
  hline(part, ankle.x - 3, frame_h - 5, ankle.x + 1, col(pal::steel_dark));
}

void leg(BITMAP* figure, const Point (&j)[3], const Tone& cloth) {
  Picture boot_part = layer_like(figure);
  boot(boot_part.get(), j[2]);
  Picture part = layer_like(figure);
  limb(part.get(), {j[0], j[1], j[2]}, 6, cloth.base);
  shade_tone(part.get(), cloth);
  stamp(figure, part.get());
  stamp(figure, boot_part.get());
}

void arm(BITMAP* figure, const Point (&j)[3], const Tone& cloth) {
  Picture part = layer_like(figure);
  limb(part.get(), {j[0], j[1], j[2]}, 5, cloth.base);
  shade_tone(part.get(), cloth);
  // A cyan cuff above the bare hand.
  rectfill(part.get(), j[2].x - 2, j[2].y - 1, j[2].x + 2, j[2].y + 2, col(pal::skin));
  shade_tone_area(part.get(), j[2].x - 2, j[2].y - 1, j[2].x + 2, j[2].y + 2, tones::skin);
  hline(part.get(), j[2].x - 2, j[2].y - 2, j[2].x + 2, col(pal::cyan));
  stamp(figure, part.get());
}

void torso(BITMAP* figure, int lean) {
  Picture part = layer_like(figure);
  BITMAP* t = part.get();
  const int l = lean;
  const int shape[] = {13 + l, 22, 25 + l, 22, 27 + l, 28, 26, 40, 14, 40, 12 + l / 2, 30};
  polygon(t, 6, shape, col(pal::indigo));
  shade_tone(t, tones::indigo, 1, 2);
  // Cyan piping down the zip and along the hem, a belt, the bolt badge.
  line(t, 24 + l, 24, 24, 37, col(pal::cyan));
  hline(t, 14, 38, 26, col(pal::ink));
  hline(t, 14, 39, 26, col(pal::night1));
  rectfill(t, 22, 38, 23, 39, col(pal::yellow));
  hline(t, 15 + l, 22, 24 + l, col(pal::cyan_dark));
  Picture badge = new_sprite(8, 11);
  bolt_icon(badge.get(), 1, 1, 6, 9);
  outline(badge.get(), pal::ink);
  draw_sprite(t, badge.get(), 15 + l, 25);
  stamp(figure, t);
}

void head(BITMAP* figure, int lean) {
  const int x = 20 + lean, y = 11;
  Picture face = layer_like(figure);
  BITMAP* f = face.get();
  rectfill(f, x - 1, y + 7, x + 4, y + 12, col(pal::skin));
  ellipsefill(f, x + 1, y + 4, 7, 7, col(pal::skin));
  shade_tone(f, tones::skin, 1, 2);
  hline(f, x + 4, y + 8, x + 5, col(pal::skin_dark));
  stamp(figure, f);

  Picture helmet = layer_like(figure);
  BITMAP* h = helmet.get();
  ellipsefill(h, x, y, 9, 9, col(pal::white));
  rectfill(h, x - 10, y + 1, x + 10, y + 10, col(pal::mask));
  // The nape guard comes down behind the ear.
  rectfill(h, x - 9, y, x - 4, y + 5, col(pal::white));
  shade_tone(h, tones::white, 1, 2);
  recolour(h, x - 2, 0, x + 1, y, pal::white, pal::cyan);
  recolour(h, x - 2, 0, x + 1, y, pal::steel_light, pal::cyan_dark);
  stamp(figure, h);

  Picture gear = layer_like(figure);
  BITMAP* g = gear.get();
  circlefill(g, x - 4, y + 3, 3, col(pal::steel));
  shade_tone(g, tones::steel);
  putpixel(g, x - 4, y + 3, col(pal::cyan_light));
  round_rect(g, x, y + 1, x + 10, y + 5, 2, pal::cyan);
  shade_tone_area(g, x, y + 1, x + 10, y + 5, tones::cyan);
  line(g, x + 3, y + 4, x + 5, y + 2, col(pal::white));
  stamp(figure, g);
}

// A compact power pack on his back, a charged lamp on its side.
void power_pack(BITMAP* figure, int lean) {
  Picture part = layer_like(figure);
  BITMAP* p = part.get();
  rectfill(p, 8 + lean, 24, 13 + lean, 36, col(pal::steel_dark));
  shade_tone(p, tones::gunmetal);
  vline(p, 10 + lean, 27, 32, col(pal::cyan));
  putpixel(p, 10 + lean, 27, col(pal::cyan_light));
  stamp(figure, p);
}

Picture frame_of(const Pose& pose) {
  Picture frame = new_sprite(frame_w, frame_h);
  BITMAP* f = frame.get();
  power_pack(f, pose.lean);
  arm(f, pose.far_arm, sleeve_far);
  leg(f, pose.far_leg, far_trousers);
  leg(f, pose.near_leg, trousers);
  torso(f, pose.lean);
  head(f, pose.lean);
  arm(f, pose.near_arm, tones::indigo);
  return frame;
}

// Standing: weight on both feet, arms relaxed.
constexpr Pose standing{{{18, 41}, {17, 50}, {17, 57}},
                        {{22, 41}, {22, 50}, {22, 57}},
                        {{16, 25}, {14, 32}, {15, 38}},
                        {{22, 25}, {22, 32}, {24, 38}},
                        0};
// Mid-stride: the front knee lifted and the back leg pushing off, arms
// swinging wide, so the same frame reads as a run and as a leap.
constexpr Pose stride{{{17, 41}, {12, 49}, {7, 57}},
                      {{23, 41}, {29, 47}, {31, 57}},
                      {{23, 25}, {28, 30}, {32, 26}},
                      {{18, 25}, {13, 31}, {9, 33}},
                      1};

void hero_sheet(const Output& out) {
  Picture sheet = new_sprite(2 * frame_w, 2 * frame_h);
  put_frame(sheet.get(), frame_of(standing).get(), 0, 0);
  put_frame(sheet.get(), frame_of(stride).get(), 1, 0);
  mirror_row(sheet.get(), frame_w, frame_h, 0, 1);
  out.save_picture("data/tarvo2.bmp", sheet.get());
}
}  // namespace

void make_hero_sprites(const Output& out) {
  hero_sheet(out);
  make_laser_bolt(out);
  make_explosion_strip(out);
  make_dialogue_console(out);
}
