// A BMP file, as every picture of the game is read: refused when its
// headers lie, else a 16-bit picture of a size the game can use.
#include "fuzz_support.h"
#include "procedures/bmp_header.h"
#include "procedures/picture_file.h"

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  in_work_folder here;
  write_input("picture.bmp", data, size);
  BITMAP* picture = load_picture("picture.bmp");
  if (picture) {
    must(picture->w >= 1 && picture->w <= picture_side_most && picture->h >= 1 &&
             picture->h <= picture_side_most,
         "a picture of a size the game cannot use");
    must(bitmap_color_depth(picture) == 16, "a picture not in the screen's depth");
  }
  drop(picture);
  return 0;
}
