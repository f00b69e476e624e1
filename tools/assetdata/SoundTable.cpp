/*
 * Reads the sound table into specs in file order, and puts path and line in front of a row's
 * conversion or range error.
 */
#include "assetdata/SoundTable.h"

#include <stdexcept>

#include "assetdata/Tsv.h"

namespace qb::assets {

std::vector<SoundSpec> readSoundTable(const std::filesystem::path& path) {
  const TsvTable table = readTsv(path);
  const std::size_t name = table.column("name"), kind = table.column("kind"), pitch = table.column("pitch"),
                    seconds = table.column("seconds");
  std::vector<SoundSpec> sounds;
  for (const auto& row : table.rows) {
    try {
      SoundSpec s{row.cells[name], row.cells[kind], std::stod(row.cells[pitch]), std::stod(row.cells[seconds])};
      // A pitch of 0 is allowed, but a length must be above 0 and at most 60 seconds; kind is not
      // checked here.
      if (s.seconds <= 0 || s.seconds > 60 || s.pitch < 0) throw std::runtime_error("pitch or length out of range");
      sounds.push_back(std::move(s));
    } catch (const std::exception& e) {
      throw std::runtime_error(path.string() + ":" + std::to_string(row.line) + ": " + e.what());
    }
  }
  return sounds;
}

}  // namespace qb::assets
