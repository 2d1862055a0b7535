// Full-screen pictures that wait for Enter, Space or Escape.
#pragma once

void howtoplay();
void game_over();
void congratulations();
