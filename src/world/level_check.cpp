/*
 * Tests a level file without playing it: read_level_plan parses it into a level_plan, and the
 * check functions test that plan against the game's rules, each fault carrying the file line that
 * caused it. The checker holds the plan, the hero's box size, the faults found so far and a cache
 * of picture sizes keyed by path, and every check appends to it through say. Pictures and music
 * are loaded with Allegro the way the game loads them, only to be measured and freed. check_level
 * runs the checks in a fixed order and returns the faults sorted by line.
 */
#include "world/level_check.h"

#include <allegro.h>

#include <algorithm>
#include <cstdarg>
#include <climits>
#include <cstdio>
#include <cstring>
#include <map>
#include <memory>

#include "data/data_file.h"
#include "world/level_map.h"
#include "world/level_plan.h"
#include "world/rules.h"

namespace {

// A rectangle in level pixels; its far edges are x + w and y + h.
struct box {
  int x, y, w, h;
};

// Far edges in a wider type: a file may hold any int, and a sum of two must
// not overflow.
long long edge(int at, int size) { return static_cast<long long>(at) + size; }

// The same rule as the game's collisions: shared edges do not overlap.
bool overlap(const box& a, const box& b) {
  // Touching edges: a at x 0, 10 wide, and b at x 10 fail on b.x 10 < 10, so they do not overlap.
  return a.y < edge(b.y, b.h) && b.y < edge(a.y, a.h) && a.x < edge(b.x, b.w) &&
         b.x < edge(a.x, a.w);
}

box box_of(const level_object& o) { return box{o.x, o.y, o.w, o.h}; }
box box_of(const level_mover& m) { return box{m.x, m.y, m.w, m.h}; }

// The game's screen: a level or a background smaller than it is reported.
constexpr int screen_w = 640, screen_h = 480;

struct picture_size {
  bool loaded;
  int w, h;
};

// Faults gather in the order the checks find them; check_level sorts them by line at the end.
struct checker {
  const level_plan& p;
  int hero_w, hero_h;
  std::vector<level_fault> faults;
  // Levels reuse a few pictures many times; each is loaded once.
  std::map<std::string, picture_size> pictures;
};

__attribute__((format(printf, 3, 4))) void say(checker& c, int line, const char* format, ...) {
  // vsnprintf cuts longer messages at 399 characters.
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
  // A failed load is cached too, so a missing picture is read once but reported on every line that
  // names it.
  auto found = c.pictures.find(path);
  if (found == c.pictures.end()) {
    BITMAP* bitmap = load_bitmap(path, nullptr);
    picture_size size{bitmap != nullptr, bitmap ? bitmap->w : 0, bitmap ? bitmap->h : 0};
    if (bitmap) destroy_bitmap(bitmap);
    found = c.pictures.emplace(path, size).first;
  }
  out = found->second;
  if (!out.loaded) say(c, line, "Could not load %s (the picture of %s)", path, what);
  return out.loaded;
}

// Returns false when the box has no size, which makes every other test moot.
bool inside(checker& c, int line, const char* what, const box& b) {
  if (b.w <= 0 || b.h <= 0) {
    say(c, line, "%s is %dx%d: its width and height must be above 0", what, b.w, b.h);
    return false;
  }
  // Only one bound is reported: the level's own size first, then the map bitmap's. Example: in an
  // 800-wide level a block at x 790, 20 wide, ends at 810 and lies outside the level.
  if (b.x < 0 || b.y < 0 || edge(b.x, b.w) > c.p.mapx || edge(b.y, b.h) > c.p.mapy)
    say(c, line, "%s at %d,%d (%dx%d) lies outside the level's %dx%d", what, b.x, b.y, b.w, b.h,
        c.p.mapx, c.p.mapy);
  else if (edge(b.x, b.w) > map_bitmap_w || edge(b.y, b.h) > map_bitmap_h)
    say(c, line, "%s at %d,%d (%dx%d) lies outside the %dx%d map", what, b.x, b.y, b.w, b.h,
        map_bitmap_w, map_bitmap_h);
  return true;
}

// Frames stand side by side, as wide as the entry; a monster's sheet has a
// row facing right above a row facing left.
void sheet(checker& c, int line, const char* what, const char* path, const box& b, int rows) {
  picture_size s{};
  if (!picture(c, line, path, what, s)) return;
  // Rows times frame height: a monster 64 high with 2 rows needs a sheet 128 high; the product is
  // taken in long long.
  long long sheet_h = static_cast<long long>(rows) * b.h;
  if (s.h != sheet_h)
    say(c, line, "%s is %d high, so its picture %s must be %lld high (%s), not %d", what, b.h,
        path, sheet_h, rows == 1 ? "one row of frames" : "a row facing right, a row facing left",
        s.h);
  // Only one frame's width is required; a wider sheet holds more frames.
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
  // At most one size fault: larger than the map is reported in place of smaller than the screen.
  if (p.mapx > map_bitmap_w || p.mapy > map_bitmap_h)
    say(c, p.size_line, "the level is %dx%d, larger than the %dx%d map", p.mapx, p.mapy,
        map_bitmap_w, map_bitmap_h);
  else if (p.mapx < screen_w || p.mapy < screen_h)
    say(c, p.size_line, "the level is %dx%d, smaller than the %dx%d screen", p.mapx, p.mapy,
        screen_w, screen_h);
  if (p.electricity < 0)
    say(c, p.electricity_line, "the electricity granted is %d; it must be 0 or more",
        p.electricity);
  picture_size back{};
  if (picture(c, p.background_line, p.background, "the background", back) &&
      (back.w < screen_w || back.h < screen_h))
    say(c, p.background_line, "the background %s is %dx%d, smaller than the %dx%d screen",
        p.background, back.w, back.h, screen_w, screen_h);
  // The music is loaded only to learn that it loads, then freed; missing music is reported, though
  // the game still plays the level.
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
  // Only the first overlapping block is named, while every overlapping platform is.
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
  // Each pixel column along the strip's top row is tested alone: one column free of blocks is
  // enough, and the return skips the fault.
  for (int dx = 0; dx < finish_w; dx++) {
    int cover = block_over(p, box{strip.x + dx, strip.y, 1, 1});
    if (cover == 0) return;
    if (first_cover == 0) first_cover = cover;
  }
  say(c, p.finish_line,
      "the finish strip at %d,%d lies inside block %d on line %d, out of the hero's reach",
      strip.x, strip.y, first_cover, p.blocks[first_cover].line);
}

// rows is 0 for pictures that are only loaded (blocks, illusions), else the number of frame rows
// the sheet must hold.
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
// from there: across at `speed` pixels a step, or down one pixel a step.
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
  if (!inside(c, m.line, what, start)) return;
  // A platform travels on one axis only: across when its x changes, upright when its y does.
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
  box far = start;
  if (across) {
    if (e.speed <= 0) {
      say(c, m.line, "%s travels across at speed %d: it would never move", what, e.speed);
      return;
    }
    long long travel = static_cast<long long>(e.x_end) - e.x;
    // The far end after whole steps: from x 100 to 250 at speed 40, travel 150 takes 4 steps and
    // reaches 260, so it is reported and the far box is checked at 260.
    long long reached = e.x + (travel + e.speed - 1) / e.speed * e.speed;
    if (reached != e.x_end)
      say(c, m.line, "%s travels %lld px at %d px a step, so it runs on to x %lld past its end x %d",
          what, travel, e.speed, reached, e.x_end);
    // Clamped so the far box's int can hold it.
    far.x = static_cast<int>(std::min<long long>(reached, INT_MAX));
  } else {
    // Upright travel moves one pixel a step and so reaches y_end exactly.
    far.y = e.y_end;
  }
  std::snprintf(what, sizeof what, "moving platform %d at its far end", i);
  inside(c, m.line, what, far);
}

