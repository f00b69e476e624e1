/*
 * Converts between XML property lists and value trees by recursion in both directions. Reading
 * lets pugixml build a document, unwraps the root and descends through parseValue, which hands
 * containers to parseDict and parseArray; these call it back for their members. A nullopt from any
 * level is passed straight up, so one damaged element discards the whole tree. Writing walks the
 * value tree, appends matching elements to a document and saves that as text.
 */
#include "engine/services/PlistXml.h"

#include <pugixml.hpp>

#include <array>
#include <charconv>
#include <optional>
#include <sstream>
#include <string>
#include <system_error>

namespace engine {
namespace {

using Parsed = std::optional<PlistValue>;  // nullopt: the file is damaged

std::string_view trim(std::string_view s) {
  constexpr std::string_view kSpace = " \t\r\n";
  const auto first = s.find_first_not_of(kSpace);
  if (first == std::string_view::npos) return {};
  return s.substr(first, s.find_last_not_of(kSpace) - first + 1);
}

// Character data of a leaf element; nullopt when it holds elements.
std::optional<std::string> leafText(const pugi::xml_node& node) {
  // Text can arrive in several pieces, for example around a CDATA section, so the pieces are
  // joined; comments are passed over.
  std::string text;
  for (const auto& child : node.children()) {
    if (child.type() == pugi::node_pcdata || child.type() == pugi::node_cdata) {
      text += child.value();
    } else if (child.type() == pugi::node_element) {
      return std::nullopt;
    }
  }
  return text;
}

Parsed parseInteger(std::string_view text) {
  text = trim(text);
  // from_chars accepts a leading minus but not a plus, so the plus is dropped first.
  if (!text.empty() && text.front() == '+') text.remove_prefix(1);
  std::int64_t value = 0;
  const auto [end, ec] = std::from_chars(text.data(), text.data() + text.size(), value);
  // The end check refuses trailing text such as "12abc", and ec catches numbers too large for 64
  // bits.
  if (text.empty() || ec != std::errc{} || end != text.data() + text.size()) return std::nullopt;
  return PlistValue(value);
}

Parsed parseReal(std::string_view text) {
  text = trim(text);
  if (!text.empty() && text.front() == '+') text.remove_prefix(1);
  double value = 0.0;
  const auto [end, ec] = std::from_chars(text.data(), text.data() + text.size(), value);
  if (text.empty() || ec != std::errc{} || end != text.data() + text.size()) return std::nullopt;
  return PlistValue(value);
}

Parsed parseValue(const pugi::xml_node& node, int depth);

Parsed parseDict(const pugi::xml_node& node, int depth) {
  PlistValue::Dict dict;
  // Holds the key waiting for its value; empty means that the next element must be a key.
  std::optional<std::string> key;
  for (const auto& child : node.children()) {
    if (child.type() != pugi::node_element) continue;
    if (!key) {
      if (std::string_view(child.name()) != "key") return std::nullopt;
      key = leafText(child);
      if (!key) return std::nullopt;
      continue;
    }
    auto value = parseValue(child, depth + 1);
    if (!value) return std::nullopt;
    dict.insert_or_assign(std::move(*key), std::move(*value));
    // Moving the string out leaves the optional engaged, so without this reset the next key
    // element would be taken for a value.
    key.reset();
  }
  if (key) return std::nullopt;  // a key with no value
  return PlistValue(std::move(dict));
}

Parsed parseArray(const pugi::xml_node& node, int depth) {
  PlistValue::Array array;
  for (const auto& child : node.children()) {
    if (child.type() != pugi::node_element) continue;
    auto value = parseValue(child, depth + 1);
    if (!value) return std::nullopt;
    array.push_back(std::move(*value));
  }
  return PlistValue(std::move(array));
}

Parsed parseValue(const pugi::xml_node& node, int depth) {
  // The root is at depth 0, so a value at depth 256 is still read and one at 257 is refused. This
  // bounds the recursion on hostile nesting.
  if (depth > kMaxPlistDepth) return std::nullopt;
  const std::string_view name = node.name();
  if (name == "dict") return parseDict(node, depth);
  if (name == "array") return parseArray(node, depth);

  // Each remaining kind is a leaf, so an element nested inside one counts as damage.
  const auto text = leafText(node);
  if (!text) return std::nullopt;
  if (name == "string") return PlistValue(*text);
  if (name == "integer") return parseInteger(*text);
  if (name == "real") return parseReal(*text);
  if (name == "date" || name == "data") return PlistValue(std::string(trim(*text)));
  if (name == "true" || name == "false") {
    // Both <true/> and <true> </true> pass, but any other text inside is damage.
    if (!trim(*text).empty()) return std::nullopt;
    return PlistValue(name == "true");
  }
  return std::nullopt;
}

std::string formatReal(double value) {
  std::array<char, 64> buffer{};
  const auto [end, ec] = std::to_chars(buffer.data(), buffer.data() + buffer.size(), value);
  return ec == std::errc{} ? std::string(buffer.data(), end) : std::string("0");
}

// A pugixml node is a light handle, so passing the parent by value still appends to the same
// document.
void writeValue(pugi::xml_node parent, const PlistValue& value) {
  if (value.isDict()) {
    auto dict = parent.append_child("dict");
    for (const auto& [key, member] : value.asDict()) {
      // The key is skipped along with its value; a key written alone would make parseDict refuse
      // the whole file.
      if (member.isNone()) continue;
      dict.append_child("key").text().set(key.c_str());
      writeValue(dict, member);
    }
  } else if (value.isArray()) {
    auto array = parent.append_child("array");
    for (const auto& element : value.asArray()) {
      if (!element.isNone()) writeValue(array, element);
    }
  } else if (value.isString()) {
    parent.append_child("string").text().set(value.asString().c_str());
  } else if (value.isInteger()) {
    parent.append_child("integer").text().set(std::to_string(value.asInteger()).c_str());
  } else if (value.isReal()) {
    parent.append_child("real").text().set(formatReal(value.asReal()).c_str());
  } else if (value.isBool()) {
    parent.append_child(value.asBool() ? "true" : "false");
  }
}

}  // namespace

PlistValue parsePlistXml(std::string_view xml) {
  pugi::xml_document doc;
  // Default parsing drops text made only of whitespace. The extra flag keeps it when it is an
  // element's sole child, so a string of two spaces survives, while the indentation between
  // elements is still dropped.
  const auto options = pugi::parse_default | pugi::parse_ws_pcdata_single;
  if (!doc.load_buffer(xml.data(), xml.size(), options, pugi::encoding_auto)) return {};

  pugi::xml_node root = doc.document_element();
  if (std::string_view(root.name()) == "plist") {
    // Tests as false until the first element is found, which is how a second one is noticed.
    pugi::xml_node first;
    for (const auto& child : root.children()) {
      if (child.type() != pugi::node_element) continue;
      if (first) return {};  // more than one root value
      first = child;
    }
    if (!first) return {};
    root = first;
  }
  // This is where damage found at any depth becomes a none value.
  return parseValue(root, 0).value_or(PlistValue{});
}

std::string writePlistXml(const PlistValue& root) {
  pugi::xml_document doc;
  auto declaration = doc.append_child(pugi::node_declaration);
  declaration.append_attribute("version") = "1.0";
  declaration.append_attribute("encoding") = "UTF-8";
  doc.append_child(pugi::node_doctype)
      .set_value("plist PUBLIC \"-//Apple//DTD PLIST 1.0//EN\" \"http://www.apple.com/DTDs/PropertyList-1.0.dtd\"");
  auto plist = doc.append_child("plist");
  plist.append_attribute("version") = "1.0";
  writeValue(plist, root);

  std::ostringstream out;
  doc.save(out, "\t", pugi::format_default, pugi::encoding_utf8);
  return out.str();
}

}  // namespace engine
