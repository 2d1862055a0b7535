#include "picture/level_drawing.h"

#include <cstdio>
#include <initializer_list>

#include "data/attributes.h"
#include "procedures/picture_file.h"
#include "world/level_map.h"
#include "world/records.h"

namespace {

void dashed_rect(BITMAP* b, const level_object& r, int scale, int colour) {
  int x1 = picture_at(r.x, scale), y1 = picture_at(r.y, scale);
  int x2 = picture_at(r.x + r.w - 1, scale), y2 = picture_at(r.y + r.h - 1, scale);
  for (int x = x1; x <= x2; x++)
    if ((x - x1) / 3 % 2 == 0) {
      putpixel(b, x, y1, colour);
      putpixel(b, x, y2, colour);
    }
  for (int y = y1; y <= y2; y++)
    if ((y - y1) / 3 % 2 == 0) {
      putpixel(b, x1, y, colour);
      putpixel(b, x2, y, colour);
    }
}

// Labels keep the font's own size whatever the scale, on a dark patch so
// that they read over any picture.
void label(BITMAP* b, int x, int y, int scale, int colour, const char* text) {
  int left = picture_at(x, scale), right_most = b->w - text_length(font, text);
  textout_ex(b, font, text, left < right_most ? left : right_most,
             picture_at(y, scale) - text_height(font) - 1, colour, makecol(0, 0, 0));
}

// create_map lets go of the blocks' and illusions' pictures and empties the
// illusion table; it is lent stand-ins that share their pixels
// (sub-bitmaps), so that the level's records stay whole.
void paint_map(BITMAP* map) {
  BITMAP* blocks[world_slots];
  BITMAP* illusions[illusion_slots];
  auto lend = [](BITMAP* b) { return b ? create_sub_bitmap(b, 0, 0, b->w, b->h) : nullptr; };
  for (int i = 1; i <= objacc; i++) {
    blocks[i] = world[i].bitmap;
    world[i].bitmap = lend(blocks[i]);
  }
  int illusion_count = illacc;
  for (int i = 1; i <= illusion_count; i++) {
    illusions[i] = illuzionary[i].bitmap;
    illuzionary[i].bitmap = lend(illusions[i]);
  }
  clear_to_color(map, bitmap_mask_color(map));
  create_map(map);
  for (int i = 1; i <= objacc; i++) world[i].bitmap = blocks[i];
  illacc = illusion_count;
  for (int i = 1; i <= illusion_count; i++) illuzionary[i].bitmap = illusions[i];
}

// Everything drawn at full size, as the game draws it at the level's start.
void draw_scene(BITMAP* scene, BITMAP* map, BITMAP* hero) {
  BITMAP* back = stage.background;
  stretch_blit(back, scene, 0, 0, back->w, back->h, 0, 0, scene->w, scene->h);
  draw_sprite(scene, map, 0, 0);
  for (int i = 1; i <= movacc; i++) {
    const level_mover& p = movep[i];
    masked_blit(p.bitmap, scene, 0, 0, p.x, p.y, p.w, p.h);
  }
  for (int i = 1; i <= anmacc; i++) {
    const level_object& a = animation[i];
    masked_blit(a.bitmap, scene, 0, 0, a.x, a.y, a.w, a.h);
  }
  for (int i = 1; i <= pwuacc; i++) {
    const level_object& p = powerup[i];
    masked_blit(p.bitmap, scene, 0, 0, p.x, p.y, p.w, p.h);
  }
  // The second row of a monster's sheet faces left, as it starts.
  for (int i = 1; i <= monacc; i++) {
    const level_mover& m = monster[i];
    masked_blit(m.bitmap, scene, 0, m.h, m.x, m.y, m.w, m.h);
  }
  masked_blit(hero, scene, 0, 0, playerf.start_x, playerf.start_y, weight, height);
}

void draw_marks(BITMAP* out, int scale) {
  auto at = [scale](int v) { return picture_at(v, scale); };
  int secret = makecol(255, 255, 0), path = makecol(0, 255, 255), text = makecol(255, 255, 255);
  // Near the mask colour but not it, so the mark survives any masked copy.
  int bright = makecol(255, 40, 255);
  char words[32];
  for (int i = 1; i <= illacc; i++) dashed_rect(out, illuzionary[i], scale, secret);
  for (int i = 1; i <= movacc; i++) {
    const level_mover& p = movep[i];
    rect(out, at(p.x_end), at(p.y_end), at(p.x_end + p.w - 1), at(p.y_end + p.h - 1), path);
    line(out, at(p.x + p.w / 2), at(p.y + p.h / 2), at(p.x_end + p.w / 2), at(p.y_end + p.h / 2),
         path);
  }
  for (int i = 1; i <= pwuacc; i++) {
    std::snprintf(words, sizeof words, "P%d", powerup[i].kind);
    label(out, powerup[i].x, powerup[i].y, scale, makecol(128, 255, 128), words);
  }
  for (int i = 1; i <= monacc; i++) {
    std::snprintf(words, sizeof words, "M%d", monster[i].kind);
    label(out, monster[i].x, monster[i].y, scale, makecol(255, 128, 128), words);
  }
  rect(out, at(playerf.start_x), at(playerf.start_y), at(playerf.start_x + weight - 1),
       at(playerf.start_y + height - 1), path);
  label(out, playerf.start_x, playerf.start_y, scale, text, "START");
  // The strip is one pixel high: a post above it makes it findable.
  int fx = at(finish.x), fy = at(finish.y), fw = at(finish.x + 31) - fx;
  rectfill(out, fx, fy - 1, fx + fw, fy + 1, bright);
  vline(out, fx, fy - 24, fy, bright);
  label(out, finish.x, finish.y - 24 * scale, scale, bright, "FINISH");
}

}  // namespace

BITMAP* draw_level(int scale) {
  if (scale < 1 || mapx < scale || mapy < scale) {
    std::fprintf(stderr, "The level is %dx%d, too small to draw at scale %d\n", mapx, mapy,
                 scale);
    return nullptr;
  }
  BITMAP* hero = load_picture("data/tarvo2.bmp");
  if (!hero) {
    std::fprintf(stderr, "Could not load data/tarvo2.bmp\n");
    return nullptr;
  }
  BITMAP* map = create_bitmap(map_bitmap_w, map_bitmap_h);
  BITMAP* scene = create_bitmap(mapx, mapy);
  BITMAP* out = create_bitmap(mapx / scale, mapy / scale);
  if (!map || !scene || !out) {
    std::fprintf(stderr, "Could not make a %dx%d picture\n", mapx, mapy);
    if (out) destroy_bitmap(out);
    out = nullptr;
  } else {
    paint_map(map);
    draw_scene(scene, map, hero);
    stretch_blit(scene, out, 0, 0, scene->w, scene->h, 0, 0, out->w, out->h);
    draw_marks(out, scale);
  }
  for (BITMAP* picture : {hero, map, scene})
    if (picture) destroy_bitmap(picture);
  return out;
}
