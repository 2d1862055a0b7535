#include "wav_writer.h"

#include <cstdio>

namespace {
// WAVE is little-endian whatever the host is, so bytes are laid out by hand.
void put16(std::vector<unsigned char>& out, unsigned value) {
  out.push_back(value & 0xff);
  out.push_back((value >> 8) & 0xff);
}

void put32(std::vector<unsigned char>& out, uint32_t value) {
  put16(out, value & 0xffff);
  put16(out, value >> 16);
}

void put_tag(std::vector<unsigned char>& out, const char* tag) { out.insert(out.end(), tag, tag + 4); }
}  // namespace

bool write_wav(const std::string& path, const std::vector<int16_t>& samples, int sample_rate) {
  const uint32_t data_bytes = static_cast<uint32_t>(samples.size() * 2);
  std::vector<unsigned char> file;
  file.reserve(44 + data_bytes);
  put_tag(file, "RIFF");
  put32(file, 36 + data_bytes);
  put_tag(file, "WAVE");
  put_tag(file, "fmt ");
  put32(file, 16);
  put16(file, 1);  // PCM
  put16(file, 1);  // mono
  put32(file, sample_rate);
  put32(file, sample_rate * 2);  // bytes per second
  put16(file, 2);                // bytes per frame
  put16(file, 16);               // bits per sample
  put_tag(file, "data");
  put32(file, data_bytes);
  for (int16_t sample : samples) put16(file, static_cast<uint16_t>(sample));

  FILE* f = std::fopen(path.c_str(), "wb");
  if (!f) return false;
  const bool written = std::fwrite(file.data(), 1, file.size(), f) == file.size();
  return std::fclose(f) == 0 && written;
}
