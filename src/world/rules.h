// The game's rules that the level checker reads too, so that what it
// promises a level maker is what the game does.
#pragma once

// Electricity power-ups: kinds 1 to 5 give these charges and plant a flag;
// kind 0 and below plant a flag without a charge.
constexpr int cell_kinds = 5;
constexpr int cell_charge[cell_kinds + 1] = {0, 2, 3, 5, 7, 10};
constexpr int health_kind = 6, points_kind = 7, mystery_kind = 8, nothing_kind = 9,
              dialogue_kind = 10;

constexpr int charge_of(int kind) { return kind >= 1 && kind <= cell_kinds ? cell_charge[kind] : 0; }
constexpr bool plants_flag(int kind) { return kind <= cell_kinds; }

// Monster kinds 1 walker, 2 chaser on foot, 3 flyer; every other kind stands
// still. Those of kind 3 or below must die before the finish opens.
constexpr bool must_die(int kind) { return kind <= 3; }

// A laser's hit box, flight and the hit points it takes.
constexpr int laser_w = 32;
constexpr int laser_h = 7;
constexpr int laser_damage = 2;

// The finish strip: touched by the hero, it ends the level.
constexpr int finish_w = 32;
constexpr int finish_h = 1;

// The dialogue panel holds the text of one page: 30 columns and 6 lines of
// the 8-pixel font, 16 pixels apart; the first column is the blank that
// follows the speaker number.
constexpr int panel_w = 240;
constexpr int panel_h = 100;
constexpr int panel_columns = 29;
constexpr int page_lines = 6;
