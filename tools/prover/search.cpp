#include "search.h"

#include <algorithm>
#include <cstdlib>
#include <chrono>
#include <queue>
#include <unordered_set>

#include "data/attributes.h"
#include "shell/play_loop.h"
#include "shell/transitions.h"
#include "world/level_release.h"
#include "world/collision.h"
#include "world/records.h"
#include "world/rules.h"
#include "world/world_state.h"

namespace {

using steady = std::chrono::steady_clock;

// A move: walk or stand, with the jump held or not, for hold_ticks, or a
// shot while walking or standing, fired in its first tick. A hero standing
// on a block near a platform's way may first wait for it, and one riding a
// platform may first ride on, for a while or until it turns.
constexpr int until_it_turns = -1;
constexpr int longest_volley = 5;
constexpr int longest_wait = 1200;

struct move {
  int wait;                        // idle ticks before it, or until_it_turns
  std::vector<tick_command> ticks;  // then these
  int volley;                      // shots at a monster, for a hunt only
  // A jump onto a platform from a block beside its way, tried after every
  // wait of up to one journey of the platform; kept only when he lands on it.
  bool boards = false;
  bool fires() const {
    for (const tick_command& c : ticks)
      if (c.fire) return true;
    return false;
  }
};

// A shot every 6 ticks, the fastest the gun allows, turned towards one way,
// standing or each at the top of a jump.
move volley(bool right, bool jumping, int shots) {
  move m{0, {}, shots};
  tick_command turn;
  turn.right = right;
  turn.left = !right;
  m.ticks.push_back(turn);
  for (int s = 0; s < shots; s++) {
    if (jumping) {
      tick_command up;
      up.jump = true;
      for (int t = 0; t < 12; t++) m.ticks.push_back(up);
      tick_command shot = up;
      shot.fire = true;
      m.ticks.push_back(shot);
      for (int t = 0; t < 30; t++) m.ticks.push_back(tick_command{});
    } else {
      tick_command shot;
      shot.fire = true;
      m.ticks.push_back(shot);
      for (int t = 0; t < 6; t++) m.ticks.push_back(tick_command{});
    }
  }
  return m;
}

std::vector<move> all_moves() {
  std::vector<move> all;
  for (int wait : {0, 4, 8, 16, 32, 64, 128, 256, until_it_turns})
    for (int jump = 0; jump < 2; jump++)
      for (int way = 0; way < 3; way++) {
        if (wait && way == 0 && jump == 0) continue;
        tick_command c;
        c.left = way == 1;
        c.right = way == 2;
        c.jump = jump == 1;
        all.push_back(move{wait, {c, c}, 0});
        // Near a platform a tick can matter.
        if (wait == 0) all.push_back(move{0, {c}, 0});
      }
  for (int wait : {0, 8, 16, 32, 64, 128})
    for (int shots = 1; shots <= longest_volley; shots++)
      for (bool right : {false, true})
        for (bool jumping : {false, true}) {
          move m = volley(right, jumping, shots);
          m.wait = wait;
          all.push_back(m);
        }
  // Straight up for a while, then towards it: over its edge, not under it.
  for (bool right : {false, true})
    for (int up : {0, 6, 12, 18}) {
      move m{0, {}, 0, true};
      tick_command c;
      c.jump = true;
      for (int t = 0; t < 60; t++) {
        c.right = right && t >= up;
        c.left = !right && t >= up;
        c.jump = t < 25;
        m.ticks.push_back(c);
      }
      all.push_back(m);
    }
  return all;
}

constexpr int board_wait_step = 4;

// The longest journey out and back of the platforms whose tops come within
// a jump above his feet right beside him, which he may jump onto from where
// he stands; 0 when there are none.
int journey_beside() {
  int most = 0;
  for (int i = 1; i <= movacc; i++) {
    const level_mover& p = movep[i];
    int left = std::min(p.x, p.x_end), right = std::max(p.x, p.x_end) + p.w;
    int top = std::min(p.y, p.y_end), bottom = std::max(p.y, p.y_end);
    int feet = player_y + height;
    bool beside = player_x + weight >= left - 48 && player_x <= right + 48;
    if (!beside || bottom < feet - 125 || top > feet) continue;
    int across = p.speed > 0 ? std::abs(p.x_end - p.x) / p.speed : 0;
    most = std::max(most, 2 * (across + std::abs(p.y_end - p.y)) + 4);
  }
  return std::min(most, longest_wait);
}

bool inside(int x, int y, int w, int h, const level_object& b) {
  return y < b.y + b.h && b.y < y + h && x < b.x + b.w && b.x < x + w;
}

// Standing on a block: he may wait there as long as he likes.
bool on_a_block() {
  if (jump_counter != 0) return false;
  for (int i = 1; i <= objacc; i++)
    if (inside(player_x, player_y + 1, weight, height, world[i])) return true;
  return false;
}

// Whether platform i's way lies within a jump of the hero.
bool near_platform(int i) {
  const level_mover& p = movep[i];
  int left = std::min(p.x, p.x_end) - 200, right = std::max(p.x, p.x_end) + p.w + 200;
  int top = std::min(p.y, p.y_end) - 200, bottom = std::max(p.y, p.y_end) + p.h + 160;
  return player_x + weight > left && player_x < right && player_y + height > top &&
         player_y < bottom;
}

// The platform he stands on, or 0.
int ridden_platform() {
  if (jump_counter != 0) return 0;
  for (int i = 1; i <= movacc; i++)
    if (inside(player_x, player_y + 1, weight, height, world[objacc + i])) return i;
  return 0;
}

bool near_a_platform() {
  for (int i = 1; i <= movacc; i++)
    if (near_platform(i)) return true;
  return false;
}

struct node {
  uint32_t parent;
  uint8_t made_by;  // its move
  uint16_t wait;   // the idle ticks its move waited
  uint16_t ticks;  // of its move that ran, the wait's included: fewer when progress came first
  uint32_t g;     // ticks from the sub-search's start
  // Its state's place in the store, once it is expanded; until then it is
  // made again from its parent's by its move.
  uint64_t at;
  tick_command tick(const std::vector<move>& moves, int t) const {
    const move& m = moves[made_by];
    return t < wait || t - wait >= static_cast<int>(m.ticks.size()) ? tick_command{}
                                                                    : m.ticks[t - wait];
  }
};
constexpr uint64_t not_kept = ~0ULL;

struct open_entry {
  long f, h;
  uint32_t index;
  bool operator<(const open_entry& o) const { return f != o.f ? f > o.f : h > o.h; }
};

uint64_t mix(uint64_t h, uint64_t v) { return h ^ (v + 0x9e3779b97f4a7c15ULL + (h << 6) + (h >> 2)); }

// States a few pixels apart are one: the hero's place in steps of 2
// pixels, his jump by whether he stands, rises (in steps of 5 ticks), has
// landed with the jump held, or falls.
// Where the monsters are is left out: states that differ only there are one.
uint64_t state_key() {
  uint64_t k = 1469598103934665603ULL;
  int jump = jump_counter == 0 ? 0 : jump_counter <= 25 ? 1 + jump_counter / 5 : jump_counter;
  for (int v : {player_x, player_y, jump, right_counter > 0 ? 1 : 0, electricity,
                health / 25, nrlaser, pwuacc, monacc})
    k = mix(k, static_cast<uint32_t>(v));
  for (int i = 1; i <= pwuacc; i++) k = mix(k, static_cast<uint32_t>(powerup[i].x * 4096 + powerup[i].y));
  for (int i = 1; i <= monacc; i++) k = mix(k, static_cast<uint32_t>(monster[i].hp));
  // Where the platforms are matters only near them, and little to a hero
  // standing on a block, who may wait for them; to a rider, to the pixel,
  // or his ride would be one state.
  const int step = on_a_block() ? 16 : 1;
  for (int i = 1; i <= movacc; i++)
    if (near_platform(i))
      k = mix(k, static_cast<uint32_t>((world[objacc + i].x / step * 4096 + world[objacc + i].y / step) * 4 +
                                       (movep[i].dir != 0) * 2 + (movep[i].dir_y != 0)));
  return k;
}

// Ticks to bring the hero's box to another box walking, rising and falling
// in a straight line: the guide where the reach search did not go.
long straight_ticks(int x, int y, int w, int h) {
  long dx = x > player_x + weight ? x - (player_x + weight) : player_x > x + w ? player_x - (x + w) : 0;
  long dy = y > player_y + height ? y - (player_y + height) : player_y > y + h ? player_y - (y + h) : 0;
  return dx / 3 + (y + h <= player_y ? dy / 5 : dy / 3);
}

struct place {
  int x, y;
};

constexpr int may_come_into_its_way = 32;

// Whether the laser flies at the monster's height towards it.
bool heads_for(const laser_shot& s, const level_mover& m) {
  bool level = s.y < m.y + m.h && m.y < s.y + laser_h;
  bool towards = s.dir == 1 ? m.x + m.w > s.x : m.x < s.x + laser_w;
  return level && towards;
}

// The monsters carry their place in the file where monsters keep nothing.
int file_index(const level_mover& m) { return m.x_end; }

// A thing still missing: a power-up (by its place in the file), a counted
// monster (by its), or the finish.
struct target {
  enum { powerup_kind, monster_kind, finish_kind } kind;
  int index;
};

class stepper {
 public:
  stepper(const search_goal& goal, const std::vector<place>& powerups) : goal_(goal), powerups_(powerups) {}

