#include "world/world_draw.h"

#include "data/attributes.h"
#include "platform/platform.h"
#include "procedures/camera.h"
#include "procedures/masked_copy.h"
#include "world/movement.h"
#include "world/records.h"

namespace {
// Where the camera puts the background's and the map's top-left corners.
struct backdrop_view {
  int background_x, background_y, map_x, map_y;
};

bool same_view(const backdrop_view& a, const backdrop_view& b) {
  return a.background_x == b.background_x && a.background_y == b.background_y &&
         a.map_x == b.map_x && a.map_y == b.map_y;
}

// The run's map, and while it is named, its composite with the background
// for one view: the mask colour where neither shows.
BITMAP* kept_map = nullptr;
BITMAP* composite = nullptr;
bool composite_shows_level = false;
backdrop_view composite_view;
// The view of the map's latest draw, if any since it was named.
bool seen_before = false;
backdrop_view last_view;
// The frame shown last, until its next backdrop paints the whole of it.
BITMAP* shown_frame = nullptr;
// The kept map's opaque runs, unless it has more than the table holds.
opaque_runs map_runs;
}  // namespace

void keep_backdrop(BITMAP* map) {
  if (composite) destroy_bitmap(composite);
  composite = map ? create_bitmap_ex(16, screen_w, screen_h) : nullptr;
  kept_map = map;
  seen_before = false;
  shown_frame = nullptr;
  map_runs.picture = nullptr;
  forget_backdrop();
}

void forget_backdrop() { composite_shows_level = false; }

void map_painted(BITMAP* map, int painted_w, int painted_h) {
  forget_backdrop();
  if (map == kept_map) find_opaque_runs(map, painted_w, painted_h, map_runs);
}

void frame_shown(BITMAP* buffer) { shown_frame = buffer; }

void draw_backdrop(BITMAP* buffer, BITMAP* map) {
  const beneath below = buffer == shown_frame ? beneath::cleared : beneath::dest;
  shown_frame = nullptr;
  BITMAP* background = stage.background;
  const backdrop_view view{-backx(background->w), -backy(background->h), screen_x_of(0),
                           screen_y_of(0)};
  if (buffer->w != screen_w || buffer->h != screen_h || !composable(buffer, background, map)) {
    if (below == beneath::cleared) clear_bitmap(buffer);
    masked_copy(background, buffer, -view.background_x, -view.background_y, 0, 0, screen_w,
                screen_h);
    masked_copy(map, buffer, 0, 0, view.map_x, view.map_y, map->w, map->h);
    return;
  }
  bool kept = map == kept_map && composite;
  if (kept && composite_shows_level && same_view(view, composite_view)) {
    compose_layers(buffer, nullptr, composite, 0, 0, nullptr, 0, 0, below);
    return;
  }
  // Keeping costs a write of the whole screen, worth it once the camera
  // stands still: the view is the one drawn last.
  bool keep = kept && seen_before && same_view(view, last_view);
  compose_layers(buffer, keep ? composite : nullptr, background, view.background_x,
                 view.background_y, map, view.map_x, view.map_y, below,
                 kept ? &map_runs : nullptr);
  if (keep) {
    composite_shows_level = true;
    composite_view = view;
  }
  if (kept) {
    seen_before = true;
    last_view = view;
  }
}

// The game's own horizontal rule, and nothing wholly off the screen.
static bool drawn(int x, int y, int w, int h) { return in_view(x, w) && on_screen(x, y, w, h); }

static void draw_monster(BITMAP* buffer, const level_mover& m) {
  if (!drawn(m.x, m.y, m.w, m.h)) return;
  masked_copy(m.bitmap, buffer, (m.frame / gameop.monster_frame_delay) * m.w, m.dir * m.h,
              screen_x_of(m.x), screen_y_of(m.y), m.w, m.h);
}

void draw_monsters(BITMAP* buffer) {
  for (int i = 1; i <= monacc; i++) draw_monster(buffer, monster[i]);
}

void draw_platform(BITMAP* buffer, int i) {
  const level_object& place = world[objacc + i];
  if (!drawn(place.x, place.y, place.w, place.h)) return;
  masked_copy(movep[i].bitmap, buffer, 0, 0, screen_x_of(place.x), screen_y_of(place.y), place.w,
              place.h);
}

// Power-ups, flags and animations: one row of frames, `delay` steps each.
static void draw_sheets(BITMAP* buffer, const level_object* table, int count, int delay) {
  for (int i = 1; i <= count; i++) {
    const level_object& o = table[i];
    if (!drawn(o.x, o.y, o.w, o.h)) continue;
    masked_copy(o.bitmap, buffer, (o.frame / delay) * o.w, 0, screen_x_of(o.x), screen_y_of(o.y),
                o.w, o.h);
  }
}

void draw_powerups(BITMAP* buffer) {
  draw_sheets(buffer, powerup, pwuacc, gameop.powerup_frame_delay);
}

void world_steam(BITMAP* buffer) {
  if (steam.frame > steam_last_step || !on_screen(steam.x, steam.y, 32, 32)) return;
  masked_copy(steam.bitmap, buffer, (steam.frame / 6) * 32, 0, screen_x_of(steam.x),
              screen_y_of(steam.y), 32, 32);
}

void draw_lasers(BITMAP* buffer, BITMAP* laser_sprite) {
  for (int i = 1; i <= nrlaser; i++)
    if (on_screen(laser[i].x, laser[i].y, laser_sprite->w, laser_sprite->h))
      masked_sprite(buffer, laser_sprite, screen_x_of(laser[i].x), screen_y_of(laser[i].y));
}

void draw_front(BITMAP* buffer) {
  draw_sheets(buffer, illuzionary, illacc, gameop.animation_frame_delay);
  draw_sheets(buffer, animation, anmacc, gameop.animation_frame_delay);
}

void world_write(BITMAP* buffer, BITMAP* map, BITMAP* laser_sprite) {
  draw_backdrop(buffer, map);
  for (int i = 1; i <= movacc; i++) draw_platform(buffer, i);
  draw_powerups(buffer);
  draw_monsters(buffer);
  draw_front(buffer);
  draw_lasers(buffer, laser_sprite);
}
