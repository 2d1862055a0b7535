// The power-ups drawn once more for the how-to-play page, which shows them
// as they lie in a level.
#pragma once
#include "pixel_art.h"

// The health power-up's first frame, 32x32.
Picture first_aid_kit();
