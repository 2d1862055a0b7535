/*
 * Paints the two speakers' framed busts. Each bust starts from backdrop, a gradient with four
 * short traces. The figure is drawn on its own mask-filled sprite, so shade and outline see only
 * its pixels. frame_and_save then stamps that sprite onto the backdrop and frames it. Within a
 * figure, later shapes cover earlier ones, and each shading pass follows the shapes drawn before
 * it.
 */
#include "portraits.h"

namespace {
constexpr int cx = portrait_w / 2;

// The backdrop: a gradient with faint circuit traces in the speaker's colour.
Picture backdrop(Rgb low, Rgb trace) {
  Picture picture = new_picture(portrait_w, portrait_h, pal::night0);
  BITMAP* p = picture.get();
  vertical_gradient(p, 0, 0, portrait_w - 1, portrait_h - 1, {pal::night0, pal::night1, low});
  for (int i = 0; i < 4; ++i) {
    // Traces alternate sides: i = 0..3 puts them at x 100, 10, 100, 10 and y 14, 32, 50, 68.
    const int y = 14 + i * 18, x = i % 2 ? 10 : 100;
    hline(p, x, y, x + 18, col(trace));
    line(p, x + 18, y, x + 24, y + 6, col(trace));
    circle(p, x, y, 1, col(trace));
  }
  return picture;
}

void frame_and_save(BITMAP* portrait, BITMAP* bust) {
  draw_sprite(portrait, bust, 0, 0);
  bevel_frame(portrait, 0, 0, portrait_w - 1, portrait_h - 1, 2, looks::steel_panel);
  rect(portrait, 3, 3, portrait_w - 4, portrait_h - 4, col(pal::ink));
}

void torso(BITMAP* b, Rgb cloth, Rgb light, Rgb dark) {
  // The shape reaches y 100, below the 84-pixel sprite, so only its top corners show rounded.
  inked_round_rect(b, 28, 66, 100, 100, 16, cloth);
  shade(b, cloth, light, dark, 1, 3);
}

void head(BITMAP* b) {
  // The neck runs from inside the head down into the torso; the ellipse drawn after it hides the
  // neck's top.
  rectfill(b, cx - 7, 54, cx + 7, 68, col(pal::skin));
  vline(b, cx - 8, 54, 66, col(pal::ink));
  vline(b, cx + 8, 54, 66, col(pal::ink));
  inked_ellipse(b, cx, 42, 14, 16, pal::skin);
}

void face_details(BITMAP* b) {
  putpixel(b, cx, 48, col(pal::skin_dark));
  putpixel(b, cx + 1, 49, col(pal::skin_dark));
  hline(b, cx - 4, 53, cx + 4, col(pal::red_dark));
  putpixel(b, cx - 5, 52, col(pal::red_dark));
  putpixel(b, cx + 5, 52, col(pal::red_dark));
}

// Light equals base, so only the lower-right edges of the skin darken.
void shade_skin(BITMAP* b) { shade(b, pal::skin, pal::skin, pal::skin_dark, 1, 3); }
}  // namespace

Picture volt_portrait() {
  Picture portrait = backdrop(pal::night2, pal::cyan_dark);
  Picture bust = new_sprite(portrait_w, portrait_h);
  BITMAP* b = bust.get();
  torso(b, pal::indigo, pal::violet, pal::night2);
  for (int d = 0; d < 2; ++d) {
    line(b, cx - 12 + d, 67, cx, 80, col(pal::cyan));
    line(b, cx + 12 - d, 67, cx, 80, col(pal::cyan));
  }
  Picture emblem = new_sprite(12, 16);
  bolt_icon(emblem.get(), 1, 1, 8, 13);
  outline(emblem.get(), pal::ink);
  draw_sprite(b, emblem.get(), cx + 16, 68);
  head(b);
  shade_skin(b);
  // The helmet is a dome cut off just above the visor.
  set_clip_rect(b, 0, 0, portrait_w - 1, 35);
  inked_ellipse(b, cx, 36, 18, 22, pal::white);
  set_clip_rect(b, 0, 0, portrait_w - 1, portrait_h - 1);
  shade_area(b, 0, 0, portrait_w - 1, 35, pal::white, pal::white, pal::steel_light, 1, 3);
  // Recolouring after shading runs a 6-pixel stripe down the helmet that keeps its shading: white
  // becomes cyan and the darkened rim becomes cyan_dark.
  recolour(b, cx - 3, 0, cx + 2, 35, pal::white, pal::cyan);
  recolour(b, cx - 3, 0, cx + 2, 35, pal::steel_light, pal::cyan_dark);
  hline(b, cx - 18, 35, cx + 18, col(pal::ink));
  for (int side : {-1, 1}) {
    inked_ellipse(b, cx + side * 17, 40, 4, 6, pal::steel);
    // The box matches each ear piece's ellipse, 4 by 6 around (cx ± 17, 40), so this shading stays
    // off the helmet.
    shade_area(b, cx + side * 17 - 4, 34, cx + side * 17 + 4, 46, pal::steel, pal::steel_light, pal::steel_dark, 1, 1);
    putpixel(b, cx + side * 17, 40, col(pal::cyan_light));
  }
  inked_round_rect(b, cx - 14, 37, cx + 14, 44, 3, pal::cyan);
  shade_area(b, cx - 14, 37, cx + 14, 44, pal::cyan, pal::cyan_light, pal::cyan_dark, 1, 2);
  line(b, cx - 9, 43, cx - 5, 39, col(pal::white));
  line(b, cx - 7, 43, cx - 4, 40, col(pal::white));
  face_details(b);
  // Outlined last, so the ring follows the whole combined figure.
  outline(b, pal::ink);
  frame_and_save(portrait.get(), b);
  return portrait;
}

