// A level file, read by the game and by the level checker. A refused file
// leaves the world as it was and names the file and line, and the checker
// refuses it with the same words; an accepted one fits every table and the
// map; a picture it names that the game cannot load, the checker names too.
#include <cstring>
#include <vector>

#include "checker/level_check.h"
#include "fuzz_support.h"
#include "world/level_file.h"
#include "world/level_release.h"
#include "world/rules.h"
#include "world/world_state.h"

static const char level_name[] = "level.txt";
static int hero_w, hero_h;

// A world with a level played in it, its pictures let go: what a refused
// file must leave alone. Made in the working folder.
static const world_state* played_world() {
  char error[400];
  must(load_level("data/levels/level1.txt", error, sizeof error), "the first level", error);
  release_level_pictures();
  release_static_pictures();
  read_hero_size(hero_w, hero_h);
  return new world_state;
}

static bool inside_map(int x, int y, int w, int h) {
  return x >= 0 && y >= 0 && w >= 1 && h >= 1 && x <= map_bitmap_w - w && y <= map_bitmap_h - h;
}

template <typename Entry>
static void check_table(const Entry* table, int count, int slots, const char* name) {
  must(count >= 0 && count < slots, "a count past its table", name);
  for (int i = 1; i <= count; i++) {
    const Entry& e = table[i];
    must(e.bitmap != nullptr, "an entry without its picture", name);
    must(inside_map(e.x, e.y, e.w, e.h), "an entry outside the map", name);
  }
}

static void check_world() {
  must(stage.background != nullptr, "a level without its background");
  check_table(world, objacc, world_slots, "world");
  check_table(illuzionary, illacc, illusion_slots, "illuzionary");
  check_table(animation, anmacc, animation_slots, "animation");
  check_table(movep, movacc, platform_slots, "movep");
  check_table(powerup, pwuacc, powerup_slots, "powerup");
  check_table(monster, monacc, monster_slots, "monster");
  must(objacc + movacc < world_slots, "platforms past the solid table");
  must(monsters >= 0 && monsters <= monacc, "more monsters to kill than monsters");
  must(diaacc >= 0 && diaacc < dialog_slots, "a count past its table", "dialog");
  for (int i = 1; i <= diaacc; i++)
    must(strnlen(dialog[i].text, dialog_text_room) <= dialog_line_longest,
         "a dialogue line longer than the panel takes");
  must(di == 0 && di2 == 0, "a level that starts amid a conversation");
}

static bool names_missing_picture(const std::vector<level_fault>& faults, const std::string& path) {
  std::string start = "Could not load " + path + " (";
  for (const level_fault& f : faults)
    if (f.message.compare(0, start.size(), start) == 0) return true;
  return false;
}

static bool names_any_missing_picture(const std::vector<level_fault>& faults) {
  for (const level_fault& f : faults)
    if (f.message.compare(0, 15, "Could not load ") == 0 &&
        f.message.find("(the music)") == std::string::npos)
      return true;
  return false;
}

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  in_work_folder here;
  static const world_state* const before = played_world();
  before->put_back();
  write_input(level_name, data, size);
  char error[400] = "";
  bool loaded = false;
  std::string message =
      fatal_message_of([&] { loaded = load_level(level_name, error, sizeof error); });
  std::vector<level_fault> faults = check_level(level_name, hero_w, hero_h);
  if (!message.empty()) {
    // Only a picture ends the building of a level the reader has accepted.
    const std::string missing = "Error : Could not load ";
    must(message.compare(0, missing.size(), missing) == 0, "a level that ends the game", message);
    check_refusal(message, "Error : ", level_name, data, size, true);
    must(names_missing_picture(faults, message.substr(missing.size())),
         "the checker passes a picture the game cannot load", message);
  } else if (!loaded) {
    check_refusal(error, "", level_name, data, size, false);
    std::string changed = before->difference();
    must(changed.empty(), "a refused level changed the world", changed);
    must(faults.size() == 1, "the checker does not refuse what the game refuses", error);
    std::string words = std::string(level_name) + " line " + std::to_string(faults[0].line) +
                        ": " + faults[0].message;
    must(words == error, "the checker refuses in other words than the game", words);
  } else {
    check_world();
    must(!names_any_missing_picture(faults), "the checker names a picture the game loaded");
  }
  release_level_pictures();
  release_static_pictures();
  return 0;
}
