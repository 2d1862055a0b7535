// level_picture LEVEL_FILE OUT.bmp [SCALE]
// Run from the game's working directory. Draws the whole level as one
// picture, SCALE times smaller (default 1): the background stretched behind,
// the map as the game paints it, and over it what a level maker needs to
// see: illusions outlined in dashes, each platform's far end and its path,
// monsters and power-ups labelled with their kind, the start and the finish.
#include <allegro.h>

#include <cstdio>
#include <cstdlib>
#include <initializer_list>

#include "checker/level_check.h"
#include "data/attributes.h"
#include "platform/platform.h"
#include "procedures/picture_file.h"
#include "world/level_file.h"
#include "world/level_map.h"
#include "world/records.h"

namespace {

struct box {
  int x, y, w, h;
};

int scale = 1;

int at(int v) { return v / scale; }

void dashed_rect(BITMAP* b, const box& r, int colour) {
  int x1 = at(r.x), y1 = at(r.y), x2 = at(r.x + r.w - 1), y2 = at(r.y + r.h - 1);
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
void label(BITMAP* b, int x, int y, int colour, const char* text) {
  int left = at(x), right_most = b->w - text_length(font, text);
  textout_ex(b, font, text, left < right_most ? left : right_most, at(y) - text_height(font) - 1,
             colour, makecol(0, 0, 0));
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

void draw_marks(BITMAP* out, const box* secrets, int secret_count) {
  int secret = makecol(255, 255, 0), path = makecol(0, 255, 255), text = makecol(255, 255, 255);
  // Near the mask colour but not it, so the mark survives any masked copy.
  int bright = makecol(255, 40, 255);
  char words[32];
  for (int i = 0; i < secret_count; i++) dashed_rect(out, secrets[i], secret);
  for (int i = 1; i <= movacc; i++) {
    const level_mover& p = movep[i];
    rect(out, at(p.x_end), at(p.y_end), at(p.x_end + p.w - 1), at(p.y_end + p.h - 1), path);
    line(out, at(p.x + p.w / 2), at(p.y + p.h / 2), at(p.x_end + p.w / 2), at(p.y_end + p.h / 2),
         path);
  }
  for (int i = 1; i <= pwuacc; i++) {
    std::snprintf(words, sizeof words, "P%d", powerup[i].kind);
    label(out, powerup[i].x, powerup[i].y, makecol(128, 255, 128), words);
  }
  for (int i = 1; i <= monacc; i++) {
    std::snprintf(words, sizeof words, "M%d", monster[i].kind);
    label(out, monster[i].x, monster[i].y, makecol(255, 128, 128), words);
  }
  rect(out, at(playerf.start_x), at(playerf.start_y), at(playerf.start_x + weight - 1),
       at(playerf.start_y + height - 1), path);
  label(out, playerf.start_x, playerf.start_y, text, "START");
  // The strip is one pixel high: a post above it makes it findable.
  int fx = at(finish.x), fy = at(finish.y), fw = at(finish.x + 31) - fx;
  rectfill(out, fx, fy - 1, fx + fw, fy + 1, bright);
  vline(out, fx, fy - 24, fy, bright);
  label(out, finish.x, finish.y - 24 * scale, bright, "FINISH");
}

}  // namespace

int main(int argc, char** argv) {
  if (argc < 3 || argc > 4 || (argc == 4 && std::atoi(argv[3]) < 1)) {
    std::fprintf(stderr, "usage: %s LEVEL_FILE OUT.bmp [SCALE]\n", argv[0]);
    return 2;
  }
  if (argc == 4) scale = std::atoi(argv[3]);
  platform_start();
  read_hero_size(weight, height);
  char error[400];
  if (!load_level(argv[1], error, sizeof error)) {
    std::fprintf(stderr, "%s\n", error);
    return 1;
  }
  if (mapx < scale || mapy < scale) {
    std::fprintf(stderr, "%s: the level is %dx%d, too small to draw\n", argv[1], mapx, mapy);
    return 1;
  }
  BITMAP* hero = load_picture("data/tarvo2.bmp");
  if (!hero) {
    std::fprintf(stderr, "Could not load data/tarvo2.bmp\n");
    return 1;
  }
  // create_map hands the illusions back and empties their table.
  box secrets[illusion_slots];
  int secret_count = illacc;
  for (int i = 1; i <= illacc; i++) {
    const level_object& o = illuzionary[i];
    secrets[i - 1] = box{o.x, o.y, o.w, o.h};
  }
  BITMAP* map = create_bitmap(map_bitmap_w, map_bitmap_h);
  BITMAP* scene = create_bitmap(mapx, mapy);
  BITMAP* out = create_bitmap(mapx / scale, mapy / scale);
  int status = 0;
  if (!map || !scene || !out) {
    std::fprintf(stderr, "Could not make a %dx%d picture\n", mapx, mapy);
    status = 1;
  } else {
    clear_to_color(map, bitmap_mask_color(map));
    create_map(map);
    draw_scene(scene, map, hero);
    stretch_blit(scene, out, 0, 0, scene->w, scene->h, 0, 0, out->w, out->h);
    draw_marks(out, secrets, secret_count);
    if (save_bitmap(argv[2], out, nullptr) != 0) {
      std::fprintf(stderr, "Could not write %s\n", argv[2]);
      status = 1;
    }
  }
  for (BITMAP* picture : {hero, map, scene, out})
    if (picture) destroy_bitmap(picture);
  return status;
}
