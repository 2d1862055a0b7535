#include "harness.h"

#include <gtest/gtest.h>
#include <unistd.h>

#include <cstdlib>
#include <cstring>
#include <fstream>
#include <sstream>

#include "shell/replay.h"

namespace fs = std::filesystem;

fs::path content_dir() { return fs::path(CONTENT_DIR); }

scoped_workdir::scoped_workdir(bool with_content) : previous(fs::current_path()) {
  char pattern[] = "/tmp/voltrunner-test-XXXXXX";
  path = mkdtemp(pattern);
  if (with_content)
    fs::copy(content_dir(), path, fs::copy_options::recursive);
  fs::current_path(path);
}

scoped_workdir::~scoped_workdir() {
  fs::current_path(previous);
  std::error_code ignored;
  fs::remove_all(path, ignored);
}

void write_file(const fs::path& path, const std::string& text) {
  if (path.has_parent_path()) fs::create_directories(path.parent_path());
  std::ofstream out(path, std::ios::binary);
  out << text;
}

std::string read_file(const fs::path& path) {
  std::ifstream in(path, std::ios::binary);
  std::stringstream text;
  text << in.rdbuf();
  return text.str();
}

void write_picture(const fs::path& path, int w, int h, int rgb) {
  if (path.has_parent_path()) fs::create_directories(path.parent_path());
  BITMAP* picture = create_bitmap(w, h);
  ASSERT_NE(picture, nullptr);
  clear_to_color(picture, makecol(rgb >> 16, (rgb >> 8) & 0xFF, rgb & 0xFF));
  EXPECT_EQ(save_bitmap(path.c_str(), picture, nullptr), 0) << path;
  destroy_bitmap(picture);
}

void write_silent_wav(const fs::path& path, int length) {
  auto little = [](std::string& out, unsigned value, int bytes) {
    for (int i = 0; i < bytes; i++) out += static_cast<char>((value >> (8 * i)) & 0xff);
  };
  std::string wav = "RIFF";
  little(wav, 36 + length, 4);
  wav += "WAVEfmt ";
  little(wav, 16, 4);     // format block size
  little(wav, 1, 2);      // PCM
  little(wav, 1, 2);      // mono
  little(wav, 11025, 4);  // samples per second
  little(wav, 11025, 4);  // bytes per second
  little(wav, 1, 2);      // bytes per sample frame
  little(wav, 8, 2);      // bits per sample
  wav += "data";
  little(wav, length, 4);
  wav += std::string(length, static_cast<char>(128));
  write_file(path, wav);
}

static int key_code(const char* word) {
  if (std::strcmp(word, "-") == 0) return 0;
  int code = key_named(word);
  if (code < 0) ADD_FAILURE() << "unknown key word " << word;
  return code < 0 ? 0 : code;
}

std::vector<script_step> key_script(std::initializer_list<const char*> words) {
  std::vector<script_step> steps;
  for (const char* word : words) {
    script_step step{1, {}};
    std::string keys = word;
    int held = 0;
    size_t start = 0;
    while (start <= keys.size() && held < max_script_keys - 1) {
      size_t plus = keys.find('+', start);
      if (plus == std::string::npos) plus = keys.size();
      step.keys[held++] = key_code(keys.substr(start, plus - start).c_str());
      start = plus + 1;
    }
    steps.push_back(step);
  }
  return steps;
}

int rgb_at(BITMAP* bmp, int x, int y) {
  int c = getpixel(bmp, x, y);
  return (getr16(c) << 16) | (getg16(c) << 8) | getb16(c);
}

int main(int argc, char** argv) {
  testing::InitGoogleTest(&argc, argv);
  platform_start_headless();
  return RUN_ALL_TESTS();
}
