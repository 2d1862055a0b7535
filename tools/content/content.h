// The groups of generated files; each writes its pictures or sounds under
// the output folder.
#pragma once
#include "output.h"

// The game's screen: full-screen pictures have this size.
constexpr int screen_w = 640, screen_h = 480;

void make_tiles(const Output& out);
void make_menus(const Output& out);
void make_hud(const Output& out);
void make_dialogue(const Output& out);
void make_flags(const Output& out);
void make_briefings(const Output& out);
void make_music(const Output& out);
void make_hero_sprites(const Output& out);
void make_monsters(const Output& out);
void make_powerups(const Output& out);
void make_level_art(const Output& out);
void make_level_music(const Output& out);
void make_effects(const Output& out);
void make_end_screens(const Output& out);
// The desktop's icon, as the hicolor theme lays its sizes out.
void make_icons(const Output& out);
