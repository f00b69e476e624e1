#pragma once
// assets/names.tsv: every asset name the game asks for, with the numbers its
// placeholders (%d, %i) take.
#include <filesystem>
#include <string>
#include <vector>

namespace qb::assets {

struct AssetName {
  std::string kind;     // picture, sound, particle, skeleton, font, systemfont, text, achievement
  std::string pattern;  // as the game writes it, placeholders included
  std::string numbers;  // "1-8", "1,3-8", "1-25;1-3" (one group per placeholder)
};

std::vector<AssetName> readAssetNames(const std::filesystem::path& path);

// "1,3-5" -> {1, 3, 4, 5}. Throws on malformed text.
std::vector<int> parseNumberList(const std::string& text);

// Fills each placeholder of the pattern with every number of its group, in
// order; a pattern without placeholders gives itself. Throws when the number
// of groups differs from the number of placeholders.
std::vector<std::string> expandPattern(const std::string& pattern, const std::string& numbers);

// The same, with the numbers each name was filled with, in placeholder order.
struct NumberedName {
  std::string name;
  std::vector<int> numbers;
};
std::vector<NumberedName> expandNumbered(const std::string& pattern, const std::string& numbers);

// Every concrete name of one kind, once each, in table order (the game
// writes some names both literally and as one number of a pattern).
std::vector<std::string> namesOfKind(const std::vector<AssetName>& names, const std::string& kind);

}  // namespace qb::assets