  // What is still missing now, the nearest first; those the guide knows a
  // way to before those it does not.
  std::vector<target> missing() const {
    std::vector<std::pair<long, target>> order;
    for (int i = 1; i <= pwuacc; i++) {
      target t{target::powerup_kind, powerup_index(powerup[i])};
      order.push_back({ticks_or_unknown(t), t});
    }
    for (int i = 1; i <= monacc; i++)
      if (monster_rule_of(monster[i].kind).must_die) {
        target t{target::monster_kind, file_index(monster[i])};
        order.push_back({ticks_or_unknown(t), t});
      }
    if (order.empty()) return {target{target::finish_kind, 0}};
    std::stable_sort(order.begin(), order.end(),
                     [](const auto& a, const auto& b) { return a.first < b.first; });
    std::vector<target> sorted;
    for (const auto& o : order) sorted.push_back(o.second);
    return sorted;
  }

  // Ticks still to go to the target, as far as the guide can tell; with a
  // monster, also the shots it needs.
  long estimate(const target& t) const {
    long d = known_ticks(t);
    if (t.kind == target::powerup_kind) {
      const level_object* p = live_powerup(t.index);
      if (!p) return 0;
      return d >= 0 ? d : straight_ticks(p->x, p->y, p->w, p->h);
    }
    if (t.kind == target::monster_kind) {
      const level_mover* m = live_monster(t.index);
      if (!m) return 0;
      if (d < 0) d = straight_ticks(m->x - 240, m->y, m->w + 480, m->h);
      // The way to where it can be shot from guides him there; there, the
      // aim does.
      return d + std::min(aim_ticks(*m), 30L) + 6L * std::max(m->hp - damage_on_the_way(*m), 0) + 6;
    }
    return d >= 0 ? d : straight_ticks(finish.x, finish.y, finish_w, finish_h);
  }

