// Where the game's files live. Run from its working folder (./play, the
// tests and tools), every file is a plain name there. Run from an install
// (its binary in PREFIX/bin beside PREFIX/share/voltrunner), the game reads
// its own files from the install and keeps the player's files in the
// player's data folder, screenshots in their pictures folder.
#pragma once
#include <climits>

// A path to a file of the player's; empty when the file is not kept.
struct file_path {
  char text[PATH_MAX];
};

// What the folders are chosen from: the running binary's path and the
// environment's values (nullptr when unset).
struct folder_facts {
  const char* program;
  const char* xdg_data_home;
  const char* xdg_config_home;
  const char* home;
};

// An empty folder is the working folder.
struct game_folders {
  char data[PATH_MAX];      // the install's own files
  char player[PATH_MAX];    // settings, progress, display and controls
  char pictures[PATH_MAX];  // screenshots
  // No folder could be had: the player's files, or the screenshots, are
  // not kept, and the game plays on without them.
  bool no_player_folder;
  bool no_pictures_folder;
  // Why XDG_DATA_HOME, set, and HOME after it named no player's folder
  // ("is not an absolute path"); nullptr for the one that did.
  const char* data_home_refused;
  const char* home_refused;
};

// The folders in force; all the working folder until start_folders.
extern game_folders folders;

// The rules, from the facts and what the disk holds; makes nothing. The
// player's folder is XDG_DATA_HOME/voltrunner when that is an absolute path
// short enough to hold the player's files, else HOME/.local/share/voltrunner;
// screenshots go to the pictures folder of ~/.config/user-dirs.dirs or
// ~/Pictures when it exists, else beside the player's files.
game_folders choose_folders(const folder_facts& facts);
// Makes the chosen player's folder and its parents as needed (a folder that
// cannot be made is told to the player, and nothing of theirs is kept; an
// XDG_DATA_HOME passed over is told on stderr), enters the install's data
// folder and puts the choice in force.
void settle_folders(game_folders chosen);
// Both, for this run of the game: the game's backend calls it at start-up.
void start_folders();

// Where a file of the player's, or a screenshot, is read and written.
file_path user_file(const char* name);
file_path picture_file(const char* name);
