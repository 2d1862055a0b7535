// The game attribute file "GAMEATR.txt": hero frame size, animation delays,
// dialogue pictures, HUD icons and jingles.
#pragma once
#include <allegro.h>

// Game-wide pictures, sounds and numbers, filled at start-up.
struct game_attributes {
  BITMAP* speaker1_image;  // portraits at the dialogue strip's left and right
  BITMAP* speaker2_image;
  // The 240x100 page of dialogue text, made for each run, not read from the file.
  BITMAP* dialogue_panel;
  BITMAP* health_icon;
  BITMAP* speaker1_balloon;  // drawn behind a page of its speaker's lines
  BITMAP* speaker2_balloon;
  BITMAP* time_icon;
  BITMAP* electricity_icon;
  BITMAP* score_icon;
  SAMPLE* mission_sample;  // jingles of the briefing, game-over and congratulations screens
  SAMPLE* game_over_sample;
  SAMPLE* congratulations_sample;
  // Animation steps that each frame of a sheet shows, for monsters,
  // power-ups, and animations with the planted flags.
  int monster_frame_delay;
  int powerup_frame_delay;
  int animation_frame_delay;
  int level_count;    // levels in the campaign, from GAMEINFOS.txt
  int current_level;  // the level played, or the one a run will start at
};

extern game_attributes gameop;
// Width and height of one frame of the hero sprite, which are also the
// hero's box. `weight` is the width: the game's old name for it.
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
