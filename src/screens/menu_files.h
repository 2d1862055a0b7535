// The menu definition files of the main menu, the options screen and the
// in-game menu.
#pragma once
#include <allegro.h>

struct menu_screen {
  BITMAP* background;
  SAMPLE* music;
  BITMAP* cursor;
  BITMAP* on_mark;
  BITMAP* off_mark;
  int pass_count;
};

struct game_menu {
  BITMAP* panel;
  BITMAP* cursor;
  int item;
};

extern menu_screen menu;
extern menu_screen option;
extern game_menu gmenu;

void take_menu();
