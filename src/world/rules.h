// The game's rules that the level checker reads too, so that what it
// promises a level maker is what the game does.
#pragma once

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

// Electricity power-ups: kinds 1 to 5 give these charges and plant a flag;
// kind 0 and below plant a flag without a charge.
constexpr int cell_kinds = 5;
constexpr int cell_charge[cell_kinds + 1] = {0, 2, 3, 5, 7, 10};
constexpr int health_kind = 6, points_kind = 7, mystery_kind = 8, nothing_kind = 9,
              dialogue_kind = 10;

constexpr int charge_of(int kind) { return kind >= 1 && kind <= cell_kinds ? cell_charge[kind] : 0; }
constexpr bool plants_flag(int kind) { return kind <= cell_kinds; }
// The kinds that do something when taken; any other only leaves with the hero.
constexpr bool known_powerup(int kind) {
  return (kind >= 1 && kind <= mystery_kind) || kind == dialogue_kind;
}

// The flag planted where such a power-up stood: centred on a 32-wide one,
// its foot 4 pixels below the power-up's bottom edge, in the ground.
constexpr int flag_w = 64;
constexpr int flag_h = 120;
constexpr int flag_sink = 4;

// Monster kinds 1 walker, 2 chaser on foot, 3 flyer; every other kind stands
// still. Those of kind 3 or below must die before the finish opens.
constexpr bool must_die(int kind) { return kind <= 3; }
// A monster's sheet: a row of frames facing right above a row facing left.
constexpr int monster_sheet_rows = 2;

// A platform travels across at its own speed, up and down 1 pixel a step.
constexpr int platform_climb = 1;

// A laser's hit box, flight and the hit points it takes.
constexpr int laser_w = 32;
constexpr int laser_h = 7;
constexpr int laser_damage = 2;

// The finish strip: touched by the hero, it ends the level.
constexpr int finish_w = 32;
constexpr int finish_h = 1;

// The screen, and the speakers whose lines the dialogue shows.
constexpr int screen_w = 640;
constexpr int screen_h = 480;
constexpr bool shown_speaker(int speaker) { return speaker == 1 || speaker == 2; }

// The dialogue panel holds the text of one page: 30 columns and 6 lines of
// the 8-pixel font, 16 pixels apart; the first column is the blank that
// follows the speaker number.
constexpr int panel_w = 240;
constexpr int panel_h = 100;
constexpr int panel_columns = 29;
constexpr int page_lines = 6;
