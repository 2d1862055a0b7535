// Letting go of a level's pictures and music once nothing will draw or play
// them again, so that restarts and new levels do not grow the program.
#pragma once

// The background, music, power-ups, monsters, platforms and animations.
void release_level_pictures();
// The blocks' and illusions' own pictures, which a kept map already shows.
void release_static_pictures();
