// PNG files written by our own code, for the desktop's icons: 8-bit RGBA
// rows, deflated in stored blocks (no compression), with the CRC-32 of
// every chunk and the Adler-32 of the image data that readers check.
#pragma once
#include <allegro.h>

#include <string>

// Writes the picture with the mask colour fully transparent and every other
// pixel opaque; false when the file cannot be written.
bool write_png(const std::string& path, BITMAP* picture);
