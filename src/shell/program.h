// The program from start-up to exit.
#pragma once

// Reads the game-wide files: the main menu's, then the others.
void load_game_data();
// After platform_start: the main menu's first frame as soon as its own
// pictures are read, then the devices and the other files behind it.
void start_up();
// The main menu loop; returns when the player chooses exit, after writing
// the save and settings files.
void main_menu_loop();
// The whole program: start-up, the main menu loop, exit status.
int run_program();
