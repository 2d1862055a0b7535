#include "world/world_state.h"

#include <cstring>

#include "world/random.h"
#include "world/records.h"

namespace {

// A global record, or a table whose entries 1 .. count are live (after
// `skip` entries: the platforms' rectangles follow the blocks in `world`).
struct world_part {
  const char* name;
  void* base;
  int size;   // of the record, or of one entry
  int slots;  // 0 for a record
  const int* count;
  const int* skip;
  bool played;  // play changes it
};

template <typename T>
world_part record(const char* name, T& r, bool played) {
  return {name, &r, static_cast<int>(sizeof r), 0, nullptr, nullptr, played};
}

template <typename T, int n>
world_part table(const char* name, T (&t)[n], const int& count, bool played,
                 const int* skip = nullptr) {
  return {name, t, static_cast<int>(sizeof t[0]), n, &count, skip, played};
}

// The scalars come first, so that a restore has the counts before the tables.
const world_part parts[] = {
    record("player_x", player_x, true),
    record("player_y", player_y, true),
    record("right_counter", right_counter, true),
    record("left_counter", left_counter, true),
    record("jump_counter", jump_counter, true),
    record("health", health, true),
    record("electricity", electricity, true),
    record("monsters", monsters, true),
    record("times", times, true),
    record("shot_tick", shot_tick, true),
    record("random_state", random_state, true),
    record("di", di, true),
    record("di2", di2, true),
    record("pwuacc", pwuacc, true),
    record("illacc", illacc, true),
    record("monacc", monacc, true),
    record("nrlaser", nrlaser, true),
    record("mapx", mapx, false),
    record("mapy", mapy, false),
    record("objacc", objacc, false),
    record("movacc", movacc, false),
    record("anmacc", anmacc, false),
    record("diaacc", diaacc, false),
    record("playerf", playerf, true),
    record("steam", steam, true),
    record("stage", stage, false),
    record("finish", finish, false),
    // Only the platforms' rectangles move; the blocks before them stay.
    table("world", world, movacc, true, &objacc),
    table("powerup", powerup, pwuacc, true),
    table("illuzionary", illuzionary, illacc, true),
    table("animation", animation, anmacc, true),
    table("monster", monster, monacc, true),
    table("movep", movep, movacc, true),
    table("laser", laser, nrlaser, true),
    table("dialog", dialog, diaacc, false),
};

int whole_size(const world_part& p) { return p.slots ? p.size * p.slots : p.size; }

// The live entries of a part that play changes: where they start and how
// many bytes they take, within the table's room whatever the counts say.
void live_bytes(const world_part& p, int& offset, int& length) {
  if (!p.slots) {
    offset = 0;
    length = p.size;
    return;
  }
  int first = 1 + (p.skip ? *p.skip : 0);
  int count = *p.count;
  if (first < 0) first = 0;
  if (first > p.slots) first = p.slots;
  if (count < 0) count = 0;
  if (count > p.slots - first) count = p.slots - first;
  offset = first * p.size;
  length = count * p.size;
}

}  // namespace

world_state::world_state() {
  for (const world_part& p : parts) {
    const unsigned char* from = static_cast<const unsigned char*>(p.base);
    bytes.insert(bytes.end(), from, from + whole_size(p));
  }
}

void world_state::put_back() const {
  const unsigned char* from = bytes.data();
  for (const world_part& p : parts) {
    std::memcpy(p.base, from, whole_size(p));
    from += whole_size(p);
  }
}

std::string world_state::difference() const {
  const unsigned char* from = bytes.data();
  for (const world_part& p : parts) {
    if (std::memcmp(p.base, from, whole_size(p)) != 0) return p.name;
    from += whole_size(p);
  }
  return "";
}

int play_state_size() {
  int size = 0;
  for (const world_part& p : parts) {
    if (!p.played) continue;
    int offset, length;
    live_bytes(p, offset, length);
    size += length;
  }
  return size;
}

void save_play_state(unsigned char* out) {
  for (const world_part& p : parts) {
    if (!p.played) continue;
    int offset, length;
    live_bytes(p, offset, length);
    std::memcpy(out, static_cast<const unsigned char*>(p.base) + offset, length);
    out += length;
  }
}

void restore_play_state(const unsigned char* in) {
  for (const world_part& p : parts) {
    if (!p.played) continue;
    int offset, length;
    live_bytes(p, offset, length);
    std::memcpy(static_cast<unsigned char*>(p.base) + offset, in, length);
    in += length;
  }
}
