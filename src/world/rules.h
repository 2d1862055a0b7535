// The game's rules that the level checker reads too, so that what it
// promises a level maker is what the game does.
#pragma once
#include "platform/platform.h"  // the screen's size

// The map bitmap holds the whole static level: every position and size in a
// level file lies within it.
constexpr int map_bitmap_w = 3076;
constexpr int map_bitmap_h = 2048;

// The other numbers of a level file and of GAMEATR.txt are bounded too, far
// below where a sum the game makes with them could overflow: electricity
// gathered over a whole campaign, a hero carried along by a platform, a
// monster's steps, an animation's frame counter.
constexpr int electricity_grant_most = 999;
constexpr int speed_most = 32;  // pixels a step, of platforms and monsters
constexpr int monster_hp_most = 9999;
constexpr int monster_damage_most = 999;
constexpr int hero_frame_most = 256;    // the hero frame's width and height
constexpr int frame_delay_most = 1000;  // steps each frame of an animation shows

// What taking a power-up does besides its charge of electricity.
enum class powerup_effect { none = 0, health = 1, points = 2, mystery = 3, dialogue = 4 };

struct powerup_rule {
  int charge;             // electricity it gives
  powerup_effect effect;  // what else it gives
  bool plants_flag;       // a flag goes up where it stood, worth a few points
};

// A power-up that only leaves with the hero.
constexpr powerup_rule no_reward{0, powerup_effect::none, false};

// By kind: 1 to 5 are electricity cells. Every kind below 0 does what kind 0
// does, a flag without a charge; every kind past the table gives nothing.
constexpr int powerup_kinds = 10;
constexpr powerup_rule powerup_rules[powerup_kinds + 1] = {
    {0, powerup_effect::none, true},       // 0
    {2, powerup_effect::none, true},       // 1
    {3, powerup_effect::none, true},       // 2
    {5, powerup_effect::none, true},       // 3
    {7, powerup_effect::none, true},       // 4
    {10, powerup_effect::none, true},      // 5
    {0, powerup_effect::health, false},    // 6
    {0, powerup_effect::points, false},    // 7
    {0, powerup_effect::mystery, false},   // 8
    no_reward,                             // 9
    {0, powerup_effect::dialogue, false},  // 10
};

constexpr const powerup_rule& powerup_rule_of(int kind) {
  return kind < 0 ? powerup_rules[0] : kind > powerup_kinds ? no_reward : powerup_rules[kind];
}

// The flag planted where such a power-up stood: centred on a 32-wide one,
// its foot 4 pixels below the power-up's bottom edge, in the ground.
constexpr int flag_w = 64;
constexpr int flag_h = 120;
constexpr int flag_sink = 4;

// How a monster moves by itself.
enum class monster_gait { still = 0, walker = 1, chaser = 2, flyer = 3 };

struct monster_rule {
  monster_gait gait;
  bool must_die;  // counted: it must be killed before the finish opens
};

// By kind. Every kind below 0 does what kind 0 does: it stands still, yet
// must die. Every kind past the table stands aside, as kind 4 does.
constexpr int monster_kinds = 4;
constexpr monster_rule monster_rules[monster_kinds + 1] = {
    {monster_gait::still, true},   // 0
    {monster_gait::walker, true},  // 1, turning at walls and ledges
    {monster_gait::chaser, true},  // 2, on foot
    {monster_gait::flyer, true},   // 3, chasing across and up and down
    {monster_gait::still, false},  // 4
};

constexpr const monster_rule& monster_rule_of(int kind) {
  return monster_rules[kind < 0 ? 0 : kind > monster_kinds ? monster_kinds : kind];
}

// A monster's sheet: a row of frames facing right above a row facing left.
constexpr int monster_sheet_rows = 2;

// A platform travels across at its own speed, up and down 1 pixel a step.
constexpr int platform_climb = 1;

// A laser's hit box and the hit points it takes from the monster it reaches.
constexpr int laser_w = 32;
constexpr int laser_h = 7;
constexpr int laser_damage = 2;

// The finish strip: touched by the hero, it ends the level.
constexpr int finish_w = 32;
constexpr int finish_h = 1;

// The speakers whose lines the dialogue shows.
constexpr bool shown_speaker(int speaker) { return speaker == 1 || speaker == 2; }

// The dialogue panel holds the text of one page in the library's 8x8 font,
// its lines 16 pixels apart: 30 columns, the first of them the blank that
// follows the speaker number, and 6 whole lines.
constexpr int panel_w = 240;
constexpr int panel_h = 100;
constexpr int font_cell = 8;
constexpr int page_line_pitch = 2 * font_cell;
constexpr int panel_columns = panel_w / font_cell - 1;
constexpr int page_lines = (panel_h - font_cell) / page_line_pitch + 1;
