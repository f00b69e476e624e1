/*
 * Text helpers and the table reader built on them. readTsv loads the file whole, cuts it into
 * lines and then cells, takes the first line that is neither blank nor a comment as the header,
 * and holds later rows to its cell count. Callers rely on that: an index from column() is valid in
 * each row of the same table.
 */
#include "assetdata/Tsv.h"

#include <fstream>
#include <sstream>
#include <stdexcept>

namespace qb::assets {

std::size_t TsvTable::column(const std::string& name) const {
  for (std::size_t i = 0; i < columns.size(); ++i) {
    if (columns[i] == name) return i;
  }
  throw std::runtime_error("table has no column '" + name + "'");
}

// n separators give n+1 parts, empty ones included: "a,,b" has three and an empty text has one.
// Trailing empty cells of a table row therefore count.
std::vector<std::string> splitOn(const std::string& text, char separator) {
  std::vector<std::string> parts;
  std::string current;
  for (char c : text) {
    if (c == separator) {
      parts.push_back(current);
      current.clear();
    } else {
      current += c;
    }
  }
  parts.push_back(current);
  return parts;
}

int parseUnsigned(const std::string& text) {
  // Nine digits at most keep the value inside a 32-bit int, so std::stoi cannot overflow.
  if (text.empty() || text.size() > 9 || text.find_first_not_of("0123456789") != std::string::npos) {
    throw std::runtime_error("not a number: '" + text + "'");
  }
  return std::stoi(text);
}

std::optional<double> parseNumber(const std::string& text) {
  std::size_t used = 0;
  double value = 0;
  try {
    value = std::stod(text, &used);
  } catch (const std::exception&) {
    return std::nullopt;
  }
  // std::stod stops at the first character it cannot use; "12px" uses 2 of 4 and is refused.
  if (text.empty() || used != text.size()) return std::nullopt;
  return value;
}

std::string replaceAll(std::string text, const std::string& what, const std::string& with) {
  // Searching resumes behind the inserted text, so replacing a with aa ends.
  for (auto at = text.find(what); at != std::string::npos; at = text.find(what, at + with.size())) {
    text.replace(at, what.size(), with);
  }
  return text;
}

std::string unescapeLineBreaks(const std::string& text) {
  std::string out;
  for (std::size_t i = 0; i < text.size(); ++i) {
    if (text[i] == '\\' && i + 1 < text.size() && text[i + 1] == 'n') {
      out += '\n';
      ++i;
    } else {
      out += text[i];
    }
  }
  return out;
}

std::u32string decodeUtf8(const std::string& text) {
  std::u32string out;
  for (std::size_t i = 0; i < text.size();) {
    const auto byte = static_cast<unsigned char>(text[i]);
    // The first byte tells how many follow. For C3 A9, C3 keeps its low five bits, 3, and A9 its
    // low six, 0x29, giving 3 * 64 + 0x29 = 0xE9.
    int extra = byte < 0x80 ? 0 : byte < 0xE0 ? 1 : byte < 0xF0 ? 2 : 3;
    char32_t code = extra == 0 ? byte : extra == 1 ? (byte & 0x1F) : extra == 2 ? (byte & 0x0F) : (byte & 0x07);
    ++i;
    for (; extra > 0 && i < text.size(); --extra, ++i) code = (code << 6) | (static_cast<unsigned char>(text[i]) & 0x3F);
    out += code;
  }
  return out;
}

std::string readTextFile(const std::filesystem::path& path) {
  std::ifstream in(path, std::ios::binary);
  if (!in) throw std::runtime_error("cannot read " + path.string());
  std::ostringstream text;
  text << in.rdbuf();
  return text.str();
}

TsvTable readTsv(const std::filesystem::path& path) {
  std::istringstream in(readTextFile(path));
  TsvTable table;
  std::string line;
  std::size_t number = 0;
  while (std::getline(in, line)) {
    // Counted before comments are skipped, so messages give the line an editor shows.
    ++number;
    if (!line.empty() && line.back() == '\r') line.pop_back();
    if (line.empty() || line.front() == '#') continue;
    auto cells = splitOn(line, '\t');
    if (table.columns.empty()) {
      table.columns = std::move(cells);
      continue;
    }
    if (cells.size() != table.columns.size()) {
      throw std::runtime_error(path.string() + ":" + std::to_string(number) + ": expected " +
                               std::to_string(table.columns.size()) + " cells, found " +
                               std::to_string(cells.size()));
    }
    table.rows.push_back({number, std::move(cells)});
  }
  if (table.columns.empty()) throw std::runtime_error(path.string() + ": no header line");
  return table;
}

}  // namespace qb::assets