  // Whether the monster is where a shot from here, standing or at the top
  // of a jump, could meet it, with no block between.
  static bool within_a_shot(int index) {
    const level_mover* m = live_monster(index);
    if (!m) return false;
    int line = player_y + height / 2;
    if (line + laser_h + 60 <= m->y || line - 100 >= m->y + m->h) return false;
    bool right = m->x >= player_x + weight;
    int from = right ? player_x + weight : m->x + m->w, to = right ? m->x : player_x;
    if (to - from > 500) return false;
    if (to <= from) return true;
    for (int up : {0, 30, 60})
      if (!solid_at(from, line - up, to - from, laser_h, 0)) return true;
    return false;
  }
  // The shots that would kill monster `index` of the file, past those in
  // flight towards it, up to a longest volley.
  static int shots_needed(int index) {
    const level_mover* m = live_monster(index);
    if (!m) return 0;
    int hp = m->hp - damage_on_the_way(*m);
    int shots = hp > 0 ? (hp + laser_damage - 1) / laser_damage : 1;
    return std::min(std::max(shots, 1), longest_volley);
  }

  // Whether, as far as the guide knows, every power-up still there and the
  // finish can still be reached from here: a step of progress that drops
  // him where one cannot is a trap, not progress.
  bool all_within_reach() const {
    if (!goal_.known_place || !goal_.known_place(player_x, player_y, jump_counter)) return true;
    // The guide's platforms are only a few places along their ways: it may
    // miss a way one opens.
    if (movacc > 0) return true;
    for (int i = 1; i <= pwuacc; i++)
      if (known_ticks(target{target::powerup_kind, powerup_index(powerup[i])}) < 0) return false;
    return known_ticks(target{target::finish_kind, 0}) >= 0;
  }

