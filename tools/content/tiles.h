// Map tiles, shared with the pictures that reuse their textures.
#pragma once
#include "pixel_art.h"

constexpr int tile_size = 16;

// A dark circuit-board tile for panels.
Picture circuit_tile();
