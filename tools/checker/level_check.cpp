#include "checker/level_check.h"

#include <allegro.h>

#include <algorithm>
#include <cstdarg>
#include <cstdio>
#include <cstring>
#include <map>
#include <memory>

#include "data/data_file.h"
#include "procedures/picture_file.h"
#include "world/level_plan.h"
#include "world/rules.h"

namespace {

struct box {
  int x, y, w, h;
};

// The same rule as the game's collisions: shared edges do not overlap. The
// reader keeps every position and size within the map, so no sum overflows.
bool overlap(const box& a, const box& b) {
  return a.y < b.y + b.h && b.y < a.y + a.h && a.x < b.x + b.w && b.x < a.x + a.w;
}

box box_of(const level_object& o) { return box{o.x, o.y, o.w, o.h}; }
box box_of(const level_mover& m) { return box{m.x, m.y, m.w, m.h}; }

struct picture_size {
  bool loaded;
  int w, h;
};

struct checker {
  const level_plan& p;
  int hero_w, hero_h;
  std::vector<level_fault> faults;
  // Levels reuse a few pictures many times; each is loaded once.
  std::map<std::string, picture_size> pictures;
};

__attribute__((format(printf, 3, 4))) void say(checker& c, int line, const char* format, ...) {
  char text[400];
  va_list args;
  va_start(args, format);
  std::vsnprintf(text, sizeof text, format, args);
  va_end(args);
  c.faults.push_back(level_fault{line, text});
}

// Loads the picture the way the game does and reports it when the game
// would end with "Could not load".
bool picture(checker& c, int line, const char* path, const char* what, picture_size& out) {
  auto found = c.pictures.find(path);
  if (found == c.pictures.end()) {
    BITMAP* bitmap = load_picture(path);
    picture_size size{bitmap != nullptr, bitmap ? bitmap->w : 0, bitmap ? bitmap->h : 0};
    if (bitmap) destroy_bitmap(bitmap);
    found = c.pictures.emplace(path, size).first;
  }
  out = found->second;
  if (!out.loaded) say(c, line, "Could not load %s (the picture of %s)", path, what);
  return out.loaded;
}

// The reader has already refused anything left of, above or past the map;
// a level may be smaller than the map.
void inside(checker& c, int line, const char* what, const box& b) {
  if (b.x + b.w > c.p.mapx || b.y + b.h > c.p.mapy)
    say(c, line, "%s at %d,%d (%dx%d) lies outside the level's %dx%d", what, b.x, b.y, b.w, b.h,
        c.p.mapx, c.p.mapy);
}

// Frames stand side by side, as wide as the entry; a monster's sheet has a
// row facing right above a row facing left.
void sheet(checker& c, int line, const char* what, const char* path, const box& b, int rows) {
  picture_size s{};
  if (!picture(c, line, path, what, s)) return;
  int sheet_h = rows * b.h;
  if (s.h != sheet_h)
    say(c, line, "%s is %d high, so its picture %s must be %d high (%s), not %d", what, b.h, path,
        sheet_h, rows == 1 ? "one row of frames" : "a row facing right, a row facing left", s.h);
  if (s.w < b.w)
    say(c, line, "%s is %d wide but its picture %s is only %d wide, less than one frame", what,
        b.w, path, s.w);
}

// The first block that overlaps `b`, or 0.
int block_over(const level_plan& p, const box& b) {
  for (int i = 1; i <= p.block_count; i++)
    if (overlap(b, box_of(p.blocks[i].record))) return i;
  return 0;
}

void check_header(checker& c) {
  const level_plan& p = c.p;
  if (p.mapx < screen_w || p.mapy < screen_h)
    say(c, p.size_line, "the level is %dx%d, smaller than the %dx%d screen", p.mapx, p.mapy,
        screen_w, screen_h);
  picture_size back{};
  if (picture(c, p.background_line, p.background, "the background", back) &&
      (back.w < screen_w || back.h < screen_h))
    say(c, p.background_line, "the background %s is %dx%d, smaller than the %dx%d screen",
        p.background, back.w, back.h, screen_w, screen_h);
  SAMPLE* music = load_sample(p.music);
  if (music)
    destroy_sample(music);
  else
    say(c, p.music_line, "Could not load %s (the music): the level would play in silence",
        p.music);
}

void check_start_and_finish(checker& c) {
  const level_plan& p = c.p;
  box hero{p.start_x, p.start_y, c.hero_w, c.hero_h};
  inside(c, p.start_line, "the hero's start box", hero);
  if (int i = block_over(p, hero))
    say(c, p.start_line, "the hero's start box at %d,%d (%dx%d) overlaps block %d on line %d",
        hero.x, hero.y, hero.w, hero.h, i, p.blocks[i].line);
  for (int i = 1; i <= p.platform_count; i++)
    if (overlap(hero, box_of(p.platforms[i].record)))
      say(c, p.start_line, "the hero's start box at %d,%d (%dx%d) overlaps moving platform %d",
          hero.x, hero.y, hero.w, hero.h, i);

  box strip{p.finish_x, p.finish_y, finish_w, finish_h};
  inside(c, p.finish_line, "the finish strip", strip);
  int first_cover = 0;
  for (int dx = 0; dx < finish_w; dx++) {
    int cover = block_over(p, box{strip.x + dx, strip.y, 1, 1});
    if (cover == 0) return;
    if (first_cover == 0) first_cover = cover;
  }
  say(c, p.finish_line,
      "the finish strip at %d,%d lies inside block %d on line %d, out of the hero's reach",
      strip.x, strip.y, first_cover, p.blocks[first_cover].line);
}

void check_objects(checker& c, const planned_object* table, int count, const char* name,
                   int rows) {
  for (int i = 1; i <= count; i++) {
    char what[40];
    std::snprintf(what, sizeof what, "%s %d", name, i);
    const planned_object& o = table[i];
    picture_size s{};
    if (rows == 0)
      picture(c, o.line, o.path, what, s);
    else
      sheet(c, o.line, what, o.path, box_of(o.record), rows);
    inside(c, o.line, what, box_of(o.record));
  }
}

// A platform starts at the top-left end of its travel and goes right or down
// from there: across at `speed` pixels a step, up and down at the climb.
void check_platform(checker& c, int i) {
  const planned_mover& m = c.p.platforms[i];
  const level_mover& e = m.record;
  char what[40];
  std::snprintf(what, sizeof what, "moving platform %d", i);
  picture_size s{};
  if (picture(c, m.line, m.path, what, s) && (s.w < e.w || s.h < e.h))
    say(c, m.line, "%s is %dx%d but its picture %s is %dx%d: part of it would be invisible", what,
        e.w, e.h, m.path, s.w, s.h);
  box start = box_of(e);
  inside(c, m.line, what, start);
  bool across = e.x_end != e.x, upright = e.y_end != e.y;
  if (e.x_end < e.x || e.y_end < e.y) {
    say(c, m.line, "%s ends at %d,%d, left of or above its start %d,%d: it would never move", what,
        e.x_end, e.y_end, e.x, e.y);
    return;
  }
  if (across && upright) {
    say(c, m.line,
        "%s ends at %d,%d, off both the row and the column of its start %d,%d: it must travel "
        "either across or up and down",
        what, e.x_end, e.y_end, e.x, e.y);
    return;
  }
  if (!across && !upright) {
    say(c, m.line, "%s ends where it starts, at %d,%d: it would never move", what, e.x, e.y);
    return;
  }
  if (across && e.speed == 0) {
    say(c, m.line, "%s travels across at speed 0: it would never move", what);
    return;
  }
  int step = across ? e.speed : platform_climb;
  int from = across ? e.x : e.y, to = across ? e.x_end : e.y_end;
  int reached = from + (to - from + step - 1) / step * step;
  const char* axis = across ? "x" : "y";
  if (reached != to)
    say(c, m.line, "%s travels %d px at %d px a step, so it runs on to %s %d past its end %s %d",
        what, to - from, step, axis, reached, axis, to);
  box far = start;
  (across ? far.x : far.y) = reached;
  std::snprintf(what, sizeof what, "moving platform %d at its far end", i);
  inside(c, m.line, what, far);
}

// What a kind gives, in a report's words; nullptr for a kind that gives
// nothing of its own (a flag alone is no reason to place a power-up).
const char* gift_of(const powerup_rule& r) {
  switch (r.effect) {
    case powerup_effect::none:
      return r.charge > 0 ? "electricity cells" : nullptr;
    case powerup_effect::health:
      return "health";
    case powerup_effect::points:
      return "points";
    case powerup_effect::mystery:
      return "mystery";
    case powerup_effect::dialogue:
      return "dialogue";
  }
  return nullptr;
}

bool gives(const powerup_rule& r, const char* gift) {
  const char* own = gift_of(r);
  return own && std::strcmp(own, gift) == 0;
}

// Every kind that gives something, neighbours giving the same joined:
// "1-5 electricity cells, 6 health, ...".
std::string known_kinds() {
  std::string text;
  for (int kind = 0; kind <= powerup_kinds; kind++) {
    const char* gift = gift_of(powerup_rules[kind]);
    if (!gift) continue;
    int last = kind;
    while (last < powerup_kinds && gives(powerup_rules[last + 1], gift)) last++;
    if (!text.empty()) text += ", ";
    text += std::to_string(kind);
    if (last > kind) text += "-" + std::to_string(last);
    text += std::string(" ") + gift;
    kind = last;
  }
  return text;
}

bool starts_dialogue(int kind) { return powerup_rule_of(kind).effect == powerup_effect::dialogue; }

// The kind a level maker is told to use for the dialogue.
int dialogue_kind() {
  int kind = 0;
  while (kind < powerup_kinds && !starts_dialogue(kind)) kind++;
  return kind;
}

void check_powerups(checker& c) {
  const level_plan& p = c.p;
  check_objects(c, p.powerups, p.powerup_count, "power-up", 1);
  for (int i = 1; i <= p.powerup_count; i++) {
    const planned_object& o = p.powerups[i];
    int kind = o.record.kind;
    if (!gift_of(powerup_rule_of(kind)))
      say(c, o.line, "power-up %d has kind %d, which the game does not know (%s)", i, kind,
          known_kinds().c_str());
    if (starts_dialogue(kind) && p.line_count == 0)
      say(c, o.line, "power-up %d is kind %d, the dialogue, but the level has no dialogue lines",
          i, kind);
    // Every power-up must be taken before the finish opens.
    if (int b = block_over(p, box_of(o.record)))
      say(c, o.line, "power-up %d at %d,%d overlaps block %d on line %d", i, o.record.x,
          o.record.y, b, p.blocks[b].line);
    // Its flag's foot goes into what stands under it; with nothing there the
    // flag would hang in the air.
    const level_object& r = o.record;
    if (powerup_rule_of(kind).plants_flag && !block_over(p, box{r.x, r.y + r.h, r.w, flag_sink}))
      say(c, o.line,
          "power-up %d at %d,%d plants a flag, but no block stands under its bottom edge at y %d "
          "to plant it on",
          i, r.x, r.y, r.y + r.h);
  }
}

void check_monsters(checker& c) {
  for (int i = 1; i <= c.p.monster_count; i++) {
    const planned_mover& m = c.p.monsters[i];
    char what[40];
    std::snprintf(what, sizeof what, "monster %d", i);
    sheet(c, m.line, what, m.path, box_of(m.record), monster_sheet_rows);
    inside(c, m.line, what, box_of(m.record));
  }
}

// After a death the hero starts the level again with only its own grant, and
// each laser takes the laser damage from the monster it reaches.
void check_electricity(checker& c) {
  const level_plan& p = c.p;
  int need = 0, cells = 0;
  for (int i = 1; i <= p.monster_count; i++) {
    const level_mover& m = p.monsters[i].record;
    if (monster_rule_of(m.kind).must_die)
      need += m.hp < 1 ? 1 : (m.hp + laser_damage - 1) / laser_damage;
  }
  for (int i = 1; i <= p.powerup_count; i++)
    cells += powerup_rule_of(p.powerups[i].record.kind).charge;
  if (need > p.electricity + cells)
    say(c, p.electricity_line,
        "the monsters that must die take %d laser shots, but the level grants %d electricity (%d "
        "at the start, %d from cells)",
        need, p.electricity + cells, p.electricity, cells);
}

// A page is one speaker's run of lines; a line nobody says is passed over.
void check_dialogue(checker& c) {
  const level_plan& p = c.p;
  int run = 0, speaker = 0;
  for (int i = 1; i <= p.line_count; i++) {
    const dialog_line& d = p.lines[i];
    int line = p.line_at[i];
    if (!shown_speaker(d.speaker)) {
      say(c, line, "dialogue line %d has speaker %d; only speakers 1 and 2 are shown", i,
          d.speaker);
      run = speaker = 0;
      continue;
    }
    run = d.speaker == speaker ? run + 1 : 1;
    speaker = d.speaker;
    if (run == page_lines + 1)
      say(c, line, "dialogue line %d is line %d of one page of speaker %d; a page shows %d",
          i, run, speaker, page_lines);
    int n = static_cast<int>(std::strlen(d.text));
    while (n > 0 && (d.text[n - 1] == ' ' || d.text[n - 1] == '\t')) n--;
    int shown = n > 0 && (d.text[0] == ' ' || d.text[0] == '\t') ? n - 1 : n;
    if (shown > panel_columns)
      say(c, line, "dialogue line %d has %d characters; the panel shows %d a line", i, shown,
          panel_columns);
  }
  bool started = false;
  for (int i = 1; i <= p.powerup_count; i++) started |= starts_dialogue(p.powerups[i].record.kind);
  if (p.line_count > 0 && !started)
    say(c, p.line_at[1],
        "the level's %d dialogue lines are never shown: no power-up of kind %d starts them",
        p.line_count, dialogue_kind());
}

}  // namespace

