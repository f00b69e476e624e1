#pragma once
// Reading the tab-separated tables under assets/: one record per line,
// lines starting with '#' and blank lines are comments, the first other line
// is the header naming the columns.
#include <cstddef>
#include <filesystem>
#include <map>
#include <optional>
#include <string>
#include <vector>

namespace qb::assets {

struct TsvRow {
  std::size_t line = 0;  // 1-based line in the file, for messages
  std::vector<std::string> cells;
};

struct TsvTable {
  std::vector<std::string> columns;
  std::vector<TsvRow> rows;

  // Index of a named column; throws when the header lacks it.
  std::size_t column(const std::string& name) const;
};

// Throws std::runtime_error when the file cannot be read, has no header, or a
// row has a different number of cells than the header.
TsvTable readTsv(const std::filesystem::path& path);

std::vector<std::string> splitOn(const std::string& text, char separator);
std::string readTextFile(const std::filesystem::path& path);
// A whole non-negative decimal number; throws on anything else.
int parseUnsigned(const std::string& text);
// A whole decimal number (sign, fraction, exponent); nothing when the text is
// anything else.
std::optional<double> parseNumber(const std::string& text);
// Every occurrence of `what` replaced by `with`, left to right.
std::string replaceAll(std::string text, const std::string& what, const std::string& with);
// "\n" (a backslash and an n) in a table's text becomes a line break.
std::string unescapeLineBreaks(const std::string& text);
// UTF-8 to code points (captions, text-table checks); lenient on bad bytes.
std::u32string decodeUtf8(const std::string& text);

}  // namespace qb::assets
