// "DISPLAY.txt": the window's scale and the fullscreen switch are read back
// as written (its line ends also as another system's editor writes them),
// and anything else (a damaged, foreign or missing file) gives the defaults.
#include <gtest/gtest.h>

#include <filesystem>
#include <string>

#include "data/display_file.h"
#include "harness.h"

namespace {

namespace fs = std::filesystem;

const char written_form[] = "window_scale 3\nfullscreen 1\n";

bool same(const display_choice& a, const display_choice& b) {
  return a.window_scale == b.window_scale && a.fullscreen == b.fullscreen;
}

// What the game writes for a choice.
std::string text_of(const display_choice& choice) {
  save_display(choice);
  return read_file("DISPLAY.txt");
}

TEST(DisplayFile, ReadsWhatTheGameWritesAndRefusesTheRest) {
  scoped_workdir dir(false);
  struct file_case {
    const char* label;
    std::string text;  // "<none>": no file
    display_choice read;
  };
  const display_choice defaults = default_display;
  const file_case cases[] = {
      {"the form the game writes", written_form, {3, true}},
      {"a window at 1x", "window_scale 1\nfullscreen 0\n", {1, false}},
      {"the largest scale there is", "window_scale 16\nfullscreen 0\n", {16, false}},
      {"the last line end lost", "window_scale 2\nfullscreen 0", {2, false}},
      {"no file", "<none>", defaults},
      {"empty", "", defaults},
      {"only the scale", "window_scale 2\n", defaults},
      {"a word for the scale", "window_scale two\nfullscreen 0\n", defaults},
      {"scale 0", "window_scale 0\nfullscreen 1\n", defaults},
      {"scale past the largest", "window_scale 17\nfullscreen 0\n", defaults},
      {"a negative scale", "window_scale -2\nfullscreen 0\n", defaults},
      {"a huge scale", "window_scale 99999999999999999999\nfullscreen 0\n", defaults},
      {"a leading zero", "window_scale 02\nfullscreen 0\n", defaults},
      {"fullscreen 2", "window_scale 2\nfullscreen 2\n", defaults},
      {"the choice past the first line", "window_scale 2\nfullscreen 1\nfullscreen 0\n", defaults},
      {"both on one line", "window_scale 2 fullscreen 0\n", defaults},
      {"lines the other way round", "fullscreen 0\nwindow_scale 2\n", defaults},
      {"line ends of another system", "window_scale 2\r\nfullscreen 1\r\n", {2, true}},
      {"line ends of another system, the last lost", "window_scale 5\r\nfullscreen 1", {5, true}},
      {"a line end of each kind", "window_scale 3\nfullscreen 1\r\n", {3, true}},
      {"a lone carriage return", "window_scale 2\rfullscreen 1\r", defaults},
      {"a carriage return doubled", "window_scale 2\r\r\nfullscreen 1\n", defaults},
      {"a blank line after", "window_scale 2\nfullscreen 0\n\n", defaults},
      {"text after", "window_scale 2\nfullscreen 0\nhello\n", defaults},
      {"text after the longest form", "window_scale 16\nfullscreen 0\nhello\n", defaults},
      {"a NUL inside", std::string("window_scale 2\0\nfullscreen 0\n", 29), defaults},
      {"the settings file's form", "0\n1\nHere are the settings for Music and Sound!\n", defaults},
      {"good lines then padding past what the game writes",
       "window_scale 2\nfullscreen 0\n" + std::string(100, ' '), defaults},
  };
  for (const file_case& c : cases) {
    SCOPED_TRACE(c.label);
    fs::remove("DISPLAY.txt");
    if (c.text != "<none>") write_file("DISPLAY.txt", c.text);
    display_choice read = take_display();
    EXPECT_EQ(read.window_scale, c.read.window_scale);
    EXPECT_EQ(read.fullscreen, c.read.fullscreen);
  }
}

TEST(DisplayFile, WrittenChoicesComeBack) {
  scoped_workdir dir(false);
  EXPECT_EQ(text_of({3, true}), written_form);
  const display_choice choices[] = {{1, false}, {2, true}, {16, false}, {7, true}};
  for (const display_choice& choice : choices) {
    SCOPED_TRACE(choice.window_scale);
    save_display(choice);
    EXPECT_TRUE(same(take_display(), choice));
  }
  // Written through a temporary file that takes the old one's place.
  int files = 0;
  for (const auto& entry : fs::directory_iterator(fs::current_path())) {
    EXPECT_EQ(entry.path().filename(), "DISPLAY.txt");
    files++;
  }
  EXPECT_EQ(files, 1);
}

// Every one-byte change of the written form is either refused or exactly
// what the game would write for the choice read: the reader takes nothing
// the writer would not have written.
TEST(DisplayFile, ReaderAcceptsOnlyTheWritersForm) {
  scoped_workdir dir(false);
  const std::string good = written_form;
  const char replacements[] = {'0', '1', '2', '9', ' ', '\n', '\0', '-', 'x', '\xff'};
  int accepted = 0;
  for (size_t at = 0; at < good.size(); at++)
    for (char with : replacements) {
      std::string text = good;
      text[at] = with;
      display_choice read{-7, false};
      if (!parse_display(text.data(), text.size(), read)) {
        EXPECT_EQ(read.window_scale, -7) << "a refused text changed the choice";
        continue;
      }
      accepted++;
      std::string canonical = text_of(read);
      EXPECT_TRUE(text == canonical || text + "\n" == canonical)
          << "accepted " << testing::PrintToString(text);
    }
  // The changes of the digits to other good digits are among them.
  EXPECT_GT(accepted, 0);
}

}  // namespace
