// Map tiles, shared with the pictures that reuse their textures.
#pragma once
#include "pixel_art.h"

constexpr int tile_size = 16;

// The dark circuit-board tile of data/map.bmp.
Picture circuit_tile();
