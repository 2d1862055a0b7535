// The six levels' pictures, each level in its own look within the one
// palette, plus the shared finish gate and exit sign.
#include <string>

#include "content.h"
#include "level_backdrops.h"
#include "level_decos.h"
#include "level_tiles.h"

namespace {
// Gathers what level() needs to paint one level's seven pictures; the field order is the order the
// brace entries in themes[] fill them.
struct LevelTheme {
  // Paints the scenery onto a 960x720 canvas that level() has already filled with pal::night0.
  void (*backdrop)(BITMAP*);
  // wall is used twice: as the wall tile and as the source the illusion tile is cut from, with its
  // face's dark shade as the crack colour.
  Material wall, ground;
  Surface surface;
  Tone accent;      // the floor's surface and the platform's lamps
  Point hint;       // where the illusion's crack goes in each tile
  Tone beam;        // the moving platform's body
  // Each painter is called once per frame of a four-frame strip, with that frame's index.
  FramePainter small_deco, large_deco;
};

// Shared three-shade tones for the entries below; each lists a base shade, then a lighter and a
// darker one.
constexpr Tone concrete{pal::steel, pal::steel_light, pal::steel_dark};
constexpr Tone dark_metal{pal::steel_dark, pal::steel, pal::night1};
constexpr Tone dusk_brick{pal::night2, pal::indigo, pal::night1};
constexpr Tone wet_slate{pal::night2, pal::cyan_dark, pal::night1};
constexpr Tone violet_cable{pal::violet, pal::violet, pal::indigo};

// The order matters: entry i is written as level i + 1, so swapping two entries swaps those
// levels' pictures. make_level_art walks exactly six entries, so a seventh would be skipped unless
// its loop bound changes too.
const LevelTheme themes[] = {
    {substation_backdrop, {Pattern::plates, 16, 16, dark_metal, pal::ink, pal::green_dark, 6, 4, 11u},
     {Pattern::bricks, 8, 8, dark_metal, pal::night0, pal::night2, 4, 6, 12u}, Surface::grass, tones::green, {6, 6},
     concrete, blinking_insulator, transformer_arc},
    {cooling_towers_backdrop, {Pattern::slabs, 32, 16, concrete, pal::steel_dark, pal::steel_dark, 2, 6, 21u},
     {Pattern::slabs, 16, 16, dark_metal, pal::night1, pal::night2, 3, 4, 22u}, Surface::painted, tones::teal, {20, 9},
     concrete, dripping_pipe, steam_vent},
    {turbine_hall_backdrop, {Pattern::plates, 16, 16, dark_metal, pal::ink, pal::night2, 2, 3, 31u},
     {Pattern::diamond, 32, 32, concrete, pal::ink, pal::steel_dark, 1, 0, 32u}, Surface::hazard, tones::amber, {7, 7},
     tones::gunmetal, pressure_gauge, spinning_fan},
    {cable_tunnels_backdrop, {Pattern::bricks, 16, 8, dusk_brick, pal::night0, pal::night1, 3, 6, 41u},
     {Pattern::slabs, 16, 16, dark_metal, pal::night1, pal::indigo, 3, 4, 42u}, Surface::cables, violet_cable, {4, 2},
     tones::indigo, caged_lamp, junction_box},
    {storm_rooftops_backdrop, {Pattern::bricks, 16, 8, dark_metal, pal::night0, pal::night2, 2, 6, 51u},
     {Pattern::shingles, 8, 8, wet_slate, pal::ink, pal::night2, 0, 0, 52u}, Surface::flashing, tones::cyan,
     {4, 2}, concrete, aircraft_light, rotating_beacon},
    {reactor_core_backdrop, {Pattern::plates, 32, 16, dark_metal, pal::red_dark, pal::night2, 2, 4, 61u},
     {Pattern::plates, 16, 16, concrete, pal::ink, pal::steel_dark, 2, 2, 62u}, Surface::seam, tones::red, {12, 6},
     tones::gunmetal, control_screen, capacitor_bank},
};

void level(const Output& out, int number, const LevelTheme& theme) {
  // For number 3 this gives "data/levels/3/", and every file name below is appended to it.
  const std::string dir = "data/levels/" + std::to_string(number) + "/";
  Picture backdrop = new_picture(960, 720, pal::night0);
  theme.backdrop(backdrop.get());
  out.save_picture(dir + "background.bmp", backdrop.get());
  // Kept in a named variable rather than a temporary, because the illusion tile on the next lines
  // is drawn from this same bitmap.
  Picture wall = material_tile(theme.wall);
  out.save_picture(dir + "wall.bmp", wall.get());
  out.save_picture(dir + "ground.bmp", floor_tile(theme.ground, theme.surface, theme.accent).get());
  out.save_picture(dir + "illusion.bmp", illusion_of(wall.get(), 128, 128, theme.hint, theme.wall.face.dark).get());
  out.save_picture(dir + "platform.bmp", moving_platform(theme.beam, theme.accent).get());
  // Both decorations are four-frame strips: 32x32 frames for the small one and 64x64 for the large
  // one.
  out.save_picture(dir + "deco1.bmp", animation_strip(32, 32, 4, theme.small_deco).get());
  out.save_picture(dir + "deco2.bmp", animation_strip(64, 64, 4, theme.large_deco).get());
}
}  // namespace

void make_level_art(const Output& out) {
  // Level numbers start at 1 while theme indices start at 0.
  for (int i = 0; i < 6; ++i) level(out, i + 1, themes[i]);
  // The gate and the two signs are the same in every level, so they are written once beside the
  // level folders rather than inside each one.
  out.save_picture("data/levels/exit.bmp", animation_strip(48, 96, 4, finish_gate).get());
  out.save_picture("data/levels/sign_right.bmp", animation_strip(32, 48, 4, exit_sign_right).get());
  out.save_picture("data/levels/sign_left.bmp", animation_strip(32, 48, 4, exit_sign_left).get());
}
