// The mission briefing shown before a level.
#pragma once

// Shows the briefing of the current level, if it has one, until a fresh
// Enter, Space or Escape.
void gen_mission();
