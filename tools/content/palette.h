// The game's fixed palette (see docs/art-style.md). Every visible pixel of
// every generated picture is one of these colours; the mask colour marks
// transparent pixels only.
#pragma once

struct Rgb {
  int r, g, b;
};

constexpr bool operator==(Rgb a, Rgb b) { return a.r == b.r && a.g == b.g && a.b == b.b; }

namespace pal {
constexpr Rgb ink{12, 10, 26};
constexpr Rgb night0{20, 20, 46};
constexpr Rgb night1{30, 32, 70};
constexpr Rgb night2{44, 48, 104};
constexpr Rgb indigo{68, 62, 144};
constexpr Rgb violet{112, 82, 172};
constexpr Rgb cyan_dark{16, 126, 168};
constexpr Rgb cyan{48, 212, 240};
constexpr Rgb cyan_light{184, 248, 255};
constexpr Rgb amber{212, 148, 24};
constexpr Rgb yellow{255, 216, 48};
constexpr Rgb yellow_light{255, 246, 168};
constexpr Rgb orange{244, 132, 36};
constexpr Rgb red{214, 52, 44};
constexpr Rgb red_dark{122, 26, 38};
constexpr Rgb green_dark{28, 112, 64};
constexpr Rgb green{72, 192, 84};
constexpr Rgb green_light{168, 236, 120};
constexpr Rgb steel_dark{68, 74, 98};
constexpr Rgb steel{128, 136, 160};
constexpr Rgb steel_light{198, 204, 220};
constexpr Rgb white{244, 246, 252};
constexpr Rgb skin{236, 180, 136};
constexpr Rgb skin_dark{188, 120, 92};

constexpr Rgb all[] = {ink,    night0,      night1,       night2, indigo,    violet,
                       cyan_dark, cyan,     cyan_light,   amber,  yellow,    yellow_light,
                       orange, red,         red_dark,     green_dark, green, green_light,
                       steel_dark, steel,   steel_light,  white,  skin,      skin_dark};

// Pure magenta: Allegro's mask colour for masked drawing in truecolour modes.
constexpr Rgb mask{255, 0, 255};
}  // namespace pal
