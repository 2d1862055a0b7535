#include "content.h"

void make_hero_sprites(const Output&) {}
