// The credits screen.
#pragma once

// Rolls the credits over their picture until the roll ends or a fresh
// Escape, Space or Enter cuts it short.
void credits();
