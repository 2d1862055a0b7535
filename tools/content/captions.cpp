/*
 * Turns text into captions by drawing it with Allegro's font into a scratch picture and scaling
 * every lit pixel into a boolean layer. That layer is grown once for the edge and again for the
 * glow ring, and the layers are painted back to front: shadow, glow, edge, then the two-tone fill.
 * text_width and text_height give the size of the fill alone, 8 pixels per character times the
 * scale, and the centring and bolt-title functions place text by it. Edge and glow spill up to 2
 * pixels past that box, and the shadow reaches further by its offset.
 */
#include "captions.h"

#include <cstring>
#include <vector>

#include "pixel_art.h"

namespace {
// Cell size of the font in pixels; every width and height here is a multiple of it.
constexpr int glyph = 8;

// A boolean pixel layer with room around the text for edge, glow and shadow.
struct Layer {
  int w, h;
  std::vector<char> on;
  Layer(int w_, int h_) : w(w_), h(h_), on(static_cast<size_t>(w_) * h_) {}
  // Answers false outside the layer, so grown() can probe neighbours at the borders without its
  // own checks.
  bool at(int x, int y) const { return x >= 0 && y >= 0 && x < w && y < h && on[y * w + x]; }
  // No bounds check: callers only pass coordinates inside the layer.
  void set(int x, int y) { on[y * w + x] = 1; }

  // A 3x3 dilation: each call adds a one-pixel ring around the lit pixels.
  Layer grown() const {
    Layer out(w, h);
    for (int y = 0; y < h; ++y)
      for (int x = 0; x < w; ++x)
        for (int dy = -1; dy <= 1; ++dy)
          for (int dx = -1; dx <= 1; ++dx)
            if (at(x + dx, y + dy)) out.set(x, y);
    return out;
  }
};

// The offset is added to both x and y, so a shadow falls diagonally down and to the right.
void paint(BITMAP* target, const Layer& layer, int x, int y, int offset, Rgb colour) {
  for (int ly = 0; ly < layer.h; ++ly)
    for (int lx = 0; lx < layer.w; ++lx)
      if (layer.on[ly * layer.w + lx]) putpixel(target, x + lx + offset, y + ly + offset, col(colour));
}
}  // namespace

int text_width(const char* text, const TextStyle& style) {
  return static_cast<int>(std::strlen(text)) * glyph * style.scale;
}

int text_height(const TextStyle& style) { return glyph * style.scale; }

void draw_text(BITMAP* target, const char* text, int x, int y, const TextStyle& style) {
  const int length = static_cast<int>(std::strlen(text));
  // Returning here on empty text avoids making a zero-width picture.
  if (length == 0) return;
  Picture plain = new_picture(length * glyph, glyph, pal::ink);
  // Lit glyph pixels are found below by being exactly white on the ink background.
  textout_ex(plain.get(), font, text, 0, 0, col(pal::white), -1);

  // Two pixels: one ring for the edge and one for the glow, so neither is clipped at the layer's
  // border.
  const int pad = 2;  // room for the edge and the glow ring
  const int s = style.scale;
  Layer fill(length * glyph * s + 2 * pad, glyph * s + 2 * pad);
  // Each lit glyph pixel becomes an s-by-s block; at scale 2, glyph pixel (3,1) fills layer pixels
  // x 8-9, y 4-5 after the pad.
  for (int gy = 0; gy < glyph; ++gy)
    for (int gx = 0; gx < length * glyph; ++gx)
      if (getpixel(plain.get(), gx, gy) == col(pal::white))
        for (int py = 0; py < s; ++py)
          for (int px = 0; px < s; ++px) fill.set(pad + gx * s + px, pad + gy * s + py);
  const Layer edge = fill.grown();
  const Layer glow = edge.grown();

  const int ox = x - pad, oy = y - pad;
  // With a glow, the shadow takes the glow's wider shape so it lies under the whole caption.
  const Layer& rim = style.glow ? glow : edge;
  if (style.shadow) paint(target, rim, ox, oy, style.shadow, pal::ink);
  if (style.glow) paint(target, glow, ox, oy, 0, *style.glow);
  paint(target, edge, ox, oy, 0, style.edge);
  for (int ly = 0; ly < fill.h; ++ly)
    for (int lx = 0; lx < fill.w; ++lx)
      if (fill.at(lx, ly)) {
        // Works in unscaled glyph rows: at scale 3, layer row 13 gives (13-2)/3 = 3, a top row,
        // while row 14 gives 4, a bottom one.
        const bool upper = (ly - pad) / s < glyph / 2;
        putpixel(target, ox + lx, oy + ly, col(upper ? style.top : style.bottom));
      }
}

void draw_text_centred(BITMAP* target, const char* text, int centre_x, int y, const TextStyle& style) {
  draw_text(target, text, centre_x - text_width(text, style) / 2, y, style);
}

void draw_caption_at(BITMAP* target, const char* text, int x, int centre_y, const TextStyle& style) {
  // Capitals fill glyph rows 0-6, so their middle is 3.5 rows down.
  draw_text(target, text, x, centre_y - (7 * style.scale) / 2, style);
}

void draw_bolt_title(BITMAP* target, const char* text, int centre_x, int y, const TextStyle& style) {
  draw_text_centred(target, text, centre_x, y, style);
  const int half = text_width(text, style) / 2, h = text_height(style);
  // At scale 3 the height is 24, so each bolt is 16 wide and stands 11 pixels clear of the text.
  const int bolt_w = h * 2 / 3, gap = 8 + style.scale;
  // The bolts share one full-width sprite so a single ink outline goes around both before it is
  // drawn 4 rows above the text, which puts each bolt from y-2 to y+h+3.
  Picture bolts = new_sprite(target->w, h + 12);
  bolt_icon(bolts.get(), centre_x - half - gap - bolt_w, 2, bolt_w, h + 6);
  bolt_icon(bolts.get(), centre_x + half + gap, 2, bolt_w, h + 6);
  outline(bolts.get(), pal::ink);
  draw_sprite(target, bolts.get(), 0, y - 4);
}
