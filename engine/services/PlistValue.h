#pragma once
// A property-list value tree: dict, array, string, integer, real, bool.
// A default-constructed value is "none" (what a missing or damaged file or a
// missing key yields); every accessor answers safely on the wrong kind.
#include <cstdint>
#include <map>
#include <string>
#include <variant>
#include <vector>

namespace engine {

class PlistValue {
 public:
  using Array = std::vector<PlistValue>;
  using Dict = std::map<std::string, PlistValue, std::less<>>;

  PlistValue() = default;
  PlistValue(std::string s) : value_(std::move(s)) {}
  PlistValue(const char* s) : value_(std::string(s)) {}
  PlistValue(std::int64_t i) : value_(i) {}
  PlistValue(int i) : value_(std::int64_t{i}) {}
  PlistValue(double d) : value_(d) {}
  PlistValue(bool b) : value_(b) {}
  PlistValue(Array a) : value_(std::move(a)) {}
  PlistValue(Dict d) : value_(std::move(d)) {}

  bool isNone() const { return std::holds_alternative<std::monostate>(value_); }
  bool isString() const { return std::holds_alternative<std::string>(value_); }
  bool isInteger() const { return std::holds_alternative<std::int64_t>(value_); }
  bool isReal() const { return std::holds_alternative<double>(value_); }
  bool isBool() const { return std::holds_alternative<bool>(value_); }
  bool isArray() const { return std::holds_alternative<Array>(value_); }
  bool isDict() const { return std::holds_alternative<Dict>(value_); }

  // Wrong kind or missing: "", 0, 0.0, false, an empty array or dict.
  const std::string& asString() const;
  std::int64_t asInteger() const;  // reals truncate, bools 0/1
  double asReal() const;           // integers convert
  bool asBool() const;
  const Array& asArray() const;
  const Dict& asDict() const;

  // Dict member or array element; a none value when absent.
  const PlistValue& operator[](std::string_view key) const;
  const PlistValue& operator[](std::size_t index) const;
  std::size_t size() const;  // elements of an array or members of a dict

  bool operator==(const PlistValue&) const = default;

 private:
  std::variant<std::monostate, std::string, std::int64_t, double, bool, Array, Dict> value_;
};

}  // namespace engine
