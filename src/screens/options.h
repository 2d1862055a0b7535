// The options screen.
#pragma once

// Music and sound switches, how to play, credits, back.
// Returns 1 when it closes.
int options();
