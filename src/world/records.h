// The records of one level and of the hero. Every table is 1-based: entry 0
// is never used and entries 1 .. count are live.
#pragma once
#include <allegro.h>

constexpr int world_slots = 150;
constexpr int powerup_slots = 60;
constexpr int illusion_slots = 99;
constexpr int animation_slots = 30;
constexpr int monster_slots = 35;
constexpr int platform_slots = 10;
constexpr int laser_slots = 10;
constexpr int dialog_slots = 100;
constexpr int dialog_text_room = 256;
constexpr int dialog_line_longest = 99;

// A block, platform rectangle, power-up, illusion, planted flag or animation.
struct level_object {
  int x, y;  // top-left corner, world pixels
  int w, h;  // size; of a sprite sheet, w is also one frame's width
  int kind;  // a power-up's kind (world/rules.h); 0 in the other tables
  // Animation steps counted for power-ups, flags and animations: the frame
  // shown is frame / delay. Blocks and platform rectangles leave it at 0.
  int frame;
  // The picture or sprite sheet. Platform rectangles have none, and blocks
  // and illusions lose theirs once painted into the map bitmap.
  BITMAP* bitmap;
};

// A monster or a moving platform: the two tables share the record and use
// different fields of it.
struct level_mover {
  // A monster's top-left corner now. A platform's top-left end of travel,
  // where it starts; where it is now lives in its world entry (movep).
  int x, y;
  int x_end, y_end;  // a platform's far end of travel; monsters leave them 0
  // A monster's facing (monster_facing): 0 right, 1 left, which is also the
  // row of its sheet. A platform's way across (platform_way): non-zero
  // towards x_end, 0 back towards x.
  int dir;
  int hp;      // a monster's hit points: a hit takes laser_damage, below 1 it dies
  int w, h;    // size; of a monster's sheet also one frame
  int damage;  // health a monster takes in every play frame it touches the hero
  int frame;   // a monster's animation steps, as in level_object
  int kind;    // a monster's behaviour: 1 walker, 2 chaser, 3 flyer, else still
  // Pixels a step across, of both; a flyer also climbs and dives by it,
  // while a platform goes up and down 1 pixel a step.
  int speed;
  int dir_y;       // a platform's way up and down: non-zero towards y_end; starts as dir
  BITMAP* bitmap;  // a monster's sheet, a platform's picture
};

struct laser_shot {
  int x, y;       // top-left of the 32x7 hit box, world pixels
  int travelled;  // pixels flown; past 640 the laser ends
  int dir;        // laser_way: 1 flies right, 0 left
};

struct dialog_line {
  int speaker;                  // 1 or 2; a line of any other speaker is passed over
  int unused;                   // always 0; nothing reads it
  char text[dialog_text_room];  // at most 99 characters, and a blank after shorter ones
};

struct stage_record {
  BITMAP* background;  // the parallax picture behind the map
  SAMPLE* music;       // the level's loop; nullptr when its file is missing
};

// Top-left of the 32x1 finish strip.
struct finish_record {
  int x, y;
};

// The explosion where the latest monster died; only one shows at a time.
struct steam_record {
  int x, y;        // top-left, world pixels
  int frame;       // world steps since the death: shown while at most 120, 6 steps a frame
  BITMAP* bitmap;  // the sheet "data/explosion.bmp", 32x32 frames in a row
};

struct player_record {
  int start_x, start_y;  // the hero's top-left when the level starts, from the level file
  int score;             // over the whole program run: never reset
  // Where the hero's frame is centred on the screen (position_setting).
  int screen_y, screen_x;
};

// Blocks 1 .. objacc, then the moving platforms' rectangles objacc + 1 ..
// objacc + movacc: everything solid.
extern level_object world[world_slots];
extern level_object powerup[powerup_slots];  // still to be taken
// The level file's illusions until the map bitmap is built, which paints
// them and empties the table; from then on the flags planted in play.
extern level_object illuzionary[illusion_slots];
extern level_object animation[animation_slots];  // drawn in front of the hero
extern level_mover monster[monster_slots];       // the living ones
extern level_mover movep[platform_slots];        // platform i is at world[objacc + i]
extern laser_shot laser[laser_slots];            // in flight
extern dialog_line dialog[dialog_slots];         // the level's conversation, in order

extern stage_record stage;
extern finish_record finish;
extern steam_record steam;
extern player_record playerf;

// The hero's top-left corner in world pixels; his box is weight x height.
extern int player_x, player_y;
extern int health;  // 100 at the start of every run and restart; at 0 the level restarts
// Laser charges, one a shot. A level adds its own to what is left; a
// restart begins from 0.
extern int electricity;
// The hero's walk and jump. right_counter and left_counter count the ticks
// he has walked that way, 1 while he stands facing it, 0 for the way he does
// not face; they pick his frame and his shots' way. jump_counter is the
// ticks into a jump, 0 standing, 26 once a jump has hit a roof or landed
// with the key still held, 35 falling.
extern int right_counter, left_counter, jump_counter;
extern int mapx, mapy;  // the level's width and height in pixels
// Living monsters of the kinds that must die (1 to 3) before the finish
// opens; monacc counts every living one.
extern int monsters;
// The tables' counts of live entries: blocks (world), platforms (movep and
// their world entries), power-ups, illusions or flags, animations, monsters,
// lasers in flight, dialogue lines.
extern int objacc, movacc, pwuacc, illacc, anmacc, monacc, nrlaser, diaacc;
// Play ticks run since the program started, for the laser's rate; unlike
// frame_counter it leaves out the ticks that piled up and were skipped.
extern int times;
// The tick of the last call to create_laser: a shot needs more than 5 ticks
// since then.
extern int shot_tick;
// The run's sound effects: entry 0 the laser, entry 1 the jump.
extern SAMPLE* sounds[2];
// The conversation's place in dialog. di is 0 while none runs; a dialogue
// power-up sets it to 1. While a page shows, di is the page's last line; a
// key moves it on to the next page's first line, past the last line it
// returns to 0. di2 is the last line written into the dialogue panel: the
// panel is written again whenever di differs from it.
extern int di, di2;

// Removes entry `index` of a 1-based table of `count` live entries, moving the
// later entries down one place.
template <typename T>
void remove_entry(T* table, int& count, int index) {
  for (int i = index; i < count; i++) table[i] = table[i + 1];
  count--;
}
