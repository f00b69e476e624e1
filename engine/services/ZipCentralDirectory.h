#pragma once
// Entry names exactly as a zip archive's central directory stores them.
// libzip hands names out as C strings and turns a NUL inside a name into a
// space, so a name like "a.png\0../x" cannot be told apart from a harmless
// one through its API; the safe extractor must refuse such names, so the
// reader takes them from here. Handles zip64 end records. Answers nullopt
// when the layout is not the plain one (no end record found, the directory
// not where the end record says, or a different entry count); callers then
// fall back to libzip's names.
#include <cstdint>
#include <filesystem>
#include <optional>
#include <string>
#include <vector>

namespace engine {

std::optional<std::vector<std::string>> readStoredEntryNames(const std::filesystem::path& archive,
                                                             std::uint64_t expectedCount);

}  // namespace engine