  // Whether the target is taken or killed and the hero stands on the ground
  // again (a target met in a fall that never lands is no progress), or the
  // finish is touched.
  bool done(const target& t) const {
    if (t.kind == target::powerup_kind) return !live_powerup(t.index) && jump_counter == 0;
    if (t.kind == target::monster_kind) return !live_monster(t.index) && jump_counter == 0;
    return pwuacc == 0 && monsters == 0 && final() != 0;
  }

 private:
  const search_goal& goal_;
  const std::vector<place>& powerups_;

  long known_ticks(const target& t) const {
    if (!goal_.ticks_to) return -1;
    int index = t.kind == target::powerup_kind ? t.index
                : t.kind == target::monster_kind ? goal_.powerups + t.index
                                                 : 0;
    return goal_.ticks_to(player_x, player_y, jump_counter, index);
  }
  long ticks_or_unknown(const target& t) const {
    long d = known_ticks(t);
    return d >= 0 ? d : 1000000 + estimate(t);
  }
  int powerup_index(const level_object& p) const {
    for (size_t k = 0; k < powerups_.size(); k++)
      if (powerups_[k].x == p.x && powerups_[k].y == p.y) return static_cast<int>(k) + 1;
    return 0;
  }
  const level_object* live_powerup(int index) const {
    const place& at = powerups_[index - 1];
    for (int i = 1; i <= pwuacc; i++)
      if (powerup[i].x == at.x && powerup[i].y == at.y) return &powerup[i];
    return nullptr;
  }
  static const level_mover* live_monster(int index) {
    for (int i = 1; i <= monacc; i++)
      if (file_index(monster[i]) == index) return &monster[i];
    return nullptr;
  }
  // How far his shot is from meeting the monster: the pixels its line
  // passes above or below it, the way beyond a shot's flight, and a turn.
  static long aim_ticks(const level_mover& m) {
    int line = player_y + height / 2, line_end = line + laser_h;
    int off = line_end <= m.y ? m.y - line_end + 1 : line >= m.y + m.h ? line - (m.y + m.h) + 1 : 0;
    int gap = m.x >= player_x + weight ? m.x - (player_x + weight) : player_x - (m.x + m.w);
    long beyond = gap > 400 ? (gap - 400) / 3 : 0;
    bool facing = (m.x + m.w / 2 >= player_x + weight / 2) == (right_counter > 0);
    return off / 3 + beyond + (facing ? 0 : 2);
  }
  // The hit points the lasers in flight will take from the monster, when
  // each flies at its height towards it.
  static int damage_on_the_way(const level_mover& m) {
    int hp = 0;
    for (int i = 1; i <= nrlaser; i++)
      if (heads_for(laser[i], m)) hp += laser_damage;
    return hp;
  }
};

// Whether any counted monster is ahead of the laser, at its height or near
// enough to it to fly or climb into its way.
bool heads_for_one_that_must_die(const laser_shot& s) {
  for (int i = 1; i <= monacc; i++) {
    level_mover m = monster[i];
    if (!monster_rule_of(m.kind).must_die || m.hp <= 0) continue;
    m.y -= may_come_into_its_way;
    m.h += 2 * may_come_into_its_way;
    if (heads_for(s, m)) return true;
  }
  return false;
}

// Whether the monsters still to kill need more shots than the electricity
// he carries, the lasers on their way to them and the cells still to take
// can give (a mystery at its best).
bool short_of_shots(bool misses_spent) {
  int need = 0;
  for (int i = 1; i <= monacc; i++)
    if (monster_rule_of(monster[i].kind).must_die && monster[i].hp > 0)
      need += (monster[i].hp + laser_damage - 1) / laser_damage;
  if (need == 0) return false;
  // A shot that will miss is spent as surely as one that was never fired.
  for (int i = 1; i <= nrlaser; i++)
    if (!misses_spent || heads_for_one_that_must_die(laser[i])) need--;
  int have = electricity;
  for (int i = 1; i <= pwuacc; i++) {
    const powerup_rule& rule = powerup_rule_of(powerup[i].kind);
    have += rule.effect == powerup_effect::mystery ? 12 : rule.charge;
  }
  return need > have;
}

// How one try of the search goes: the guide's order alone, or new places
// first; and whether a shot flying where no monster that must die is counts
// as spent at once (which cuts off a wasted shot at once, but also a shot
// at a monster about to come into its way).
struct search_way {
  bool new_places_first;
  bool misses_spent;
};

// The search is greedy: the guide alone orders it, and of two states it
// counts alike, the one reached in fewer ticks goes first.
constexpr long weight_of_guide = 1000;

// One step of progress from the world as it is now: the ticks that make it,
// or none when the budget ran out first.
enum class progress_found { yes, not_in_budget, nowhere };

progress_found search_progress(const std::vector<move>& moves, const stepper& guide,
                               const target& aim, const search_way& how,
                               steady::time_point deadline, long max_bytes,
                               search_result& result, std::vector<tick_command>& path) {
  std::vector<node> nodes;
  std::vector<unsigned char> store;
  std::priority_queue<open_entry> open;
  std::unordered_set<uint64_t> seen, boarded_from, new_places;
  auto store_state = [&](node& n) {
    n.at = store.size();
    store.resize(store.size() + play_state_size());
    save_play_state(store.data() + n.at);
  };
  // The state of a node not yet kept: its parent's, moved on by its ticks.
  auto make_again = [&](const node& n) {
    restore_play_state(store.data() + nodes[n.parent].at);
    for (int t = 0; t < n.ticks; t++) {
      play_tick(n.tick(moves, t));
      play_step(nullptr);
      di = 0;
    }
  };
  const int hunted = aim.kind == target::monster_kind ? aim.index : 0;
  seen.insert(state_key());
  nodes.push_back(node{0, 0, 0, 0, 0, 0});
  store_state(nodes.back());
  open.push({0, 0, 0});
  uint32_t reached = 0;
  long expanded = 0;
  while (!open.empty() && !reached) {
    long bytes = static_cast<long>(store.size() + nodes.size() * sizeof(node) + seen.size() * 40 +
                                   open.size() * sizeof(open_entry));
    result.bytes = std::max(result.bytes, bytes);
    if (bytes > max_bytes || ((expanded & 255) == 0 && steady::now() > deadline)) break;
    uint32_t at = open.top().index;
    open.pop();
    expanded++;
    if (nodes[at].at == not_kept) {
      make_again(nodes[at]);
      store_state(nodes[at]);
    }
    restore_play_state(store.data() + nodes[at].at);
    const int shots_needed = hunted ? guide.shots_needed(hunted) : -1;
    const bool in_shot = hunted && jump_counter == 0 && guide.within_a_shot(hunted);
    const int riding = ridden_platform();
    const bool near = movacc > 0 && near_a_platform();
    const bool may_wait = near && (riding || on_a_block());
    // Each stretch of 16 pixels beside a lift is tried for boarding once:
    // the waits cover every place of the lift whatever it was when he came.
    const int journey = may_wait && !riding ? journey_beside() : 0;
    const bool may_board = journey > 0 &&
                           boarded_from.insert(static_cast<uint64_t>(player_x / 16) << 32 | static_cast<uint32_t>(player_y)).second;
    // The idle ticks before the moves that wait are run once for all of
    // them: the moves come in order of their waits, and each longer wait
    // goes on from the last.
    std::vector<unsigned char> idle(store.begin() + nodes[at].at,
                                    store.begin() + nodes[at].at + play_state_size());
    int idle_ticks = 0;
    bool idle_dead = false, idle_done = false;
    auto wait_idle = [&](int ticks) {
      if (ticks < idle_ticks) {
        restore_play_state(store.data() + nodes[at].at);
        idle_ticks = 0;
        idle_dead = idle_done = false;
      } else {
        restore_play_state(idle.data());
      }
      if (idle_ticks == ticks || idle_dead || idle_done) return;
      while (idle_ticks < ticks && !idle_dead && !idle_done) {
        play_tick(tick_command{});
        play_step(nullptr);
        di = 0;
        idle_ticks++;
        idle_dead = health <= 0;
        idle_done = !idle_dead && guide.done(aim);
      }
      idle.resize(play_state_size());
      save_play_state(idle.data());
    };
    for (size_t m = 0; m < moves.size() && !reached; m++) {
      const move& mv = moves[m];
      // Shots only at the monster hunted, as many as it needs, standing where
      // they can meet it.
      if (mv.volley && (mv.volley != shots_needed || !in_shot)) continue;
      if (mv.wait && !mv.volley && !may_wait) continue;
      if (mv.ticks.size() == 1 && !near) continue;
      if (mv.wait == until_it_turns && !riding) continue;
      if (mv.boards && !may_board) continue;
      for (int board_wait = 0; board_wait <= (mv.boards ? journey : 0) && !reached;
           board_wait += board_wait_step) {
        restore_play_state(store.data() + nodes[at].at);
        if (mv.fires() && (electricity == 0 || monacc == 0)) continue;
        int ran = 0, waited = 0;
        bool dead = false, done = false;
        const int way = riding ? movep[riding].dir * 2 + movep[riding].dir_y : 0;
        const int wait_for = mv.boards ? board_wait : mv.wait;
        if (wait_for > 0) {
          wait_idle(wait_for);
          ran = waited = idle_ticks;
          dead = idle_dead;
          done = idle_done;
        }
        // On a ride, the wait runs until the platform turns.
        while (!dead && !done && wait_for == until_it_turns && waited < longest_wait &&
               ridden_platform() == riding && movep[riding].dir * 2 + movep[riding].dir_y == way) {
          play_tick(tick_command{});
          play_step(nullptr);
          ran++;
          waited++;
          di = 0;
          dead = health <= 0;
          done = !dead && guide.done(aim);
        }
        bool landed = false;
        for (size_t t = 0; t < mv.ticks.size() && !dead && !done && !landed; t++) {
          play_tick(mv.ticks[t]);
          play_step(nullptr);
          ran++;
          di = 0;  // the run's player turns the dialogue's pages
          dead = health <= 0;
          done = !dead && guide.done(aim);
          landed = mv.boards && t > 0 && jump_counter == 0;
        }
        if (mv.boards && !done && !ridden_platform()) continue;
        // A state that can no longer pay for the shots it needs is as good as
        // dead.
        dead = dead || short_of_shots(how.misses_spent);
        if (done && !guide.all_within_reach()) continue;
        if (dead || (!done && !seen.insert(state_key()).second)) continue;
        nodes.push_back(node{at, static_cast<uint8_t>(m), static_cast<uint16_t>(waited),
                             static_cast<uint16_t>(ran), nodes[at].g + ran, not_kept});
        uint32_t fresh = static_cast<uint32_t>(nodes.size() - 1);
        if (done) {
          store_state(nodes[fresh]);
          reached = fresh;
          break;
        }
        long h = guide.estimate(aim);
        // A state in a square of the level, and in a jump, that no state
        // before it reached in this search goes first: a plateau of the guide
        // is crossed by new places before old ones are tried again.
        int jump_class = jump_counter == 0 ? 0 : jump_counter <= 25 ? 1 + jump_counter / 8 : 5;
        uint64_t cell = static_cast<uint64_t>((player_x / 8) & 0xFFFF) << 32 |
                        static_cast<uint64_t>((player_y / 8) & 0xFFFF) << 16 | jump_class;
        if (how.new_places_first && !new_places.insert(cell).second) h += 100000;
        open.push({static_cast<long>(nodes[fresh].g) + weight_of_guide * h, h, fresh});
      }
    }
  }
  result.states += expanded;
  if (!reached) return open.empty() ? progress_found::nowhere : progress_found::not_in_budget;
  std::vector<tick_command> backwards;
  for (uint32_t n = reached; n != 0; n = nodes[n].parent)
    for (int t = nodes[n].ticks - 1; t >= 0; t--) backwards.push_back(nodes[n].tick(moves, t));
  path.insert(path.end(), backwards.rbegin(), backwards.rend());
  restore_play_state(store.data() + nodes[reached].at);
  return progress_found::yes;
}

// Each step of progress is kept with what was tried from it; when nothing
// more can be found from the last one, it is given up for the next try from
// the one before.
bool search_steps(const std::vector<move>& moves, const stepper& guide, const search_way& way,
                  steady::time_point deadline, long max_bytes, search_result& result) {
  struct kept_step {
    std::vector<unsigned char> state;
    std::vector<tick_command> run;  // from the level's first tick
    std::vector<target> untried;
  };
  const int first_powerups = pwuacc, first_counted = monsters;
  std::vector<kept_step> steps;
  auto keep_step = [&](std::vector<tick_command> run) {
    std::vector<unsigned char> state(play_state_size());
    save_play_state(state.data());
    steps.push_back({std::move(state), std::move(run), guide.missing()});
    result.best_taken = std::max(result.best_taken, first_powerups - pwuacc);
    result.best_killed = std::max(result.best_killed, first_counted - monsters);
  };
  // The level's first tick, which asks nothing, comes before them all.
  keep_step({tick_command{}});
  bool finished = false;
  while (!steps.empty() && !finished && steady::now() < deadline) {
    kept_step& last = steps.back();
    if (last.untried.empty()) {
      steps.pop_back();
      continue;
    }
    target aim = last.untried.front();
    last.untried.erase(last.untried.begin());
    restore_play_state(last.state.data());
    std::vector<tick_command> run = last.run;
    progress_found found = search_progress(moves, guide, aim, way, deadline, max_bytes / 4, result, run);
    // Where no move leads anywhere new, no other aim will either: whatever he
    // took on the way there left him unable to go on.
    if (found == progress_found::nowhere && aim.kind != target::monster_kind) last.untried.clear();
    if (found != progress_found::yes) continue;
    finished = aim.kind == target::finish_kind;
    keep_step(std::move(run));
  }
  if (finished) {
    result.found = true;
    result.run = steps.back().run;
  }
  return finished;
}

}  // namespace

