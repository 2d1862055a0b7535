// The main menu screen.
#pragma once

// Shows the main menu from item *choice and returns the confirmed item
// (1 new game, 2 load game, 3 options, 4 exit), also left in *choice. It
// opens latched, so that a key still held from the screen before does
// nothing until let go; `opens_free` is for its first opening, which
// follows no screen: a key down then was pressed at the menu.
int menus(int* choice, bool opens_free = false);
// Shows the main menu's frame with the marker on `item`, as its first pass
// would, without reading a key.
void show_main_menu(int item);
