#include "platform/screen_colour.h"

#include <allegro.h>

#include <utility>
#if defined(__SSE2__)
#include <emmintrin.h>
#endif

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

#if defined(__SSE2__)
// The usual places: 16 bits as 5, 6, 5 with green in the middle, 32 bits as
// 8, 8, 8 with green in the middle; the channel at the top of the 16 bits
// goes to the top of the 32 unless `crossed`. Eight pixels a step.
bool usual_places(channel_places at, bool& crossed) {
  if (at.g16 != 5 || at.g32 != 8) return false;
  bool r_top16 = at.r16 == 11 && at.b16 == 0, b_top16 = at.b16 == 11 && at.r16 == 0;
  bool r_top32 = at.r32 == 16 && at.b32 == 0, b_top32 = at.b32 == 16 && at.r32 == 0;
  if (!(r_top16 || b_top16) || !(r_top32 || b_top32)) return false;
  crossed = r_top16 != r_top32;
  return true;
}

inline __m128i widen_5(__m128i v) { return _mm_or_si128(_mm_slli_epi16(v, 3), _mm_srli_epi16(v, 2)); }

inline __m128i widen_6(__m128i g) {
  __m128i green = _mm_slli_epi16(g, 2);
  green = _mm_sub_epi16(green, _mm_cmpgt_epi16(g, _mm_set1_epi16(23)));
  green = _mm_sub_epi16(green, _mm_cmpgt_epi16(g, _mm_set1_epi16(39)));
  __m128i seven = _mm_set1_epi16(7);
  return _mm_sub_epi16(green, _mm_cmpeq_epi16(_mm_and_si128(g, seven), seven));
}

// Returns how many pixels it turned: all but the last count % 8.
int usual_row(const uint16_t* from, uint32_t* to, int count, int scale, bool crossed) {
  int x = 0;
  for (; x + 8 <= count; x += 8) {
    __m128i p = _mm_loadu_si128(reinterpret_cast<const __m128i*>(from + x));
    __m128i top = widen_5(_mm_srli_epi16(p, 11));
    __m128i bottom = widen_5(_mm_and_si128(p, _mm_set1_epi16(31)));
    __m128i green = widen_6(_mm_and_si128(_mm_srli_epi16(p, 5), _mm_set1_epi16(63)));
    if (crossed) std::swap(top, bottom);
    __m128i low = _mm_or_si128(_mm_slli_epi16(green, 8), bottom);
    __m128i first = _mm_unpacklo_epi16(low, top);
    __m128i second = _mm_unpackhi_epi16(low, top);
    __m128i* out = reinterpret_cast<__m128i*>(to + x * scale);
    if (scale == 1) {
      _mm_storeu_si128(out, first);
      _mm_storeu_si128(out + 1, second);
    } else {
      _mm_storeu_si128(out, _mm_unpacklo_epi32(first, first));
      _mm_storeu_si128(out + 1, _mm_unpackhi_epi32(first, first));
      _mm_storeu_si128(out + 2, _mm_unpacklo_epi32(second, second));
      _mm_storeu_si128(out + 3, _mm_unpackhi_epi32(second, second));
    }
  }
  return x;
}
#endif

}  // namespace

void colour_row(const uint16_t* from, uint32_t* to, int count, int scale) {
  const channel_places at{_rgb_r_shift_16, _rgb_g_shift_16, _rgb_b_shift_16,
                          _rgb_r_shift_32, _rgb_g_shift_32, _rgb_b_shift_32};
  int done = 0;
#if defined(__SSE2__)
  bool crossed = false;
  if ((scale == 1 || scale == 2) && usual_places(at, crossed)) done = usual_row(from, to, count, scale, crossed);
#endif
  plain_row(from + done, to + done * scale, count - done, scale, at);
}
