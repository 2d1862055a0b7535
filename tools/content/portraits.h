// The two speakers' portraits, 128x84 framed busts; the dialogue uses them
// and the briefings show Ada's.
#pragma once
#include "pixel_art.h"

constexpr int portrait_w = 128, portrait_h = 84;

Picture volt_portrait();
Picture ada_portrait();
