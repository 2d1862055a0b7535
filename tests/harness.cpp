#include "harness.h"

#include <gtest/gtest.h>
#include <malloc.h>
#include <unistd.h>

#include <algorithm>
#include <cstdlib>
#include <cstring>
#include <fstream>
#include <sstream>

#include "data/fades.h"
#include "platform/replay.h"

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

BITMAP* patterned(int w, int h, int seed) {
  BITMAP* b = create_bitmap(w, h);
  for (int y = 0; y < h; y++)
    for (int x = 0; x < w; x++)
      putpixel(b, x, y,
               (x + 2 * y + seed) % 5 == 0
                   ? bitmap_mask_color(b)
                   : makecol((x * 7 + seed * 40) & 0xFF, (y * 5) & 0xFF, (99 + seed * 30) & 0xFF));
  return b;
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

static int key_code(const std::string& word) {
  if (word == "-") return 0;
  int code = key_named(word.c_str());
  if (code < 0) ADD_FAILURE() << "unknown key word " << word;
  return code < 0 ? 0 : code;
}

// "stick:Left", "dpad:Down", "button:3": the scripted pad's stick or d-pad
// pushed all the way, or a button held.
static bool pad_word(const std::string& word, script_step& step) {
  size_t colon = word.find(':');
  if (colon == std::string::npos) return false;
  std::string what = word.substr(0, colon), which = word.substr(colon + 1);
  if (what == "button") {
    step.pad_buttons |= 1 << (std::stoi(which) - 1);
    return true;
  }
  int first_axis = what == "stick" ? 0 : what == "dpad" ? 2 : -1;
  const struct {
    const char* name;
    int axis, pos;
  } ways[] = {{"Left", 0, -128}, {"Right", 0, 128}, {"Up", 1, -128}, {"Down", 1, 128}};
  for (const auto& way : ways)
    if (first_axis >= 0 && which == way.name) {
      step.pad_axes[first_axis + way.axis] = way.pos;
      return true;
    }
  ADD_FAILURE() << "unknown pad word " << word;
  return true;
}

std::vector<script_step> key_script(std::initializer_list<const char*> words) {
  const std::string tap = "tap:";
  std::vector<script_step> steps;
  for (const char* word : words) {
    script_step step{1, {}};
    std::string keys = word;
    int held = 0, tapped = 0;
    size_t start = 0;
    while (start <= keys.size() && held < max_script_keys - 1 && tapped < max_script_keys - 1) {
      size_t plus = keys.find('+', start);
      if (plus == std::string::npos) plus = keys.size();
      std::string part = keys.substr(start, plus - start);
      if (part.compare(0, tap.size(), tap) == 0) {
        step.taps[tapped++] = key_code(part.substr(tap.size()));
      } else if (!pad_word(part, step)) {
        step.keys[held++] = key_code(part);
      }
      start = plus + 1;
    }
    steps.push_back(step);
  }
  return steps;
}

#if defined(__SANITIZE_ADDRESS__)
// The sanitizer's own count; g++ ships no header that declares it.
extern "C" std::size_t __sanitizer_get_current_allocated_bytes();

long heap_in_use() { return static_cast<long>(__sanitizer_get_current_allocated_bytes()); }

// The tests read the game-wide records again and again and put them back as
// they found them, which lets go of pictures the game keeps until it ends;
// such reports would name the tests, not the game. The game's own growth is
// measured by the memory tests, and the readers' leaks by the fuzz targets.
extern "C" const char* __asan_default_options() { return "detect_leaks=0"; }
#else
long heap_in_use() {
  struct mallinfo2 m = mallinfo2();
  return static_cast<long>(m.uordblks + m.hblkhd);
}
#endif

int rgb_at(BITMAP* bmp, int x, int y) {
  int c = getpixel(bmp, x, y);
  return (getr16(c) << 16) | (getg16(c) << 8) | getb16(c);
}

static sample_recorder* sample_listener = nullptr;

static void hear_sample(const sample_call& call) { sample_listener->calls.push_back(call); }

sample_recorder::sample_recorder() {
  sample_listener = this;
  watch_samples(hear_sample);
}

sample_recorder::~sample_recorder() {
  watch_samples(nullptr);
  sample_listener = nullptr;
}

constexpr int grid_step = 8;

frame_grid grid_of(BITMAP* frame) {
  frame_grid grid;
  grid.reserve((640 / grid_step) * (480 / grid_step));
  for (int y = grid_step / 2; y < 480; y += grid_step)
    for (int x = grid_step / 2; x < 640; x += grid_step) grid.push_back(getpixel(frame, x, y));
  return grid;
}

// A screen-sized picture whose every 8 by 8 cell has the colour of its probe
// pixel in the grid: a fade treats each pixel on its own, so the fade of this
// picture shows at the probes what the fade of the original shows there.
static BITMAP* picture_of(const frame_grid& grid) {
  BITMAP* picture = create_bitmap(640, 480);
  int cells_across = 640 / grid_step;
  for (size_t i = 0; i < grid.size(); i++) {
    int x = static_cast<int>(i) % cells_across * grid_step;
    int y = static_cast<int>(i) / cells_across * grid_step;
    rectfill(picture, x, y, x + grid_step - 1, y + grid_step - 1, grid[i]);
  }
  return picture;
}

// Recorders nest: the fade finder records the game's own fades while a
// test's recording is still open.
static frame_recorder* frame_listener = nullptr;
static std::vector<frame_recorder*> outer_listeners;

static void see_frame(BITMAP* frame) { frame_listener->frames.push_back(grid_of(frame)); }

frame_recorder::frame_recorder() : before(grid_of(screen)) {
  outer_listeners.push_back(frame_listener);
  frame_listener = this;
  platform_watch_presents(see_frame);
}

frame_recorder::~frame_recorder() {
  frame_listener = outer_listeners.back();
  outer_listeners.pop_back();
  platform_watch_presents(frame_listener ? see_frame : nullptr);
}

// The frames that the game's fade shows for `picture`: faded in, or faded out
// from a screen showing it. The screen and the ticks are put back afterwards.
static std::vector<frame_grid> real_fade(BITMAP* picture, int speed, bool fading_in) {
  BITMAP* kept_screen = create_bitmap(640, 480);
  blit(screen, kept_screen, 0, 0, 0, 0, 640, 480);
  int kept_ticks = speed_counter;
  std::vector<frame_grid> frames;
  {
    frame_recorder inner;
    if (fading_in) {
      highcolor_fade_in(picture, speed);
    } else {
      blit(picture, screen, 0, 0, 0, 0, 640, 480);
      highcolor_fade_out(speed);
    }
    frames = inner.frames;
  }
  blit(kept_screen, screen, 0, 0, 0, 0, 640, 480);
  destroy_bitmap(kept_screen);
  speed_counter = kept_ticks;
  return frames;
}

static bool all_black(const frame_grid& grid) {
  for (int pixel : grid)
    if (pixel != 0) return false;
  return true;
}

static bool shows(const std::vector<frame_grid>& frames, size_t from,
                  const std::vector<frame_grid>& expected) {
  for (size_t k = 0; k < expected.size(); k++)
    if (frames[from + k] != expected[k]) return false;
  return true;
}

// Whether the frames from `from` on are the fade at `speed`; `length` is how
// many frames that fade shows.
static bool fade_at(const frame_recorder& r, size_t from, int speed, bool fading_in,
                    size_t length) {
  const std::vector<frame_grid>& f = r.frames;
  size_t last = from + length - 1;
  if (last >= f.size()) return false;
  if (!all_black(fading_in ? f[from] : f[last])) return false;
  const frame_grid& picture = fading_in ? f[last] : from == 0 ? r.before : f[from - 1];
  BITMAP* start = picture_of(picture);
  bool same = shows(f, from, real_fade(start, speed, fading_in));
  destroy_bitmap(start);
  return same;
}

std::vector<std::string> fades_in(const frame_recorder& recording) {
  struct kind {
    int speed;
    bool fading_in;
    size_t length;
  };
  std::vector<kind> kinds;
  BITMAP* plain = create_bitmap(640, 480);
  clear_to_color(plain, makecol(255, 255, 255));
  for (int speed : {16, 8})
    for (bool fading_in : {true, false})
      kinds.push_back({speed, fading_in, real_fade(plain, speed, fading_in).size()});
  destroy_bitmap(plain);
  // The slower fade first: its first steps at a plain colour can be the
  // same frames as a faster fade of a dimmer picture, never the other way.
  std::sort(kinds.begin(), kinds.end(),
            [](const kind& a, const kind& b) { return a.length > b.length; });

  std::vector<std::string> found;
  size_t i = 0;
  while (i < recording.frames.size()) {
    size_t next = i + 1;
    for (const kind& k : kinds) {
      if (!fade_at(recording, i, k.speed, k.fading_in, k.length)) continue;
      found.push_back((k.fading_in ? "in " : "out ") + std::to_string(k.speed));
      next = i + k.length;
      break;
    }
    i = next;
  }
  return found;
}

int main(int argc, char** argv) {
  testing::InitGoogleTest(&argc, argv);
  platform_start();
  return RUN_ALL_TESTS();
}
