// Fatal errors: the check every bitmap passes as it is made, and the one way
// the program ends on a fault.
#pragma once
#include <allegro.h>

// Ends the program when a bitmap that was just loaded (mode 1) or created
// (mode 2) is missing; any other mode never ends it.
void available_ver(const char* name, BITMAP* resource, int mode);

// Loads the picture at `path` and passes it to the check at once (mode 1),
// naming it `label`, or the path itself when no label is given.
BITMAP* load_verified(const char* path, const char* label = nullptr);

// Creates a bitmap and passes it to the check at once (mode 2).
BITMAP* create_verified(int w, int h, const char* label);

// Leaves graphics mode, shows "Error : " and the formatted text, exits with 1.
// The hook, when one is set, runs first (once).
[[noreturn]] void fatal_error(const char* format, ...)
    __attribute__((format(printf, 1, 2)));
// The program sets one once start-up is over, to save what the session has
// reached before a fatal error ends it; nullptr removes it.
void set_before_fatal_exit(void (*hook)());
