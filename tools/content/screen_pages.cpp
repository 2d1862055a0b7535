#include "screen_pages.h"

void how_to_play_screen(const Output&) {}
void credits_screen(const Output&) {}
