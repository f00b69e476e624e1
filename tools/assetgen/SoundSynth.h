#pragma once
// Short generated sounds, one recipe per kind, written as 16-bit mono WAV.
#include <cstdint>
#include <filesystem>
#include <vector>

#include "assetdata/SoundTable.h"

namespace qb::assetgen {

constexpr int kSampleRate = 22050;

// Samples in -1..1 for the sound's kind, pitch and length. Deterministic.
// Throws std::runtime_error for an unknown kind.
std::vector<float> synthesise(const assets::SoundSpec& spec);

// RIFF/WAVE, PCM, 16 bits, one channel, kSampleRate; peak-normalised to
// 0.7 full scale.
std::vector<std::uint8_t> encodeWav(const std::vector<float>& samples);

}  // namespace qb::assetgen
