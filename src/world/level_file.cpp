#include "world/level_file.h"

#include <cstdio>

#include "procedures/resource_check.h"
#include "world/level_plan.h"
#include "world/records.h"
#include "world/rules.h"
#include "world/world_draw.h"

// Too large for the stack; only one level is read at a time.
static level_plan plan;

static void place_objects(level_object* table, const planned_object* from, int count) {
  for (int i = 1; i <= count; i++) {
    table[i] = from[i].record;
    table[i].bitmap = load_verified(from[i].path);
  }
}

static void place_platforms(const level_plan& p) {
  for (int i = 1; i <= p.platform_count; i++) {
    level_mover& e = movep[i];
    e = p.platforms[i].record;
    e.dir_y = e.dir;
    // A platform starts at the top-left end of its travel.
    world[objacc + i] = level_object{e.x, e.y, e.w, e.h, 0, 0, nullptr};
    e.bitmap = load_verified(p.platforms[i].path);
  }
}

static void place_monsters(const level_plan& p) {
  monsters = 0;
  for (int i = 1; i <= p.monster_count; i++) {
    level_mover& e = monster[i];
    e = p.monsters[i].record;
    // Those that stand aside need not die before the level can end.
    if (monster_rule_of(e.kind).must_die) monsters++;
    e.bitmap = load_verified(p.monsters[i].path);
    e.dir = 1;
  }
}

static void build_world(const level_plan& p) {
  mapx = p.mapx;
  mapy = p.mapy;
  playerf.start_x = p.start_x;
  playerf.start_y = p.start_y;
  electricity += p.electricity;
  stage.background = load_verified(p.background);
  forget_backdrop();
  // A level without its music still plays, silently.
  stage.music = load_sample(p.music);
  finish = finish_record{p.finish_x, p.finish_y};
  objacc = p.block_count;
  place_objects(world, p.blocks, objacc);
  illacc = p.illusion_count;
  place_objects(illuzionary, p.illusions, illacc);
  anmacc = p.animation_count;
  place_objects(animation, p.animations, anmacc);
  movacc = p.platform_count;
  place_platforms(p);
  pwuacc = p.powerup_count;
  place_objects(powerup, p.powerups, pwuacc);
  monacc = p.monster_count;
  place_monsters(p);
  diaacc = p.line_count;
  for (int i = 1; i <= diaacc; i++) dialog[i] = p.lines[i];
  di = 0;
  // A fresh level's first conversation must compose its first page.
  di2 = 0;
}

bool load_level(const char* path, char* error, std::size_t error_room) {
  data_file f(path);
  if (!f.file) {
    std::snprintf(error, error_room, "Could not open %s", path);
    return false;
  }
  if (!read_level_plan(f, plan)) {
    std::snprintf(error, error_room, "%s", f.error);
    return false;
  }
  build_world(plan);
  return true;
}

void create_world(const char* path) {
  char error[400];
  if (!load_level(path, error, sizeof error)) fatal_error("%s", error);
}
