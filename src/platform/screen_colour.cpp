#include "platform/screen_colour.h"

#include <allegro.h>

#include <cstddef>
#include <cstring>
#include <utility>

namespace {

// Where the library keeps each channel in its 16-bit and 32-bit colours.
struct channel_places {
  int r16, g16, b16, r32, g32, b32;
};

// Red and blue: their 5 bits with the top ones copied into the bottom.
// Green: the library's tables give 4g plus one from 24 on, one more from 40
// on and one more where g ends in three ones.
inline uint32_t to_32(uint32_t p, channel_places at) {
  uint32_t r = (p >> at.r16) & 31u;
  uint32_t g = (p >> at.g16) & 63u;
  uint32_t b = (p >> at.b16) & 31u;
  uint32_t green = 4 * g + (g >= 24) + (g >= 40) + ((g & 7u) == 7u);
  return (r << 3 | r >> 2) << at.r32 | green << at.g32 | (b << 3 | b >> 2) << at.b32;
}

void plain_row(const uint16_t* from, uint32_t* to, int count, int scale, channel_places at) {
  for (int x = 0; x < count; x++) {
    uint32_t c = to_32(from[x], at);
    for (int i = 0; i < scale; i++) to[x * scale + i] = c;
  }
}

// The usual places: 16 bits as 5, 6, 5 with green in the middle, 32 bits as
// 8, 8, 8 with green in the middle; the channel at the top of the 16 bits
// goes to the top of the 32 unless `crossed`.
bool usual_places(channel_places at, bool& crossed) {
  if (at.g16 != 5 || at.g32 != 8) return false;
  bool r_top16 = at.r16 == 11 && at.b16 == 0, b_top16 = at.b16 == 11 && at.r16 == 0;
  bool r_top32 = at.r32 == 16 && at.b32 == 0, b_top32 = at.b32 == 16 && at.r32 == 0;
  if (!(r_top16 || b_top16) || !(r_top32 || b_top32)) return false;
  crossed = r_top16 != r_top32;
  return true;
}

// `n` pixels a step in the compiler's vectors: 8 fill the 16-byte registers
// of every x86-64 processor, 16 the 32-byte ones of AVX2.
template <int n>
struct lanes {
  typedef uint16_t u16 __attribute__((vector_size(2 * n)));
  typedef int16_t s16 __attribute__((vector_size(2 * n)));
  typedef uint32_t u32 __attribute__((vector_size(2 * n)));
};
template <int n>
using lanes16 = typename lanes<n>::u16;
template <int n>
using signed16 = typename lanes<n>::s16;
template <int n>
using lanes32 = typename lanes<n>::u32;

// Into `out`, the lanes of a and b taken in turn from lane `from` on:
// a[from], b[from], a[from + 1], b[from + 1], ... as many as each has. (The
// vectors go by reference: passed or returned by value, a 32-byte one would
// be passed differently with AVX2 than without.)
template <int from, typename V, std::size_t... lane>
[[gnu::always_inline]] inline void interleave(V& out, const V& a, const V& b,
                                              std::index_sequence<lane...>) {
  out = __builtin_shufflevector(a, b, (lane % 2) * sizeof...(lane) + from + lane / 2 ...);
}
template <int from, typename V>
[[gnu::always_inline]] inline void interleave(V& out, const V& a, const V& b) {
  interleave<from>(out, a, b, std::make_index_sequence<sizeof(V) / sizeof(a[0])>());
}

// The pixels' low halves and high halves side by side, in the order of the
// pixels, each pixel `scale` (1 or 2) times. Each vector is stored on its
// own: copied out as one array, the compiler stores it on the stack first.
template <int n, int scale>
[[gnu::always_inline]] inline void put_pixels(uint32_t* to, const lanes16<n>& low,
                                              const lanes16<n>& high) {
  constexpr int lanes_of_32 = n / 2;
  lanes16<n> halves[2];
  interleave<0>(halves[0], low, high);
  interleave<n / 2>(halves[1], low, high);
  for (int i = 0; i < 2; i++) {
    const lanes32<n> pixels = (lanes32<n>)halves[i];
    if constexpr (scale == 1) {
      std::memcpy(to + i * lanes_of_32, &pixels, sizeof pixels);
    } else {
      lanes32<n> twice[2];
      interleave<0>(twice[0], pixels, pixels);
      interleave<n / 4>(twice[1], pixels, pixels);
      std::memcpy(to + 2 * i * lanes_of_32, &twice[0], sizeof pixels);
      std::memcpy(to + (2 * i + 1) * lanes_of_32, &twice[1], sizeof pixels);
    }
  }
}

// to_32 for the usual places, n pixels a step: red and blue as (v * 33) / 4,
// green with the comparisons made on it where it stands. Returns how many
// pixels it turned: all but the last count % n.
template <int n, int scale>
[[gnu::always_inline]] inline int usual_row(const uint16_t* from, uint32_t* to, int count,
                                            bool crossed) {
  int x = 0;
  for (; x + n <= count; x += n) {
    lanes16<n> p;
    std::memcpy(&p, from + x, sizeof p);
    lanes16<n> top = (p >> 11) * 33 >> 2;
    lanes16<n> bottom = (p & 31) * 33 >> 2;
    signed16<n> g = (signed16<n>)(p & 0x7E0);
    lanes16<n> green =
        (lanes16<n>)((g >> 3) - (g > 23 * 32 + 31) - (g > 39 * 32 + 31) -
                     (signed16<n>)((p & 0xE0) == 0xE0));
    if (crossed) std::swap(top, bottom);
    put_pixels<n, scale>(to + x * scale, (green << 8) | bottom, top);
  }
  return x;
}

template <int n>
[[gnu::always_inline]] inline int usual_row_at(const uint16_t* from, uint32_t* to, int count,
                                               int scale, bool crossed) {
  return scale == 1 ? usual_row<n, 1>(from, to, count, crossed)
                    : usual_row<n, 2>(from, to, count, crossed);
}

int usual_row_8(const uint16_t* from, uint32_t* to, int count, int scale, bool crossed) {
  return usual_row_at<8>(from, to, count, scale, crossed);
}

#if defined(__x86_64__) || defined(__i386__)
__attribute__((target("avx2"))) int usual_row_16(const uint16_t* from, uint32_t* to, int count,
                                                 int scale, bool crossed) {
  return usual_row_at<16>(from, to, count, scale, crossed);
}
#endif

}  // namespace

colour_steps widest_colour_steps() {
#if defined(__x86_64__) || defined(__i386__)
  if (__builtin_cpu_supports("avx2")) return colour_steps::sixteen;
#endif
  return colour_steps::eight;
}

void colour_row_in(colour_steps steps, const uint16_t* from, uint32_t* to, int count, int scale) {
  const channel_places at{_rgb_r_shift_16, _rgb_g_shift_16, _rgb_b_shift_16,
                          _rgb_r_shift_32, _rgb_g_shift_32, _rgb_b_shift_32};
  int done = 0;
  bool crossed = false;
  if ((scale == 1 || scale == 2) && usual_places(at, crossed)) {
    if (steps == colour_steps::eight) done = usual_row_8(from, to, count, scale, crossed);
#if defined(__x86_64__) || defined(__i386__)
    if (steps == colour_steps::sixteen) done = usual_row_16(from, to, count, scale, crossed);
#endif
  }
  plain_row(from + done, to + done * scale, count - done, scale, at);
}

void colour_row(const uint16_t* from, uint32_t* to, int count, int scale) {
  static const colour_steps widest = widest_colour_steps();
  colour_row_in(widest, from, to, count, scale);
}
