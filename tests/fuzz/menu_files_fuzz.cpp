// The three menu definition files. The input's first byte picks the file
// it stands for (its value modulo 3: the main menu, the options screen, the
// in-game menu); the rest is that file, and the other two are the shipped
// ones. What take_menu accepts gives every menu its pictures; what it
// refuses ends the start-up with the file and line.
#include "data/settings.h"
#include "fuzz_support.h"
#include "screens/menu_files.h"

static const char* const files[] = {"data/menu/menu.txt", "data/menu/options.txt",
                                    "data/menu/gmenu.txt"};
static const std::string shipped[] = {shipped_file(files[0]), shipped_file(files[1]),
                                       shipped_file(files[2])};

static void write_text(const char* name, const std::string& text) {
  write_input(name, reinterpret_cast<const std::uint8_t*>(text.data()), text.size());
}

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  in_work_folder here;
  if (size == 0) return 0;
  int chosen = data[0] % 3;
  for (int i = 0; i < 3; i++) {
    if (i == chosen)
      write_input(files[i], data + 1, size - 1);
    else
      write_text(files[i], shipped[i]);
  }
  menu = menu_screen{};
  option = menu_screen{};
  // Counters that the menu screens own.
  menu.pass_count = 42;
  option.pass_count = 43;
  gmenu = game_menu{nullptr, nullptr, 3};
  std::string message = fatal_message_of(take_menu);
  if (message.empty()) {
    for (BITMAP* picture : {menu.background, menu.cursor, option.background, option.cursor,
                            option.on_mark, option.off_mark, gmenu.panel, gmenu.cursor})
      must(picture != nullptr, "a menu picture left out");
    must(gmenu.item == 1, "the in-game menu does not start at its first item");
  } else {
    check_refusal(message, "Error : ", files[chosen], data + 1, size - 1, true);
  }
  must(menu.pass_count == 42 && option.pass_count == 43 && !option.music,
       "the menu files wrote fields they do not own");
  for (menu_screen* screen : {&menu, &option}) {
    drop(screen->background);
    drop(screen->cursor);
    drop(screen->on_mark);
    drop(screen->off_mark);
    drop(screen->music);
  }
  drop(gmenu.panel);
  drop(gmenu.cursor);
  return 0;
}
