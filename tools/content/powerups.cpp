#include "content.h"

void make_powerups(const Output&) {}
