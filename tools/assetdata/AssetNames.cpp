/*
 * Turns name patterns with numeric placeholders into concrete names. expandNumbered does the work,
 * filling one placeholder per number group from left to right and remembering the numbers used.
 * expandPattern drops those numbers, and namesOfKind applies it to the table rows of one kind and
 * removes duplicates.
 */
#include "assetdata/AssetNames.h"

#include <set>
#include <stdexcept>

#include "assetdata/Tsv.h"

namespace qb::assets {
namespace {

// The loop stops one short of the end, so a trailing '%' is not taken for a placeholder and npos
// means none is left.
std::size_t findPlaceholder(const std::string& text, std::size_t from) {
  for (std::size_t i = from; i + 1 < text.size(); ++i) {
    if (text[i] == '%' && (text[i + 1] == 'd' || text[i + 1] == 'i')) return i;
  }
  return std::string::npos;
}

}  // namespace

std::vector<AssetName> readAssetNames(const std::filesystem::path& path) {
  const TsvTable table = readTsv(path);
  const std::size_t kind = table.column("kind"), name = table.column("name"),
                    numbers = table.column("numbers");
  std::vector<AssetName> names;
  for (const auto& row : table.rows) {
    names.push_back({row.cells[kind], row.cells[name], row.cells[numbers]});
  }
  return names;
}

std::vector<int> parseNumberList(const std::string& text) {
  std::vector<int> numbers;
  for (const auto& part : splitOn(text, ',')) {
    const auto dash = part.find('-');
    if (dash == std::string::npos) {
      numbers.push_back(parseUnsigned(part));
      continue;
    }
    const int first = parseUnsigned(part.substr(0, dash)), last = parseUnsigned(part.substr(dash + 1));
    // Both ends are inclusive, so "4-4" is the single number 4, while "5-3" is refused.
    if (last < first) throw std::runtime_error("empty range: '" + part + "'");
    for (int n = first; n <= last; ++n) numbers.push_back(n);
  }
  return numbers;
}

std::vector<NumberedName> expandNumbered(const std::string& pattern, const std::string& numbers) {
  // Starts with the unfilled pattern. Each group replaces the list with every name so far combined
  // with every number: "btn%d_%i" with "1-2;3" becomes btn1_%i and btn2_%i, then btn1_3 and
  // btn2_3.
  std::vector<NumberedName> names{{pattern, {}}};
  if (numbers.empty()) {
    if (findPlaceholder(pattern, 0) != std::string::npos) {
      throw std::runtime_error("no numbers for the placeholders of " + pattern);
    }
    return names;
  }
  for (const auto& group : splitOn(numbers, ';')) {
    std::vector<NumberedName> next;
    for (const auto& named : names) {
      const auto at = findPlaceholder(named.name, 0);
      if (at == std::string::npos) throw std::runtime_error("more number groups than placeholders in " + pattern);
      for (int n : parseNumberList(group)) {
        NumberedName filled{named.name.substr(0, at) + std::to_string(n) + named.name.substr(at + 2), named.numbers};
        filled.numbers.push_back(n);
        next.push_back(std::move(filled));
      }
    }
    names = std::move(next);
  }
  // All names come from the same pattern and have had equally many placeholders filled, so the
  // first answers for the rest.
  if (findPlaceholder(names.front().name, 0) != std::string::npos) {
    throw std::runtime_error("fewer number groups than placeholders in " + pattern);
  }
  return names;
}

std::vector<std::string> expandPattern(const std::string& pattern, const std::string& numbers) {
  std::vector<std::string> names;
  for (auto& named : expandNumbered(pattern, numbers)) names.push_back(std::move(named.name));
  return names;
}

std::vector<std::string> namesOfKind(const std::vector<AssetName>& names, const std::string& kind) {
  std::vector<std::string> out;
  std::set<std::string> seen;
  for (const auto& name : names) {
    if (name.kind != kind) continue;
    for (auto& concrete : expandPattern(name.pattern, name.numbers)) {
      // The set takes a copy before the string is moved out, and the first occurrence decides the
      // position.
      if (seen.insert(concrete).second) out.push_back(std::move(concrete));
    }
  }
  return out;
}

}  // namespace qb::assets
