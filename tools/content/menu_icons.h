// The menu sprites, and the in-game menu layout that its panel and its
// highlight frame must agree on.
#pragma once
#include "output.h"

namespace gmenu_layout {
// The game draws the panel at screen x 100 and the highlight at screen x 240,
// at the top of the selected row.
constexpr int panel_x = 100, highlight_x = 240;
constexpr const char* items[] = {"Resume", "Restart level", "Quit"};
constexpr int row_y[] = {104, 128, 154};  // panel-local row tops
constexpr int caption_x = 150;            // panel-local caption left edge
constexpr int highlight_h = 22;
}  // namespace gmenu_layout

void make_menu_icons(const Output& out);
