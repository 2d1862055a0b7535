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

struct level_object {
  int x, y, w, h;
  int kind;
  int frame;
  BITMAP* bitmap;
};

struct level_mover {
  int x, y;
  int x_end, y_end;
  int dir;
  int hp;
  int w, h;
  int damage;
  int frame;
  int kind;
  int speed;
  int dir_y;
  BITMAP* bitmap;
};

struct laser_shot {
  int x, y;
  int travelled;
  int dir;
};

struct dialog_line {
  int speaker;
  int unused;
  char text[dialog_text_room];
};

struct stage_record {
  BITMAP* background;
  SAMPLE* music;
};

struct finish_record {
  int x, y;
};

struct steam_record {
  int x, y;
  int frame;
  BITMAP* bitmap;
};

struct player_record {
  int start_x, start_y;
  int score;
  int screen_y, screen_x;
};

extern level_object world[world_slots];
extern level_object powerup[powerup_slots];
extern level_object illuzionary[illusion_slots];
extern level_object animation[animation_slots];
extern level_mover monster[monster_slots];
extern level_mover movep[platform_slots];
extern laser_shot laser[laser_slots];
extern dialog_line dialog[dialog_slots];

extern stage_record stage;
extern finish_record finish;
extern steam_record steam;
extern player_record playerf;

extern int player_x, player_y;
extern int health;
extern int electricity;
extern int mapx, mapy;
extern int monsters;
extern int objacc, movacc, pwuacc, illacc, anmacc, monacc, nrlaser, diaacc;
extern int times;
// The run's sound effects: entry 0 the laser, entry 1 the jump.
extern SAMPLE* sounds[2];
extern int di, di2;

// Removes entry `index` of a 1-based table of `count` live entries, moving the
// later entries down one place.
template <typename T>
void remove_entry(T* table, int& count, int index) {
  for (int i = index; i < count; i++) table[i] = table[i + 1];
  count--;
}
