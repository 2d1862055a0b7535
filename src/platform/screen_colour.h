// The game's 16-bit colours as a 32-bit screen shows them, the same shades
// the library gives when it turns a 16-bit screen's pixels into an X
// server's. The game turns them itself because it does so many at a time,
// where the library turns one pixel at a time.
#pragma once
#include <cstdint>

// Turns `count` pixels of `from` into the library's 32-bit colour, each
// repeated `scale` times side by side in `to`; the channels are read and
// placed where the library keeps them now. As many pixels a step as the
// processor can.
void colour_row(const uint16_t* from, uint32_t* to, int count, int scale);

// How many pixels colour_row turns a step where the channels stand in their
// usual places (elsewhere, and at scales above 2, one at a time): 16 on a
// processor with AVX2, else 8.
enum class colour_steps { single = 1, eight = 8, sixteen = 16 };
colour_steps widest_colour_steps();
// colour_row at the given steps, which the processor must have; all give the
// same pixels.
void colour_row_in(colour_steps steps, const uint16_t* from, uint32_t* to, int count, int scale);