void check_powerups(checker& c) {
  const level_plan& p = c.p;
  check_objects(c, p.powerups, p.powerup_count, "power-up", 1);
  for (int i = 1; i <= p.powerup_count; i++) {
    const planned_object& o = p.powerups[i];
    int kind = o.record.kind;
    // Accepted kinds: 1 up to mystery_kind, and dialogue_kind.
    if (!((kind >= 1 && kind <= mystery_kind) || kind == dialogue_kind))
      say(c, o.line,
          "power-up %d has kind %d, which the game does not know (1-5 electricity cells, "
          "6 health, 7 points, 8 mystery, 10 dialogue)",
          i, kind);
    if (kind == dialogue_kind && p.line_count == 0)
      say(c, o.line, "power-up %d is kind 10, the dialogue, but the level has no dialogue lines",
          i);
    // Every power-up must be taken before the finish opens.
    if (int b = block_over(p, box_of(o.record)))
      say(c, o.line, "power-up %d at %d,%d overlaps block %d on line %d", i, o.record.x,
          o.record.y, b, p.blocks[b].line);
  }
}

void check_monsters(checker& c) {
  for (int i = 1; i <= c.p.monster_count; i++) {
    const planned_mover& m = c.p.monsters[i];
    char what[40];
    std::snprintf(what, sizeof what, "monster %d", i);
    sheet(c, m.line, what, m.path, box_of(m.record), 2);
    inside(c, m.line, what, box_of(m.record));
  }
}

