#include "world/level_plan.h"

#include <cstdio>
#include <cstring>

#include "world/rules.h"

// "the x of block 3", for the messages.
static void name_field(char* what, int room, const char* name, const char* table, int i) {
  std::snprintf(what, room, "the %s of %s %d", name, table, i);
}

static bool field(data_file& f, int& out, const char* name, const char* table, int i) {
  char what[80];
  name_field(what, sizeof what, name, table, i);
  return read_int(f, out, what);
}

static bool bounded_field(data_file& f, int& out, int low, int high, const char* name,
                          const char* table, int i) {
  char what[80];
  name_field(what, sizeof what, name, table, i);
  return read_bounded(f, out, low, high, what);
}

// A place where something `size` long lies wholly inside the map.
static bool placed(data_file& f, int at, int size, int map_size, const char* name,
                   const char* table, int i) {
  char what[80];
  name_field(what, sizeof what, name, table, i);
  return check_range(f, at, 0, map_size - size, what);
}

// A token never spans lines, so the line after the first value is the
// entry's own. The rectangle must lie inside the map, with a size.
static bool rectangle(data_file& f, int& x, int& y, int& w, int& h, int& line,
                      const char* table, int i) {
  if (!field(f, x, "x", table, i)) return false;
  line = f.line;
  return field(f, y, "y", table, i) &&
         bounded_field(f, w, 1, map_bitmap_w, "width", table, i) &&
         bounded_field(f, h, 1, map_bitmap_h, "height", table, i) &&
         placed(f, x, w, map_bitmap_w, "x", table, i) &&
         placed(f, y, h, map_bitmap_h, "y", table, i);
}

static bool picture(data_file& f, char* out, const char* table, int i) {
  char what[80];
  name_field(what, sizeof what, "picture", table, i);
  return read_path(f, out, max_path, what);
}

static bool read_table_count(data_file& f, int& out, int most, const char* plural) {
  char what[80];
  std::snprintf(what, sizeof what, "the number of %s", plural);
  return read_count(f, out, most, what);
}

// Blocks, illusions, animations and power-ups share one layout; only the
// power-up carries a kind before its picture. Kinds are labels, never summed.
static bool read_objects(data_file& f, planned_object* table, int& n, int most,
                         const char* name, const char* plural, bool with_kind) {
  if (!read_table_count(f, n, most, plural)) return false;
  for (int i = 1; i <= n; i++) {
    level_object& e = table[i].record;
    e = level_object{};
    if (!rectangle(f, e.x, e.y, e.w, e.h, table[i].line, name, i)) return false;
    if (with_kind && !field(f, e.kind, "kind", name, i)) return false;
    if (!picture(f, table[i].path, name, i)) return false;
  }
  return true;
}

static bool read_platforms(data_file& f, level_plan& p) {
  const char* name = "moving platform";
  if (!read_table_count(f, p.platform_count, platform_slots - 1, "moving platforms"))
    return false;
  // Platforms borrow the world slots after the blocks for their rectangles.
  if (p.block_count + p.platform_count > world_slots - 1) {
    std::snprintf(f.error, sizeof f.error,
                  "%s line %d: blocks and moving platforms together must be at most %d, "
                  "found %d",
                  f.name, f.line, world_slots - 1, p.block_count + p.platform_count);
    return false;
  }
  for (int i = 1; i <= p.platform_count; i++) {
    level_mover& e = p.platforms[i].record;
    e = level_mover{};
    // The far end is where the whole platform stands at the end of its travel.
    if (!rectangle(f, e.x, e.y, e.w, e.h, p.platforms[i].line, name, i) ||
        !field(f, e.x_end, "end x", name, i) ||
        !placed(f, e.x_end, e.w, map_bitmap_w, "end x", name, i) ||
        !field(f, e.y_end, "end y", name, i) ||
        !placed(f, e.y_end, e.h, map_bitmap_h, "end y", name, i) ||
        !bounded_field(f, e.speed, 0, speed_most, "speed", name, i) ||
        !field(f, e.dir, "direction", name, i) || !picture(f, p.platforms[i].path, name, i))
      return false;
  }
  return true;
}

