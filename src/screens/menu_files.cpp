#include "screens/menu_files.h"

#include "data/attributes.h"
#include "data/data_file.h"
#include "data/settings.h"

menu_screen menu;
menu_screen option;
game_menu gmenu;

// Read with the main menu's pictures, loaded with the other menus.
static char menu_music_path[max_path + 1];

void take_main_menu() {
  data_file f("data/menu/menu.txt");
  require_open(f);
  menu.background = take_bitmap(f, "the main menu picture");
  menu.cursor = take_bitmap(f, "the main menu cursor");
  require(read_path(f, menu_music_path, max_path, "the main menu music"), f);
}

void take_other_menus() {
  menu.music = load_sample(menu_music_path);
  {
    data_file f("data/menu/options.txt");
    require_open(f);
    option.background = take_bitmap(f, "the options picture");
    // No screen draws this one, but a missing one still ends the start-up,
    // like every picture the files name.
    option.cursor = take_bitmap(f, "the options cursor");
    option.on_mark = take_bitmap(f, "the on mark");
    option.off_mark = take_bitmap(f, "the off mark");
    int music = 0;
    int sound = 0;
    require(read_int(f, music, "the music switch"), f);
    require(read_int(f, sound, "the sound switch"), f);
    musicon = music;
    soundon = sound;
  }
  {
    data_file f("data/menu/gmenu.txt");
    require_open(f);
    gmenu.panel = take_bitmap(f, "the in-game menu panel");
    gmenu.cursor = take_bitmap(f, "the in-game menu highlight");
    gmenu.item = 1;
  }
}

void take_menu() {
  take_main_menu();
  take_other_menus();
}