search_result search_run(const search_goal& goal, double seconds, long max_bytes) {
  steady::time_point deadline = steady::now() + std::chrono::duration_cast<steady::duration>(
                                                    std::chrono::duration<double>(seconds));
  keep_leaving_pictures = true;
  for (int i = 1; i <= monacc; i++) monster[i].x_end = i;
  std::vector<unsigned char> root(play_state_size());
  save_play_state(root.data());
  std::vector<place> powerups;
  for (int i = 1; i <= pwuacc; i++) powerups.push_back({powerup[i].x, powerup[i].y});
  const std::vector<move> moves = all_moves();
  stepper guide(goal, powerups);

  search_result result;
  // Three tries, each with its share of what time is left: the guide's
  // order alone, which finds short runs; then, where that fails, new places
  // before old ones, which crosses the guide's plateaus at the cost of
  // longer runs, first with missed shots spent at once and then not.
  const search_way ways[] = {{false, false}, {true, true}, {true, false}};
  const int shares[] = {30, 50, 100};
  for (int k = 0; k < 3; k++) {
    steady::time_point end = steady::now() + (deadline - steady::now()) * shares[k] / 100;
    restore_play_state(root.data());
    if (search_steps(moves, guide, ways[k], end, max_bytes, result)) break;
  }
  keep_leaving_pictures = false;
  restore_play_state(root.data());
  for (int i = 1; i <= monacc; i++) monster[i].x_end = 0;
  return result;
}