static bool read_monsters(data_file& f, level_plan& p) {
  const char* name = "monster";
  if (!read_table_count(f, p.monster_count, monster_slots - 1, "monsters")) return false;
  for (int i = 1; i <= p.monster_count; i++) {
    level_mover& e = p.monsters[i].record;
    e = level_mover{};
    if (!rectangle(f, e.x, e.y, e.w, e.h, p.monsters[i].line, name, i) ||
        !bounded_field(f, e.hp, 0, monster_hp_most, "hit points", name, i) ||
        !bounded_field(f, e.damage, 0, monster_damage_most, "damage", name, i) ||
        !bounded_field(f, e.speed, 0, speed_most, "speed", name, i) ||
        !field(f, e.kind, "kind", name, i) || !picture(f, p.monsters[i].path, name, i))
      return false;
  }
  return true;
}

// The speaker number may touch its text ("2hello"). The text keeps what
// follows the number, leading blanks included, and the line end becomes one
// blank; a text that already fills the room gets none.
static bool read_lines(data_file& f, level_plan& p) {
  if (!read_table_count(f, p.line_count, dialog_slots - 1, "dialogue lines")) return false;
  for (int i = 1; i <= p.line_count; i++) {
    dialog_line& d = p.lines[i];
    d = dialog_line{};
    char what[80];
    name_field(what, sizeof what, "speaker", "dialogue line", i);
    if (!read_leading_int(f, d.speaker, what)) return false;
    p.line_at[i] = f.line;
    name_field(what, sizeof what, "text", "dialogue line", i);
    if (!read_line_rest(f, d.text, dialog_line_longest, what)) return false;
    int length = static_cast<int>(std::strlen(d.text));
    if (length < dialog_line_longest) {
      d.text[length] = ' ';
      d.text[length + 1] = '\0';
    }
  }
  return true;
}

static bool noted_bounded(data_file& f, int& out, int& line, int low, int high,
                          const char* what) {
  if (!read_bounded(f, out, low, high, what)) return false;
  line = f.line;
  return true;
}

static bool noted_path(data_file& f, char* out, int& line, const char* what) {
  if (!read_path(f, out, max_path, what)) return false;
  line = f.line;
  return true;
}

// The fall check kills a hero whose top is at or below the level's bottom,
// so a start there would die and restart for ever.
static bool read_header(data_file& f, level_plan& p) {
  return noted_bounded(f, p.mapx, p.size_line, 1, map_bitmap_w, "the level width") &&
         read_bounded(f, p.mapy, 1, map_bitmap_h, "the level height") &&
         noted_bounded(f, p.start_x, p.start_line, 0, map_bitmap_w - 1, "the hero's start x") &&
         read_bounded(f, p.start_y, 0, p.mapy - 1, "the hero's start y") &&
         noted_bounded(f, p.electricity, p.electricity_line, 0, electricity_grant_most,
                       "the electricity granted") &&
         noted_path(f, p.background, p.background_line, "the background picture") &&
         noted_path(f, p.music, p.music_line, "the music") &&
         noted_bounded(f, p.finish_x, p.finish_line, 0, map_bitmap_w - finish_w,
                       "the finish x") &&
         read_bounded(f, p.finish_y, 0, map_bitmap_h - finish_h, "the finish y");
}

bool read_level_plan(data_file& f, level_plan& p) {
  return read_header(f, p) &&
         read_objects(f, p.blocks, p.block_count, world_slots - 1, "block", "blocks", false) &&
         read_objects(f, p.illusions, p.illusion_count, illusion_slots - 1, "illusion",
                      "illusions", false) &&
         read_objects(f, p.animations, p.animation_count, animation_slots - 1, "animation",
                      "animations", false) &&
         read_platforms(f, p) &&
         read_objects(f, p.powerups, p.powerup_count, powerup_slots - 1, "power-up",
                      "power-ups", true) &&
         read_monsters(f, p) && read_lines(f, p);
}