void read_hero_size(int& w, int& h) {
  w = 40;
  h = 64;
  data_file f("GAMEATR.txt");
  int a = 0, b = 0;
  if (f.file && read_bounded(f, a, 1, hero_frame_most, "the hero frame width") &&
      read_bounded(f, b, 1, hero_frame_most, "the hero frame height")) {
    w = a;
    h = b;
  }
}

std::vector<level_fault> check_level(const char* path, int hero_w, int hero_h) {
  data_file f(path);
  if (!f.file) return {level_fault{0, std::string("Could not open ") + path}};
  auto plan = std::make_unique<level_plan>();
  if (!read_level_plan(f, *plan)) {
    // The reader's own words, without the file and line it puts in front.
    char prefix[max_path + 32];
    std::snprintf(prefix, sizeof prefix, "%s line %d: ", f.name, f.line);
    const char* text = f.error;
    if (std::strncmp(text, prefix, std::strlen(prefix)) == 0) text += std::strlen(prefix);
    return {level_fault{f.line, text}};
  }
  checker c{*plan, hero_w, hero_h, {}, {}};
  check_header(c);
  check_start_and_finish(c);
  check_objects(c, plan->blocks, plan->block_count, "block", 0);
  check_objects(c, plan->illusions, plan->illusion_count, "illusion", 0);
  check_objects(c, plan->animations, plan->animation_count, "animation", 1);
  for (int i = 1; i <= plan->platform_count; i++) check_platform(c, i);
  check_powerups(c);
  check_monsters(c);
  check_electricity(c);
  check_dialogue(c);
  std::stable_sort(c.faults.begin(), c.faults.end(),
                   [](const level_fault& a, const level_fault& b) { return a.line < b.line; });
  return c.faults;
}
