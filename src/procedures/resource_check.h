#pragma once
#include <allegro.h>

// Ends the program when a bitmap that was just loaded (mode 1) or created
// (mode 2) is missing; any other mode never ends it.
void available_ver(const char* name, BITMAP* resource, int mode);

// Leaves graphics mode, shows "Error : " and the formatted text, exits with 1.
[[noreturn]] void fatal_error(const char* format, ...)
    __attribute__((format(printf, 1, 2)));
