// The game attribute file "GAMEATR.txt": hero frame size, animation delays,
// dialogue pictures, HUD icons and jingles.
#pragma once
#include <allegro.h>

struct game_attributes {
  BITMAP* speaker1_image;
  BITMAP* speaker2_image;
  BITMAP* dialogue_panel;
  BITMAP* health_icon;
  BITMAP* speaker1_balloon;
  BITMAP* speaker2_balloon;
  BITMAP* time_icon;
  BITMAP* electricity_icon;
  BITMAP* score_icon;
  SAMPLE* mission_sample;
  SAMPLE* game_over_sample;
  SAMPLE* congratulations_sample;
  int monster_frame_delay;
  int powerup_frame_delay;
  int animation_frame_delay;
  int level_count;
  int current_level;
};

extern game_attributes gameop;
// Width and height of one frame of the hero sprite.
extern int weight;
extern int height;

void take_atributes();

// Shared by the start-up readers. A picture is loaded and checked before the
// next token is read, so the first missing picture of a file is the one
// named; a sound is loaded unchecked, since the game plays around a missing
// one.
struct data_file;
BITMAP* take_bitmap(data_file& f, const char* what);
SAMPLE* take_sample(data_file& f, const char* what);
