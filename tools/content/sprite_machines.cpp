#include "sprite_machines.h"

#include <cstdlib>

#include "sprite_kit.h"

void paint_drone(BITMAP* f, int i) {
  // It hovers: a gentle bob over the four frames.
  const int y = 17 + (i == 1 || i == 2 ? -1 : 0);
  Picture part = layer_like(f);
  BITMAP* b = part.get();
  vline(b, 15, y - 9, y - 4, col(pal::steel_dark));
  vline(b, 16, y - 9, y - 4, col(pal::steel_dark));
  ellipsefill(b, 15, y, 10, 5, col(pal::steel));
  shade_tone(b, tones::steel, 1, 2);
  rectfill(b, 6, y + 1, 24, y + 2, col(pal::steel_dark));
  // Side pods carry the hazard stripes.
  hazard_stripes(b, 7, y - 2, 10, y - 1, pal::orange, pal::ink, 4);
  stamp(f, b);
  Picture eye = layer_like(f);
  BITMAP* e = eye.get();
  ellipsefill(e, 22, y - 1, 3, 2, col(pal::night0));
  putpixel(e, 23, y - 1, col(pal::cyan));
  putpixel(e, 24, y - 2, col(pal::cyan_light));
  lamp(e, 15, y + 6, 1, tones::red, i % 2 == 0);
  stamp(f, e);
  if (i % 2 == 0) halo(f, 15, y + 6, 2, 5, pal::red, 8);
  // The rotor: a blade seen at four angles of its turn, with the blur of
  // the sweep left behind it.
  const int half[] = {13, 8, 2, 8};
  Picture rotor = layer_like(f);
  BITMAP* r = rotor.get();
  const int ry = y - 10;
  if (half[i] > 2) hline(r, 15 - half[i], ry, 16 + half[i], col(pal::steel_light));
  else rectfill(r, 14, ry - 1, 17, ry, col(pal::steel_light));
  rectfill(r, 14, ry, 17, ry + 1, col(pal::steel_dark));
  stamp(f, r);
  for (int x = 2; x <= 29; ++x)
    if (is_mask(f, x, ry - 1) && (x + i) % 3 == 0 && std::abs(x - 15) > half[i]) putpixel(f, x, ry - 1, col(pal::steel));
}

void paint_turret(BITMAP* f, int i) {
  Picture part = layer_like(f);
  BITMAP* b = part.get();
  // A heavy base plate on the floor, a copper coil, a charged sphere on top
  // and a short emitter that points the way it faces.
  const int plate[] = {5, 31, 26, 31, 23, 26, 8, 26};
  polygon(b, 4, plate, col(pal::steel_dark));
  shade_tone(b, tones::gunmetal);
  rectfill(b, 11, 13, 20, 25, col(pal::amber));
  for (int y = 14; y <= 24; y += 2) hline(b, 11, y, 20, col(pal::yellow));
  shade_area(b, 11, 13, 20, 25, pal::yellow, pal::yellow_light, pal::amber, 1, 1);
  rectfill(b, 20, 8, 27, 10, col(pal::steel));
  shade_tone_area(b, 20, 8, 27, 10, tones::steel);
  stamp(f, b);
  Picture top = layer_like(f);
  BITMAP* t = top.get();
  circlefill(t, 15, 8, 6, col(pal::cyan));
  shade_tone(t, tones::cyan, 1, 2);
  putpixel(t, 13, 6, col(pal::white));
  // Two lights on the plate blink in turn.
  lamp(t, 9, 28, 1, tones::red, i % 2 == 0);
  lamp(t, 22, 28, 1, tones::green, i % 2 == 1);
  stamp(f, t);
  halo(f, 15, 8, 7, 11, pal::cyan_dark, 6 + 4 * (i % 2));
  // Crackles dance around the sphere.
  arc_bolt(f, {15 - 5, 4}, {15 - 10 + i, 1 + i}, 1, 7u + i, pal::cyan_light);
  arc_bolt(f, {21, 6}, {28, 3 + i}, 1, 19u + i, pal::cyan_light);
}
