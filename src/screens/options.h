#pragma once

// The options screen: music and sound switches, how to play, credits, back.
// Returns 1 when it closes.
int options();
