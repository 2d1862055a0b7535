// The flags file "data/flags/flags.txt": the pictures of planted flags.
#pragma once
#include <allegro.h>

constexpr int flag_slots = 99;

// The flag pictures, 1 .. flagacc; a planted flag is one of them at random.
extern int flagacc;
extern BITMAP* flags[flag_slots];

void take_flags();
