// The program from start-up to exit.
#pragma once

// Reads the game-wide files in their start-up order.
void load_game_data();
// The main menu loop; returns when the player chooses exit, after writing
// the save and settings files.
void main_menu_loop();
// The whole program: start-up, the main menu loop, exit status.
int run_program();
