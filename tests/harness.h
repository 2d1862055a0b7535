// Headless test support: the game runs with SYSTEM_NONE, `screen` is a
// 640x480 16-bit memory bitmap, and keys and ticks come from a script.
#pragma once
#include <allegro.h>

#include <cstring>
#include <filesystem>
#include <initializer_list>
#include <string>
#include <vector>

#include "shell/platform.h"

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
// held together ("Enter+Esc"). Each word is one pass with one tick.
std::vector<script_step> key_script(std::initializer_list<const char*> words);

// A picture of one colour (0xRRGGBB), its folders made as needed.
void write_picture(const std::filesystem::path& path, int w, int h = 4, int rgb = 0x2080C0);

// A short silent 8-bit mono WAV of `length` samples, written by hand since
// the library saves no samples.
void write_silent_wav(const std::filesystem::path& path, int length);

// Puts a global back as it was when the test began.
template <typename T>
struct kept {
  T& ref;
  T saved;
  explicit kept(T& r) : ref(r) { std::memcpy(&saved, &r, sizeof(T)); }
  ~kept() { std::memcpy(&ref, &saved, sizeof(T)); }
};

// Red, green and blue of a pixel, as 0xRRGGBB.
int rgb_at(BITMAP* bmp, int x, int y);
