// "DISPLAY.txt": the window's scale and the fullscreen switch, kept beside
// the settings in the player's folder (folders.h), read at start-up and
// written the moment the player changes either.
#pragma once
#include <cstddef>

#include "platform/platform.h"

// The defaults: a window at the largest scale that fits the desktop.
constexpr display_choice default_display{0, false};

// Reads the file's text exactly as save_display writes it, save that its
// line ends may be CRLF (an editor of another system); false for anything
// else, with `choice` untouched.
bool parse_display(const char* text, std::size_t length, display_choice& choice);
// The remembered choice; the defaults when the file is missing, damaged or
// unreadable.
display_choice take_display();
void save_display(const display_choice& choice);
