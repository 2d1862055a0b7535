// The game's random numbers: one sequence, the same at every start of the
// program, drawn from a state the world keeps, so that a search over a level
// can save and restore it with the rest of the world.
#pragma once

// The generator's state; a new program starts it at 1.
extern unsigned random_state;

// The next number of the sequence, 0 to 32767.
int next_random();
