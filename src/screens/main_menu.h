// The main menu screen.
#pragma once

// Shows the main menu from item *choice and returns the confirmed item
// (1 new game, 2 load game, 3 options, 4 exit), also left in *choice.
int menus(int* choice);
// Shows the main menu's frame with the marker on `item`, as its first pass
// would, without reading a key.
void show_main_menu(int item);
