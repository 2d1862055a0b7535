// The option pages reached from the menu: how to play and the credits
// background.
#pragma once
#include "output.h"

void how_to_play_screen(const Output& out);
void credits_screen(const Output& out);
