/*
 * Parses property-list XML with pugixml and converts the element tree to PlistValue by recursion.
 * parseNode picks the conversion from the element name, and calls itself for arrays and parseDict
 * for dictionaries, with the depth growing by one at each level. Failed loads and unknown elements
 * become a none value.
 */
#include "engine/content/ContentPlistReader.h"

#include <pugixml.hpp>

#include <cerrno>
#include <cstdlib>
#include <string_view>

namespace engine {
namespace {

constexpr int kMaxDepth = 64;  // a hostile file must not exhaust the stack

PlistValue parseNode(const pugi::xml_node& node, int depth);

PlistValue parseDict(const pugi::xml_node& node, int depth) {
  PlistValue::Dict dict;
  std::string key;
  bool haveKey = false;
  for (pugi::xml_node child = node.first_child(); child; child = child.next_sibling()) {
    if (child.type() != pugi::node_element) continue;
    // A key waits for the next element, which becomes its value. A value with no key before it is
    // skipped, of two keys in a row the second counts, and a repeated key keeps its last value.
    if (std::string_view(child.name()) == "key") {
      key = child.text().get();
      haveKey = true;
    } else if (haveKey) {
      dict[key] = parseNode(child, depth + 1);
      haveKey = false;
    }
  }
  return PlistValue(std::move(dict));
}

PlistValue parseNode(const pugi::xml_node& node, int depth) {
  // The top element has depth 0, so depth 64 is still read and anything deeper becomes none.
  if (depth > kMaxDepth) return {};
  const std::string_view name = node.name();
  const char* text = node.text().get();
  if (name == "dict") return parseDict(node, depth);
  if (name == "array") {
    PlistValue::Array array;
    for (pugi::xml_node child = node.first_child(); child; child = child.next_sibling())
      if (child.type() == pugi::node_element) array.push_back(parseNode(child, depth + 1));
    return PlistValue(std::move(array));
  }
  if (name == "string" || name == "date" || name == "data") return PlistValue(std::string(text));
  if (name == "integer") {
    errno = 0;
    char* end = nullptr;
    const long long v = std::strtoll(text, &end, 10);
    // A number too large for 64 bits is kept as a double: 99999999999999999999 becomes about 1e20.
    // Text with no leading number becomes 0.0.
    if (end == text || errno == ERANGE) return PlistValue(std::strtod(text, nullptr));
    return PlistValue(static_cast<std::int64_t>(v));
  }
  if (name == "real") return PlistValue(std::strtod(text, nullptr));
  if (name == "true") return PlistValue(true);
  if (name == "false") return PlistValue(false);
  return {};
}

PlistValue parseDocument(const pugi::xml_document& doc) {
  const pugi::xml_node root = doc.child("plist");
  // A document without a plist wrapper is read from its root element; inside a wrapper only the
  // first element counts.
  if (!root) return doc.document_element() ? parseNode(doc.document_element(), 0) : PlistValue{};
  for (pugi::xml_node child = root.first_child(); child; child = child.next_sibling())
    if (child.type() == pugi::node_element) return parseNode(child, 0);
  return {};
}

}  // namespace

PlistValue ContentPlistReader::readFile(const std::string& path) {
  pugi::xml_document doc;
  if (!doc.load_file(path.c_str())) return {};
  return parseDocument(doc);
}

PlistValue ContentPlistReader::readText(const std::string& xml) {
  pugi::xml_document doc;
  if (!doc.load_string(xml.c_str())) return {};
  return parseDocument(doc);
}

}  // namespace engine
