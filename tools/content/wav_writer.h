// Writes RIFF WAVE files: PCM, 16-bit, mono.
#pragma once
#include <cstdint>
#include <string>
#include <vector>

// Returns false when the file cannot be written.
bool write_wav(const std::string& path, const std::vector<int16_t>& samples, int sample_rate);
