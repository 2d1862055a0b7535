/*
 * Writes generated files under the output root. prepare turns a relative path into a full one and
 * creates each folder on the way. save_picture and save_png both check the palette, then prepare
 * the path, then write. Any failure goes through fail, which prints the message and exits with
 * status 1.
 */
#include "output.h"

#include <sys/stat.h>

#include <cerrno>
#include <cstdio>
#include <cstdlib>

#include "pixel_art.h"
#include "png_writer.h"

void fail(const std::string& message) {
  std::fprintf(stderr, "make_content: %s\n", message.c_str());
  std::exit(1);
}

static void make_folder(const std::string& path) {
  // An existing folder counts as success, so folders shared by many files and repeated runs are
  // fine.
  if (mkdir(path.c_str(), 0755) != 0 && errno != EEXIST) fail("cannot create folder " + path);
}

std::string Output::prepare(const std::string& relative) const {
  make_folder(root_);
  std::string path = root_;
  size_t start = 0;
  // For "data/menu/cursor.bmp" this creates root/data and root/data/menu, then returns
  // root/data/menu/cursor.bmp.
  for (size_t slash; (slash = relative.find('/', start)) != std::string::npos; start = slash + 1) {
    path += "/" + relative.substr(start, slash - start);
    make_folder(path);
  }
  return path + "/" + relative.substr(start);
}

// The pixel named in the message is the first bad one in row-major order.
static void require_palette(const std::string& relative, BITMAP* picture) {
  int x, y;
  if (!within_palette(picture, &x, &y)) {
    char where[64];
    std::snprintf(where, sizeof where, " has an off-palette pixel at (%d,%d)", x, y);
    fail(relative + where);
  }
}

void Output::save_picture(const std::string& relative, BITMAP* picture) const {
  require_palette(relative, picture);
  const std::string path = prepare(relative);
  if (save_bitmap(path.c_str(), picture, nullptr) != 0) fail("cannot write " + path);
}

void Output::save_png(const std::string& relative, BITMAP* picture) const {
  require_palette(relative, picture);
  const std::string path = prepare(relative);
  if (!write_png(path, picture)) fail("cannot write " + path);
}
