// The menu definition files of the main menu, the options screen and the
// in-game menu.
#pragma once
#include <allegro.h>

// The main menu (`menu`) and the options screen (`option`) share the record
// and use different fields of it.
struct menu_screen {
  BITMAP* background;
  SAMPLE* music;    // the main menu's music, also heard in options; options has none
  BITMAP* cursor;   // the marker; the options screen draws the main menu's
  BITMAP* on_mark;  // the options screen's switch marks
  BITMAP* off_mark;
  int pass_count;  // the main menu's: the credits roll's passes since it last moved
};

struct game_menu {
  BITMAP* panel;
  BITMAP* cursor;  // the highlight over the chosen item
  int item;        // highlighted: 1 resume, 2 restart, 3 quit; 1 again after a choice
};

extern menu_screen menu;
extern menu_screen option;
extern game_menu gmenu;

// The main menu's file: its pictures, all the first frame needs, and the
// path of its music.
void take_main_menu();
// Then the music and the options screen's and in-game menu's files.
void take_other_menus();
// Both, in that order.
void take_menu();
