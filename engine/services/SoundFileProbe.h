#pragma once
// Whether a file holds a sound the mixer can decode, judged from what it
// holds (never from its name): an MPEG audio layer III stream (after an
// optional ID3v2 tag) whose first frames follow one another header to
// header, a RIFF WAVE file or an Ogg stream. The headless audio uses it to
// tell a sound that would be heard from one that would not.
#include <cstddef>
#include <cstdint>
#include <span>
#include <string>

namespace engine {

enum class SoundFormat { None, Mp3, Wave, Ogg };

// `bytes` is the start of the file (a few kilobytes past any ID3 tag are
// enough); `fileSize` its whole size.
SoundFormat soundFormatOf(std::span<const std::uint8_t> bytes, std::size_t fileSize);
SoundFormat soundFormatOfFile(const std::string& path);

}  // namespace engine