Picture ada_portrait() {
  Picture portrait = backdrop(pal::violet, pal::amber);
  Picture bust = new_sprite(portrait_w, portrait_h);
  BITMAP* b = bust.get();
  torso(b, pal::orange, pal::yellow, pal::red);
  triangle(b, cx - 10, 66, cx, 66, cx - 2, 76, col(pal::white));
  triangle(b, cx + 10, 66, cx, 66, cx + 2, 76, col(pal::white));
  rect(b, cx + 12, 74, cx + 22, 84, col(pal::ink));
  vline(b, cx + 15, 70, 73, col(pal::cyan));
  vline(b, cx + 18, 71, 73, col(pal::red_dark));
  // A bun on top, a bob to the jaw behind the face, a fringe over it.
  inked_ellipse(b, cx, 15, 9, 7, pal::steel_light);
  inked_ellipse(b, cx, 42, 19, 15, pal::steel_light);
  head(b);
  shade_skin(b);
  set_clip_rect(b, 0, 0, portrait_w - 1, 35);
  inked_ellipse(b, cx, 43, 17, 20, pal::steel_light);
  set_clip_rect(b, 0, 0, portrait_w - 1, portrait_h - 1);
  // One pass over every steel_light pixel shades bun, bob and fringe as one mass; the strands
  // drawn next sit on top, unshaded.
  shade(b, pal::steel_light, pal::white, pal::steel, 1, 3);
  for (int side : {-1, 1}) {
    for (int i = 0; i < 3; ++i) line(b, cx + side * (1 + 2 * i), 23, cx + side * (9 + 3 * i), 26 + i, col(pal::steel));
    for (int i = 0; i < 2; ++i) line(b, cx + side * (15 + 2 * i), 34, cx + side * (16 + 2 * i), 51, col(pal::steel));
    line(b, cx + side * 3, 10, cx + side * 5, 19, col(pal::steel));
  }
  rectfill(b, cx - 18, 27, cx + 18, 29, col(pal::steel_dark));
  for (int side : {-1, 1}) {
    inked_ellipse(b, cx + side * 7, 28, 5, 5, pal::orange);
    inked_ellipse(b, cx + side * 7, 28, 2, 2, pal::cyan);
    putpixel(b, cx + side * 7 - 1, 27, col(pal::cyan_light));
    rectfill(b, cx + side * 6 - 1, 42, cx + side * 6, 43, col(pal::ink));
    // The highlight lands on the outer column of each 2-pixel eye: cx - 7 on the left, cx + 6 on
    // the right.
    putpixel(b, cx + side * 6 - (side < 0 ? 1 : 0), 42, col(pal::white));
    hline(b, cx + side * 6 - 3, 38, cx + side * 6 + 2, col(pal::steel));
    putpixel(b, cx + side * 12, 43, col(pal::skin_dark));
    putpixel(b, cx + side * 12, 45, col(pal::skin_dark));
    line(b, cx + side * 7, 49, cx + side * 6, 52, col(pal::skin_dark));
    putpixel(b, cx + side * 14, 52, col(pal::yellow));
  }
  face_details(b);
  outline(b, pal::ink);
  frame_and_save(portrait.get(), b);
  return portrait;
}
