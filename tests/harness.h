// Test support: the game runs on the scripted machine (SYSTEM_NONE,
// `screen` a 640x480 16-bit memory bitmap, keys and ticks from a script).
#pragma once
#include <gtest/gtest.h>
#include <allegro.h>

#include <cstring>
#include <filesystem>
#include <initializer_list>
#include <string>
#include <vector>

#include "platform/script.h"
#include "platform/sound.h"

// The assembled content tree (text files and generated pictures and sounds).
std::filesystem::path content_dir();

// A fresh temporary working directory for one test, optionally filled with a
// copy of the content tree; the previous directory comes back afterwards.
struct scoped_workdir {
  std::filesystem::path path;
  std::filesystem::path previous;
  explicit scoped_workdir(bool with_content);
  ~scoped_workdir();
};

void write_file(const std::filesystem::path& path, const std::string& text);
std::string read_file(const std::filesystem::path& path);

// A key script built from words: the key names of replays ("Down",
// "Enter", "Esc", "F12", ...) or "-" (all keys up), joined with "+" for keys
// held together ("Enter+Esc"); "tap:Down" is Down pressed and let go just
// before the pass; "stick:Left", "dpad:Down" and "button:1" hold the scripted
// pad's stick or d-pad all the way over, or its button. Each word is one pass
// with one tick.
std::vector<script_step> key_script(std::initializer_list<const char*> words);

// A picture of one colour (0xRRGGBB), its folders made as needed.
void write_picture(const std::filesystem::path& path, int w, int h = 4, int rgb = 0x2080C0);

// A picture in which every pixel tells where it lies, one in five of them
// the mask colour; pictures of different seeds differ everywhere.
BITMAP* patterned(int w, int h, int seed = 0);

// A short silent 8-bit mono WAV of `length` samples, written by hand since
// the library saves no samples.
void write_silent_wav(const std::filesystem::path& path, int length);

// Death tests in a child forked from the test itself, which shares its
// working folder and state: what the child did is seen in the folder
// afterwards.
struct fast_death_tests {
  std::string style = GTEST_FLAG_GET(death_test_style);
  fast_death_tests() { GTEST_FLAG_SET(death_test_style, "fast"); }
  ~fast_death_tests() { GTEST_FLAG_SET(death_test_style, style); }
};

// Puts a global back as it was when the test began.
template <typename T>
struct kept {
  T& ref;
  T saved;
  explicit kept(T& r) : ref(r) { std::memcpy(&saved, &r, sizeof(T)); }
  ~kept() { std::memcpy(&ref, &saved, sizeof(T)); }
};

// Bytes the program holds on the heap, large mapped blocks such as a run's
// map bitmap included; from the sanitizer's allocator in a sanitized build,
// where it stands in for the C library's.
long heap_in_use();

// Red, green and blue of a pixel, as 0xRRGGBB.
int rgb_at(BITMAP* bmp, int x, int y);

// Every sample the game starts or stops while it lives, in order.
struct sample_recorder {
  std::vector<sample_call> calls;
  sample_recorder();
  ~sample_recorder();
  sample_recorder(const sample_recorder&) = delete;
  sample_recorder& operator=(const sample_recorder&) = delete;
};

// Every frame presented while it lives, as a grid of every 8th pixel of
// every 8th row (raw 16-bit pixels, 80 by 60); `before` is the screen when
// it started.
using frame_grid = std::vector<int>;
frame_grid grid_of(BITMAP* frame);
struct frame_recorder {
  frame_grid before;
  std::vector<frame_grid> frames;
  frame_recorder();
  ~frame_recorder();
  frame_recorder(const frame_recorder&) = delete;
  frame_recorder& operator=(const frame_recorder&) = delete;
};

// The fades among the recorded frames, in order, as "in 16", "out 8", ...:
// a run of frames is a fade when it is exactly what the game's own fade at
// that speed shows for that picture (a fade in ends on its picture, a fade
// out starts from the frame shown before it). Speeds 8 and 16 are looked for.
std::vector<std::string> fades_in(const frame_recorder& recording);
