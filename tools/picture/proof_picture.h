// The picture of what a search over a level found: the level as
// level_picture draws it, with the places the hero reached tinted, the
// things no run reached circled, the places he is trapped crossed out and
// the found run drawn as a line.
#pragma once
#include <utility>
#include <vector>

// What the search found, in level pixels: every place the hero's box stood
// (top-left corners; the box is the hero's frame size), the things no run
// reached (boxes), and the found run (the hero's top-left in each tick).
struct proof_overlay {
  std::vector<std::pair<int, int>> reached;
  struct missed_box {
    int x, y, w, h;
  };
  std::vector<missed_box> missed;
  std::vector<std::pair<int, int>> run;
  std::vector<std::pair<int, int>> traps;  // soft-locks: the hero's top-left where he is trapped
};

// The overlay's colours, as 0xRRGGBB. The tint is mixed into what lies
// beneath, tint_share parts in 256, so that the level stays readable.
constexpr int reached_tint_rgb = 0x00FF00;
constexpr int reached_tint_share = 96;
constexpr int missed_rgb = 0xFF0000;
constexpr int trap_rgb = 0xFF8000;
constexpr int run_rgb = 0xFFFFFF;

// Draws the loaded level as level_picture does (draw_level), at SCALE, then:
// the union of the boxes the hero reached tinted, each missed box circled,
// each trap marked with a cross over the hero's box, and the run as a line
// through the centres of the hero's box. Writes OUT as a BMP; false with a
// message on stderr when it cannot.
bool save_proof_picture(const proof_overlay& o, int scale, const char* out);
