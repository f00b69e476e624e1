/*
 * Reads a value as whichever kind the caller asks for, falling back to an empty result instead of
 * failing. Indexing goes through the same accessors, so a chain of lookups can run through missing
 * keys and wrong kinds and end in a none value.
 */
#include "engine/services/PlistValue.h"

namespace engine {
namespace {
// Accessors return references, so their fallbacks need objects that outlive the call.
const PlistValue kNone{};
const std::string kEmptyString{};
const PlistValue::Array kEmptyArray{};
const PlistValue::Dict kEmptyDict{};
}  // namespace

const std::string& PlistValue::asString() const {
  const auto* s = std::get_if<std::string>(&value_);
  return s ? *s : kEmptyString;
}

std::int64_t PlistValue::asInteger() const {
  if (const auto* i = std::get_if<std::int64_t>(&value_)) return *i;
  if (const auto* d = std::get_if<double>(&value_)) return static_cast<std::int64_t>(*d);
  if (const auto* b = std::get_if<bool>(&value_)) return *b ? 1 : 0;
  return 0;
}

double PlistValue::asReal() const {
  // Unlike asInteger, this does not convert bools: true reads as 0.0.
  if (const auto* d = std::get_if<double>(&value_)) return *d;
  if (const auto* i = std::get_if<std::int64_t>(&value_)) return static_cast<double>(*i);
  return 0.0;
}

bool PlistValue::asBool() const {
  if (const auto* b = std::get_if<bool>(&value_)) return *b;
  // Goes through truncation, so a real 0.5 is false, and so is a string, even "true".
  return asInteger() != 0;
}

const PlistValue::Array& PlistValue::asArray() const {
  const auto* a = std::get_if<Array>(&value_);
  return a ? *a : kEmptyArray;
}

const PlistValue::Dict& PlistValue::asDict() const {
  const auto* d = std::get_if<Dict>(&value_);
  return d ? *d : kEmptyDict;
}

const PlistValue& PlistValue::operator[](std::string_view key) const {
  const auto& dict = asDict();
  auto it = dict.find(key);
  return it == dict.end() ? kNone : it->second;
}

const PlistValue& PlistValue::operator[](std::size_t index) const {
  const auto& array = asArray();
  return index < array.size() ? array[index] : kNone;
}

std::size_t PlistValue::size() const {
  if (isArray()) return asArray().size();
  if (isDict()) return asDict().size();
  return 0;
}

}  // namespace engine
