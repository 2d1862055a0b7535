// Drawing the level around the hero, where the camera puts each thing. These
// only draw: what moves and counts is stepped by world_move.
#pragma once
#include <allegro.h>

// The level's own background, then the map bitmap of its static blocks,
// composed in one pass.
void draw_backdrop(BITMAP* buffer, BITMAP* map);
// Names the run's map, whose composite with the background is kept and drawn
// again while the camera stands still; nullptr when the run ends, which lets
// the composite go. The map's pixels must change only through create_map.
void keep_backdrop(BITMAP* map);
// The kept composite no longer shows the level: its background was
// replaced.
void forget_backdrop();
// The map was painted anew, every pixel of its top-left painted_w by
// painted_h set: the kept composite no longer shows it, and if it is the
// run's map, where that part is see-through is found again.
void map_painted(BITMAP* map, int painted_w, int painted_h);
// The play loop's frame has been shown and is drawn anew from its backdrop:
// rather than clearing it now, its next draw_backdrop paints the colour 0
// wherever neither layer shows, as a clear would have left it. Nothing else
// may be drawn into it before that backdrop.
void frame_shown(BITMAP* buffer);
// Each monster in its frame and facing row.
void draw_monsters(BITMAP* buffer);
// Moving platform i, where its rectangle in the block table stands.
void draw_platform(BITMAP* buffer, int i);
// Each power-up in its frame.
void draw_powerups(BITMAP* buffer);
// The explosion in its frame, while it lasts.
void world_steam(BITMAP* buffer);
void draw_lasers(BITMAP* buffer, BITMAP* laser_sprite);
// The planted flags and the animations, which lie in front of the hero
// while the level runs.
void draw_front(BITMAP* buffer);
// The level frozen as it stands, for the overlays: the flags and animations
// behind the hero, the explosion left out.
void world_write(BITMAP* buffer, BITMAP* map, BITMAP* laser_sprite);
