#include "content.h"

void make_effects(const Output&) {}
