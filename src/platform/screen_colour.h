// The game's 16-bit colours as a 32-bit screen shows them, the same shades
// the library gives when it turns a 16-bit screen's pixels into an X
// server's. The game turns them itself because it does so many at a time,
// where the library turns one pixel at a time.
#pragma once
#include <cstdint>

// Turns `count` pixels of `from` into the library's 32-bit colour, each
// repeated `scale` times side by side in `to`; the channels are read and
// placed where the library keeps them now.
void colour_row(const uint16_t* from, uint32_t* to, int count, int scale);
