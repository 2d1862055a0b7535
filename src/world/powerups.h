// Taking a power-up.
#pragma once

// Applies the effect of power-up `index` and removes it from the level.
void activation_pwu(int index);