// After a death the hero starts the level again with only its own grant, and
// each laser takes 2 hit points from the monster it reaches.
void check_electricity(checker& c) {
  const level_plan& p = c.p;
  // A must-die monster needs hp / laser_damage shots rounded up, and at least 1: with hp 5 and
  // laser_damage 2, (5 + 1) / 2 = 3.
  long long need = 0, cells = 0;
  for (int i = 1; i <= p.monster_count; i++) {
    const level_mover& m = p.monsters[i].record;
    if (must_die(m.kind))
      need += m.hp < 1 ? 1 : (static_cast<long long>(m.hp) + laser_damage - 1) / laser_damage;
  }
  for (int i = 1; i <= p.powerup_count; i++) {
    // The cells add whatever charge_of grants for each power-up's kind.
    cells += charge_of(p.powerups[i].record.kind);
  }
  if (need > p.electricity + cells)
    say(c, p.electricity_line,
        "the monsters that must die take %lld laser shots, but the level grants %lld "
        "electricity (%d at the start, %lld from cells)",
        need, p.electricity + cells, p.electricity, cells);
}

// A page is one speaker's run of lines; a line nobody says is passed over.
void check_dialogue(checker& c) {
  const level_plan& p = c.p;
  // run counts consecutive lines of the same speaker; a line of an unknown speaker resets it, so
  // the next known line starts a new page.
  int run = 0, speaker = 0;
  for (int i = 1; i <= p.line_count; i++) {
    const dialog_line& d = p.lines[i];
    int line = p.line_at[i];
    if (d.speaker != 1 && d.speaker != 2) {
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
    // Trailing spaces and tabs do not count, nor does one leading space or tab: "  hi " trims to 4
    // characters and shows 3.
    int n = static_cast<int>(std::strlen(d.text));
    while (n > 0 && (d.text[n - 1] == ' ' || d.text[n - 1] == '\t')) n--;
    int shown = n > 0 && (d.text[0] == ' ' || d.text[0] == '\t') ? n - 1 : n;
    if (shown > panel_columns)
      say(c, line, "dialogue line %d has %d characters; the panel shows %d a line", i, shown,
          panel_columns);
  }
  bool started = false;
  // Dialogue lines only show when a dialogue_kind power-up starts them.
  for (int i = 1; i <= p.powerup_count; i++) started |= p.powerups[i].record.kind == dialogue_kind;
  if (p.line_count > 0 && !started)
    say(c, p.line_at[1],
        "the level's %d dialogue lines are never shown: no power-up of kind 10 starts them",
        p.line_count);
}

}  // namespace

void read_hero_size(int& w, int& h) {
  // The defaults stay unless both values read and are positive; a missing GAMEATR.txt keeps 40x64.
  w = 40;
  h = 64;
  data_file f("GAMEATR.txt");
  int a = 0, b = 0;
  if (f.file && read_int(f, a, "the hero frame width") &&
      read_int(f, b, "the hero frame height") && a > 0 && b > 0) {
    w = a;
    h = b;
  }
}

std::vector<level_fault> check_level(const char* path, int hero_w, int hero_h) {
  data_file f(path);
  if (!f.file) return {level_fault{0, std::string("Could not open ") + path}};
  // The plan lives on the heap and is freed when check_level returns.
  auto plan = std::make_unique<level_plan>();
  // A parse failure is the only fault returned: no rule check runs on a partial plan.
  if (!read_level_plan(f, *plan)) {
    // The reader's own words, without the file and line it puts in front.
    char prefix[max_path + 32];
    // The prefix the reader writes, "name line N: ", is cut off when the message starts with it;
    // the line number travels in the fault itself.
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
  // A stable sort: faults on the same line keep the order the checks found them in.
  std::stable_sort(c.faults.begin(), c.faults.end(),
                   [](const level_fault& a, const level_fault& b) { return a.line < b.line; });
  return c.faults;
}
