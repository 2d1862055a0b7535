/*
 * Builds a whole PNG in memory, then writes it with one fwrite. write_png appends the signature
 * and then the IHDR, IDAT and IEND chunks, each framed by put_chunk with its length and CRC-32.
 * The IDAT data comes from rgba_rows, which turns the bitmap into filter-prefixed RGBA rows.
 * stored_zlib then wraps those rows in uncompressed deflate blocks followed by an Adler-32
 * trailer.
 */
#include "png_writer.h"

#include <algorithm>
#include <cstdint>
#include <cstdio>
#include <memory>
#include <vector>

#include "pixel_art.h"

namespace {

using Bytes = std::vector<unsigned char>;

// Most significant byte first, as PNG and zlib fields need: 0x12345678 appends 12 34 56 78.
void put_u32(Bytes& out, std::uint32_t value) {
  for (int shift = 24; shift >= 0; shift -= 8) out.push_back(static_cast<unsigned char>(value >> shift));
}

std::uint32_t crc32(const unsigned char* data, std::size_t length) {
  static std::uint32_t table[256];
  // The table is filled on the first call; entry 1 is nonzero once filled, so later calls skip the
  // loop.
  if (table[1] == 0)
    for (std::uint32_t n = 0; n < 256; ++n) {
      std::uint32_t c = n;
      for (int k = 0; k < 8; ++k) c = c & 1 ? 0xEDB88320u ^ (c >> 1) : c >> 1;
      table[n] = c;
    }
  std::uint32_t c = 0xFFFFFFFFu;
  for (std::size_t i = 0; i < length; ++i) c = table[(c ^ data[i]) & 0xFF] ^ (c >> 8);
  return c ^ 0xFFFFFFFFu;
}

std::uint32_t adler32(const Bytes& data) {
  std::uint32_t a = 1, b = 0;
  for (unsigned char byte : data) {
    // Both sums are reduced at every byte, so they never overflow 32 bits even for long images.
    a = (a + byte) % 65521;
    b = (b + a) % 65521;
  }
  return b << 16 | a;
}

// Length, type, data and the CRC-32 of type and data.
void put_chunk(Bytes& out, const char* type, const Bytes& data) {
  put_u32(out, static_cast<std::uint32_t>(data.size()));
  // The CRC covers only type and data, so it starts after the length field just written.
  const std::size_t start = out.size();
  out.insert(out.end(), type, type + 4);
  out.insert(out.end(), data.begin(), data.end());
  put_u32(out, crc32(out.data() + start, out.size() - start));
}

// A zlib stream of stored deflate blocks, each at most 65535 bytes.
Bytes stored_zlib(const Bytes& raw) {
  Bytes out{0x78, 0x01};
  std::size_t done = 0;
  // A do-while, so an empty input still yields one final block of length 0.
  do {
    const std::size_t length = std::min<std::size_t>(raw.size() - done, 65535);
    const bool last = done + length == raw.size();
    out.push_back(last ? 1 : 0);
    out.push_back(length & 0xFF);
    out.push_back(length >> 8);
    out.push_back(~length & 0xFF);
    out.push_back((~length >> 8) & 0xFF);
    out.insert(out.end(), raw.begin() + done, raw.begin() + done + length);
    done += length;
  } while (done < raw.size());
  put_u32(out, adler32(raw));
  return out;
}

// Each row starts with filter type 0 (none).
Bytes rgba_rows(BITMAP* picture) {
  Bytes raw;
  const int mask = col(pal::mask);
  for (int y = 0; y < picture->h; ++y) {
    raw.push_back(0);
    for (int x = 0; x < picture->w; ++x) {
      const int c = getpixel(picture, x, y);
      // Mask pixels become 0,0,0,0, fully transparent, whatever the mask's own colour is.
      const bool clear = c == mask;
      raw.push_back(clear ? 0 : getr(c));
      raw.push_back(clear ? 0 : getg(c));
      raw.push_back(clear ? 0 : getb(c));
      raw.push_back(clear ? 0 : 255);
    }
  }
  return raw;
}

struct FileCloser {
  void operator()(std::FILE* file) const { std::fclose(file); }
};

}  // namespace

bool write_png(const std::string& path, BITMAP* picture) {
  Bytes png{0x89, 'P', 'N', 'G', '\r', '\n', 0x1A, '\n'};
  Bytes header;
  put_u32(header, picture->w);
  put_u32(header, picture->h);
  // 8 bits a channel, RGBA, deflate, adaptive filters, no interlace.
  header.insert(header.end(), {8, 6, 0, 0, 0});
  put_chunk(png, "IHDR", header);
  put_chunk(png, "IDAT", stored_zlib(rgba_rows(picture)));
  put_chunk(png, "IEND", {});
  std::unique_ptr<std::FILE, FileCloser> file(std::fopen(path.c_str(), "wb"));
  if (!file) return false;
  const bool written = std::fwrite(png.data(), 1, png.size(), file.get()) == png.size();
  // release() hands the file to fclose so the deleter does not close it again; a failing close
  // also counts as a failed write.
  return std::fclose(file.release()) == 0 && written;
}
