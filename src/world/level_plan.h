// A level file read and checked in full before any world record changes, so
// that a faulty file can be refused with the world left as it was.
#pragma once
#include "data/data_file.h"
#include "world/records.h"

constexpr int path_room = max_path + 1;

// `line` is the file line where the entry starts; the game never reads it,
// the level checker names it in its reports.
struct planned_object {
  level_object record;   // as it will be placed, without its picture
  char path[path_room];  // of its picture
  int line;
};

struct planned_mover {
  level_mover record;
  char path[path_room];
  int line;
};

// The level file's values in its order; the tables are 1-based like the
// world's.
struct level_plan {
  int mapx, mapy;        // the level's size
  int start_x, start_y;  // the hero's top-left at the start
  int electricity;       // charges the level grants
  char background[path_room];
  char music[path_room];
  int finish_x, finish_y;  // the finish strip's top-left
  // The live entries of each table below.
  int block_count, illusion_count, animation_count, platform_count;
  int powerup_count, monster_count, line_count;
  planned_object blocks[world_slots];
  planned_object illusions[illusion_slots];
  planned_object animations[animation_slots];
  planned_mover platforms[platform_slots];
  planned_object powerups[powerup_slots];
  planned_mover monsters[monster_slots];
  dialog_line lines[dialog_slots];
  // File lines of the header values and of each dialogue line, for reports.
  int size_line, start_line, electricity_line, background_line, music_line, finish_line;
  int line_at[dialog_slots];
};

// Fills `plan` from the open file; on the first fault returns false with
// f.error naming the line.
bool read_level_plan(data_file& f, level_plan& plan);
