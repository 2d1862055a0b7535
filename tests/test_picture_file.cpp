// The one picture loader of the game, the checker and the tools: every form of
// BMP file it reads, and the lying or cut-short files it must refuse before
// any loader allocates for them or reads past their end.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "bmp_bytes.h"
#include "harness.h"
#include "procedures/bmp_header.h"
#include "procedures/picture_file.h"
#include "procedures/resource_check.h"

using namespace std::string_literals;

namespace {

void expect_same_pixels(BITMAP* ours, BITMAP* theirs) {
  ASSERT_NE(ours, nullptr);
  ASSERT_NE(theirs, nullptr);
  ASSERT_EQ(ours->w, theirs->w);
  ASSERT_EQ(ours->h, theirs->h);
  ASSERT_EQ(bitmap_color_depth(ours), bitmap_color_depth(theirs));
  for (int y = 0; y < ours->h; y++)
    for (int x = 0; x < ours->w; x++)
      ASSERT_EQ(getpixel(ours, x, y), getpixel(theirs, x, y)) << x << "," << y;
}

TEST(PictureFile, ReadsWhatTheLibraryReads) {
  scoped_workdir dir(false);
  // An odd width pads every row; magenta must stay the mask colour.
  BITMAP* truecolour = create_bitmap_ex(24, 37, 13);
  for (int y = 0; y < 13; y++)
    for (int x = 0; x < 37; x++)
      putpixel(truecolour, x, y,
               (x + y) % 7 == 0 ? makecol24(255, 0, 255) : makecol24(x * 7, y * 19, 255 - x * 3));
  ASSERT_EQ(save_bitmap("odd.bmp", truecolour, nullptr), 0);
  destroy_bitmap(truecolour);
  BITMAP* ours = load_picture("odd.bmp");
  BITMAP* theirs = load_bitmap("odd.bmp", nullptr);
  expect_same_pixels(ours, theirs);
  EXPECT_EQ(getpixel(ours, 0, 0), bitmap_mask_color(ours));
  destroy_bitmap(ours);
  destroy_bitmap(theirs);
}

// RLE pictures are read by the game itself; where the library's loader stays
// inside the picture, both give the same pixels: colours through a full
// palette (the mask colour among them), runs, pixels as they are, jumps,
// rows ended early, an odd width.
TEST(PictureFile, ReadsRunLengthPicturesAsTheLibraryDoes) {
  scoped_workdir dir(false);
  std::string palette;
  for (int i = 0; i < 256; i++)
    palette += i == 255 ? "\xFF\0\xFF\0"s
                        : std::string{static_cast<char>(i), static_cast<char>(255 - i),
                                      static_cast<char>(i * 7), '\0'};
  const bmp_spec files[] = {
      {40, 7, 5, 8, 1, palette,
       "\3\xC8\0\4\1\2\xFE\xFF\0\0"      // bottom row: a run, four pixels as they are
       "\0\3\x09\x0A\x0B\0\4\0\0\0"      // three as they are, padded, and a run
       "\2\7\0\2\3\0\2\xFA\0\0"          // a run, a jump right, a run
       "\0\2\1\1\3\x80\0\0\0\1"s},       // a jump right and up a row, a run, the end
      {40, 5, 3, 4, 2, palette.substr(0, 64),
       "\5\x12\0\0"                        // bottom row: a run of two colours
       "\0\5\x34\x56\x70\0\0\0"            // five as they are, in two words
       "\0\2\2\0\3\xF0\0\1"s},             // a jump right, a run, the end
  };
  for (const bmp_spec& file : files) {
    SCOPED_TRACE(file.bits);
    write_file("rle.bmp", bmp_file(file));
    BITMAP* ours = load_picture("rle.bmp");
    BITMAP* theirs = load_bitmap("rle.bmp", nullptr);
    expect_same_pixels(ours, theirs);
    destroy_bitmap(ours);
    destroy_bitmap(theirs);
  }
}

TEST(PictureFile, ShippedBackgroundsAndOtherFiles) {
  std::string background = (content_dir() / "data/levels/1/background.bmp").string();
  BITMAP* ours = load_picture(background.c_str());
  BITMAP* theirs = load_bitmap(background.c_str(), nullptr);
  expect_same_pixels(ours, theirs);
  destroy_bitmap(ours);
  destroy_bitmap(theirs);
  scoped_workdir dir(false);
  write_file("not-a-picture.bmp", "BM this is text");
  EXPECT_EQ(load_picture("not-a-picture.bmp"), nullptr);
  EXPECT_EQ(load_picture("missing.bmp"), nullptr);
}

const int red = 0xFF0000, green = 0x00FF00, blue = 0x0000FF, white = 0xFFFFFF,
          black = 0x000000;

// A palette of four entries, blue green red and a spare byte each.
const std::string four_colours = "\0\0\xFF\0" "\0\xFF\0\0" "\xFF\0\0\0" "\xFF\xFF\xFF\0"s;

// Each form the loader reads, as a small picture: its top-left 2x2 pixels as
// a player sees them, top-left, top-right, bottom-left, bottom-right (-1 for
// one not looked at).
struct good_case {
  const char* label;
  bmp_spec file;
  int seen[4];
};

std::string repeated(const std::string& text, int times) {
  std::string out;
  for (int i = 0; i < times; i++) out += text;
  return out;
}

std::vector<good_case> good_cases() {
  const std::string bottom = rgb_row({blue, white}), top = rgb_row({red, green});
  return {
      {"24 bits bottom-up", {40, 2, 2, 24, 0, "", bottom + top}, {red, green, blue, white}},
      {"24 bits top-down", {40, 2, -2, 24, 0, "", top + bottom}, {red, green, blue, white}},
      {"24 bits behind a version-5 header", {124, 2, 2, 24, 0, "", bottom + top},
       {red, green, blue, white}},
      // Wider and higher than one byte holds.
      {"24 bits behind an OS/2 header",
       {12, 258, 2, 24, 0, "", rgb_row({blue, white}, 258) + rgb_row({red, green}, 258)},
       {red, green, blue, white}},
      {"24 bits, 258 high, behind an OS/2 header",
       {12, 2, 258, 24, 0, "", bottom + top + repeated(bottom, 256)}, {blue, white, blue, white}},
      {"8 bits behind an OS/2 header, its palette of three bytes an entry",
       {12, 2, 2, 8, 0, "\0\0\xFF" "\0\xFF\0" "\xFF\0\0" "\xFF\xFF\xFF"s, "\2\3\0\0\0\1\0\0"s},
       {red, green, blue, white}},
      // The library reads the pixels right after the header then.
      {"24 bits with an offset into the header", {40, 2, 2, 24, 0, "", bottom + top, 0},
       {red, green, blue, white}},
      // The pixels start at the offset, past bytes that are no pixels.
      {"24 bits past a gap", {40, 2, 2, 24, 0, "gap!", bottom + top}, {red, green, blue, white}},
      {"32 bits", {40, 2, 2, 32, 0, "", "\xFF\0\0\0\xFF\xFF\xFF\0\0\0\xFF\0\0\xFF\0\0"s},
       {red, green, blue, white}},
      {"16 bits of 5-5-5", {40, 2, 2, 16, 0, "", "\x1F\0\xFF\x7F\0\x7C\xE0\x03"s},
       {red, green, blue, white}},
      {"16 bits of 5-6-5 fields",
       {40, 2, 2, 16, 3, little_endian(0xF800, 4) + little_endian(0x07E0, 4) + little_endian(0x1F, 4),
        "\x1F\0\xFF\xFF\0\xF8\xE0\x07"s},
       {red, green, blue, white}},
      {"8 bits", {40, 2, 2, 8, 0, four_colours, "\2\3\0\0\0\1\0\0"s}, {red, green, blue, white}},
      {"4 bits", {40, 2, 2, 4, 0, four_colours, "\x23\0\0\0\x01\0\0\0"s},
       {red, green, blue, white}},
      {"1 bit", {40, 2, 2, 1, 0, "\0\0\0\0\xFF\xFF\xFF\0"s, "\x80\0\0\0\x40\0\0\0"s},
       {black, white, white, black}},
      {"8 bits run-length", {40, 2, 2, 8, 1, four_colours, "\1\2\1\3\0\0\1\0\1\1\0\1"s},
       {red, green, blue, white}},
      // Without an end mark the picture ends with its last line.
      {"8 bits run-length ended by its lines",
       {40, 2, 2, 8, 1, four_colours, "\1\2\1\3\0\0\1\0\1\1\0\0"s},
       {red, green, blue, white}},
      // The bottom row jumps one pixel right, then holds three pixels as
      // they are, padded to a whole word (the pad's value does not count).
      {"8 bits run-length, a jump and pixels as they are",
       {40, 4, 2, 8, 1, four_colours, "\0\2\1\0\0\3\2\3\2\5\0\0\1\0\1\1\2\2\0\1"s},
       {red, green, -1, blue}},
      // A pixel past the end of its row is dropped, not written over the
      // first of the row below (bottom-left) or past the picture: ImageMagick
      // writes each row of an odd-width picture as long as the row of a plain
      // one, up to three pixels too long.
      {"8 bits run-length, each row one pixel long",
       {40, 2, 2, 8, 1, four_colours, "\1\2\1\3\1\0\0\0\1\0\1\1\1\3\0\1"s},
       {red, green, blue, white}},
      {"8 bits run-length, each row two pixels long",
       {40, 2, 2, 8, 1, four_colours, "\1\1\1\3\2\0\0\0\1\2\1\1\2\3\0\1"s},
       {blue, green, green, white}},
      {"8 bits run-length, a row of three as they are, three pixels long",
       {40, 3, 2, 8, 1, four_colours, "\0\6\1\2\3\0\0\0\0\0\3\2\0\1"s},
       {blue, blue, green, blue}},
      {"8 bits run-length, a run past the end of its row",
       {40, 2, 2, 8, 1, four_colours, "\3\1\0\0\2\2\0\1"s}, {blue, blue, green, green}},
      {"8 bits run-length, pixels as they are past the end of their row",
       {40, 2, 2, 8, 1, four_colours, "\0\3\2\3\1\0\0\0\2\1\0\1"s},
       {green, green, blue, white}},
      {"8 bits run-length, two runs longer than their row",
       {40, 2, 2, 8, 1, four_colours, "\1\1\2\3\0\0\2\2\0\1"s}, {blue, blue, green, white}},
      // The pixel jumped over keeps colour 0.
      {"8 bits run-length, a run after a jump to the end of its row",
       {40, 2, 2, 8, 1, four_colours, "\1\1\0\2\1\0\1\3\0\0\2\2\0\1"s},
       {blue, blue, green, red}},
      // Only the end mark ends a row, however far past its end it runs.
      {"8 bits run-length, runs far past the end of their row",
       {40, 2, 2, 8, 1, four_colours, "\xFF\1\xFF\2\0\2\xFF\0\2\3\0\0\2\2\0\1"s},
       {blue, blue, green, green}},
      {"4 bits run-length", {40, 2, 2, 4, 2, four_colours, "\2\x23\0\0\2\x01\0\1"s},
       {red, green, blue, white}},
      {"4 bits run-length, a run past the end of its row",
       {40, 2, 2, 4, 2, four_colours, "\3\x23\0\0\2\x01\0\1"s}, {red, green, blue, white}},
      // Five pixels as they are take two words.
      {"4 bits run-length, pixels as they are",
       {40, 6, 2, 4, 2, four_colours, "\6\x23\0\0\0\5\x01\x23\x20\0\0\1"s},
       {red, green, blue, white}},
  };
}

TEST(PictureFile, ReadsEveryFormItLetsThrough) {
  scoped_workdir dir(false);
  for (const good_case& c : good_cases()) {
    SCOPED_TRACE(c.label);
    write_file("good.bmp", bmp_file(c.file));
    BITMAP* picture = load_picture("good.bmp");
    ASSERT_NE(picture, nullptr);
    EXPECT_EQ(picture->w, c.file.w);
    EXPECT_EQ(picture->h, std::abs(c.file.h));
    EXPECT_EQ(bitmap_color_depth(picture), 16);
    for (int i = 0; i < 4; i++) {
      if (c.seen[i] < 0) continue;
      EXPECT_EQ(rgb_at(picture, i % 2, i / 2), c.seen[i]) << "pixel " << i;
    }
    destroy_bitmap(picture);
  }
}

// Files that lie about their size or form, each of which a loader would
// crash on, spend gigabytes on or show as a blank picture.
struct lie {
  const char* label;
  std::string bytes;
};

std::string cut(const std::string& file, size_t length) { return file.substr(0, length); }

std::vector<lie> lies() {
  const std::string row = rgb_row({red, green});
  const bmp_spec eight{40, 2, 2, 8, 0, four_colours, "\2\3\0\0\0\1\0\0"s};
  auto rle8 = [](int h, const std::string& stream) {
    return bmp_file({40, 2, h, 8, 1, four_colours, stream});
  };
  return {
      {"54 bytes claiming 16384x16384", bmp_file({40, 16384, 16384, 24, 0, "", ""})},
      {"65536x65537", bmp_file({40, 65536, 65537, 24, 0, "", row + row})},
      {"26 bytes", cut(bmp_file({40, 2, 2, 24, 0, "", row + row}), 26)},
      {"top-down height of -1409286128", bmp_file({40, 2, -1409286128, 24, 0, "", row})},
      {"1 x 2080374785", bmp_file({40, 1, 2080374785, 8, 0, four_colours, "\0\0\0\0"s})},
      {"8-bit pixels one byte short", cut(bmp_file(eight), bmp_file(eight).size() - 1)},
      {"24-bit pixels one row short", bmp_file({40, 2, 3, 24, 0, "", row + row})},
      {"pixel offset past the end", bmp_file({40, 2, 2, 24, 0, "", row + row, 4000})},
      {"width 0", bmp_file({40, 0, 2, 24, 0, "", row + row})},
      {"height 0", bmp_file({40, 2, 0, 24, 0, "", row + row})},
      {"width below 0", bmp_file({40, -2, 2, 24, 0, "", row + row})},
      {"8193 wide", bmp_file({40, 8193, 1, 24, 0, "", std::string(24580, '\0')})},
      {"OS/2 width 0", bmp_file({12, 0, 2, 24, 0, "", row + row})},
      {"header of 39 bytes", bmp_file({39, 2, 2, 24, 0, "", row + row})},
      {"marked BA", "BA" + bmp_file({40, 2, 2, 24, 0, "", row + row}).substr(2)},
      {"7 bits a pixel", bmp_file({40, 2, 2, 7, 0, "", row + row})},
      {"JPEG inside", bmp_file({40, 2, 2, 24, 4, "", row + row})},
      {"bit fields of unknown masks",
       bmp_file({40, 2, 2, 16, 3, std::string(12, '\1'), "\0\0\0\0\0\0\0\0"s})},
      {"bit fields of 4 bytes in 16-bit pixels",
       bmp_file({40, 2, 2, 16, 3,
                 little_endian(0xFF0000, 4) + little_endian(0xFF00, 4) + little_endian(0xFF, 4),
                 "\0\0\0\0\0\0\0\0"s})},
      {"8 bits top-down, which the library reads upside down",
       bmp_file({40, 2, -2, 8, 0, four_colours, "\2\3\0\0\0\1\0\0"s})},
      {"8 bits behind a version-5 header",
       bmp_file({124, 2, 2, 8, 0, four_colours, "\2\3\0\0\0\1\0\0"s})},
      {"jump below the bottom row, then a run", rle8(2, "\0\2\0\3\1\1\0\1"s)},
      {"jump below the bottom row, then pixels as they are",
       rle8(2, "\0\2\0\3\0\3\1\1\1\0\0\1"s)},
      {"run-length stream cut short", rle8(2, "\2\1\0\0\2"s)},
      {"run-length stream cut inside a jump", rle8(2, "\2\1\0\0\0\2\1"s)},
      {"run-length stream cut inside pixels as they are", rle8(2, "\2\1\0\0\0\4\1\1"s)},
      {"4-bit run-length stream cut inside pixels as they are",
       bmp_file({40, 2, 2, 4, 2, four_colours, "\2\x23\0\0\0\5\x01\x23"s})},
      {"4-bit run below the bottom row",
       bmp_file({40, 2, 2, 4, 2, four_colours, "\0\2\0\3\2\x01\0\1"s})},
      {"run-length stream without an end", rle8(4, "\2\1\0\0"s)},
      {"run-length top-down", rle8(-2, "\2\1\0\0\2\1\0\1"s)},
      {"run-length of 24 bits", bmp_file({40, 2, 2, 24, 1, "", "\2\1\0\0\2\1\0\1"s})},
      {"not a BMP", "GIF89a" + std::string(60, '\0')},
  };
}

// The header check itself refuses each, and the loader, run in a child so
// that a crash fails the test without ending the test binary, returns none.
TEST(PictureFileDeathTest, RefusesLyingFilesBeforeAnyLoaderSeesThem) {
  scoped_workdir dir(false);
  for (const lie& c : lies()) {
    SCOPED_TRACE(c.label);
    write_file("lie.bmp", c.bytes);
    std::FILE* f = std::fopen("lie.bmp", "rb");
    ASSERT_NE(f, nullptr);
    bmp_layout layout{};
    EXPECT_FALSE(check_bmp(f, layout));
    std::fclose(f);
    EXPECT_EXIT(std::exit(load_picture("lie.bmp") ? 3 : 0), testing::ExitedWithCode(0), "");
  }
}

// The reader takes a tall picture a few rows at a time: every row must still
// land where the file puts it, stored from the bottom or from the top.
TEST(PictureFile, TallPicturesKeepEveryRowInItsPlace) {
  scoped_workdir dir(false);
  const int w = 300, h = 200;  // rows of 900 bytes: several reads
  auto colour_of_row = [](int y) { return ((y % 32) * 8) << 16 | ((y / 32) * 16) << 8 | 0x80; };
  for (bool top_down : {false, true}) {
    SCOPED_TRACE(top_down ? "top-down" : "bottom-up");
    std::string pixels;
    for (int stored = 0; stored < h; stored++) {
      int y = top_down ? stored : h - 1 - stored;
      std::string row;
      for (int x = 0; x < w; x++) {
        int c = colour_of_row(y);
        row += {static_cast<char>(c & 0xFF), static_cast<char>(c >> 8 & 0xFF),
                static_cast<char>(c >> 16)};
      }
      pixels += row;
    }
    write_file("tall.bmp", bmp_file({40, w, top_down ? -h : h, 24, 0, "", pixels}));
    BITMAP* picture = load_picture("tall.bmp");
    ASSERT_NE(picture, nullptr);
    for (int y = 0; y < h; y++) {
      int c = colour_of_row(y);
      int pixel = makecol16(c >> 16, c >> 8 & 0xFF, c & 0xFF);
      ASSERT_EQ(getpixel(picture, 0, y), pixel) << "row " << y;
      ASSERT_EQ(getpixel(picture, w - 1, y), pixel) << "row " << y;
    }
    destroy_bitmap(picture);
  }
}

TEST(PictureFile, LargestPicturesLoad) {
  scoped_workdir dir(false);
  for (const bmp_spec& s : {bmp_spec{40, picture_side_most, 1, 24, 0, "", std::string(24576, '\0')},
                            bmp_spec{40, 1, -picture_side_most, 24, 0, "",
                                     std::string(4 * picture_side_most, '\0')}}) {
    write_file("large.bmp", bmp_file(s));
    BITMAP* picture = load_picture("large.bmp");
    ASSERT_NE(picture, nullptr) << s.w << "x" << s.h;
    EXPECT_EQ(picture->w * picture->h, picture_side_most);
    destroy_bitmap(picture);
  }
}

TEST(PictureFileDeathTest, RefusedPictureEndsTheGameWithTheResourceMessage) {
  scoped_workdir dir(false);
  write_file("data/lie.bmp", lies()[0].bytes);
  EXPECT_EXIT(load_verified("data/lie.bmp"), testing::ExitedWithCode(1),
              "^Error : Could not load data/lie\\.bmp\n$");
}

}  // namespace
