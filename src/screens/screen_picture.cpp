#include "screens/screen_picture.h"

#include "data/data_file.h"
#include "procedures/resource_check.h"

BITMAP* load_screen_picture(const char* definition) {
  data_file f(definition);
  require_open(f);
  char path[max_path + 1];
  require(read_path(f, path, max_path, "the picture path"), f);
  BITMAP* picture = load_bitmap(path, nullptr);
  available_ver(path, picture, 1);
  return picture;
}
