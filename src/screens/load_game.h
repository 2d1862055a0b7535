// The load-game screen.
#pragma once

// Lets the player pick a level from 1 to the highest reached; returns it, or
// 0 when the player backs out with Escape.
int load_game();
