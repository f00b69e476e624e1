/*
 * Replaces {{...}} placeholders in a template in a single pass. fillTemplate cuts out the key
 * between the braces, lookUp decides from its first characters what sort of key it is, and the
 * result is XML-escaped on its way into the output. Keys starting with = go to Expression, a
 * parser that computes while it reads and keeps its place in at_. Errors from lookUp and the
 * parser carry no location; fillTemplate adds the template's name and the placeholder.
 */
#include "assetdata/SvgTemplate.h"

#include <algorithm>
#include <cctype>
#include <cmath>
#include <cstdio>
#include <stdexcept>
#include <vector>

#include "assetdata/Tsv.h"

namespace qb::assets {
namespace {

// Recursive descent over: sum := product (('+'|'-') product)*;
// product := unary (('*'|'/') unary)*; unary := '-' unary | atom;
// atom := number | name | name '(' sum (',' sum)* ')' | '(' sum ')'.
class Expression {
 public:
  Expression(const std::string& text, const std::map<std::string, std::string>& params) : text_(text), params_(params) {}

  // The whole text has to be used up: "2 3" parses as 2 and then fails on the leftover 3.
  double value() {
    const double v = sum();
    skipSpace();
    if (at_ != text_.size()) fail("unexpected '" + text_.substr(at_) + "'");
    return v;
  }

 private:
  [[noreturn]] void fail(const std::string& why) const { throw std::runtime_error("in '" + text_ + "': " + why); }
  void skipSpace() {
    while (at_ < text_.size() && std::isspace(static_cast<unsigned char>(text_[at_]))) ++at_;
  }
  // Consumes c only on a match, so callers can try one operator after another without losing their
  // place.
  bool take(char c) {
    skipSpace();
    if (at_ < text_.size() && text_[at_] == c) {
      ++at_;
      return true;
    }
    return false;
  }
  // The loop makes operators of equal rank group from the left: 10-4-3 is (10-4)-3 = 3. A product
  // is read whole before the next + or -, which gives * and / their precedence.
  double sum() {
    double v = product();
    while (true) {
      if (take('+')) v += product();
      else if (take('-')) v -= product();
      else return v;
    }
  }
  double product() {
    double v = unary();
    while (true) {
      if (take('*')) {
        v *= unary();
      } else if (take('/')) {
        const double d = unary();
        if (d == 0) fail("division by zero");
        v /= d;
      } else {
        return v;
      }
    }
  }
  double unary() { return take('-') ? -unary() : atom(); }
  double atom() {
    skipSpace();
    if (take('(')) {
      const double v = sum();
      if (!take(')')) fail("missing ')'");
      return v;
    }
    const std::size_t start = at_;
    // A literal is digits and points alone; 1.2.3 is gathered whole and then refused by number().
    // A parameter's value may carry its own sign or exponent.
    if (at_ < text_.size() && (std::isdigit(static_cast<unsigned char>(text_[at_])) || text_[at_] == '.')) {
      while (at_ < text_.size() && (std::isdigit(static_cast<unsigned char>(text_[at_])) || text_[at_] == '.')) ++at_;
      return number(text_.substr(start, at_ - start));
    }
    while (at_ < text_.size() && (std::isalnum(static_cast<unsigned char>(text_[at_])) || text_[at_] == '_')) ++at_;
    const std::string name = text_.substr(start, at_ - start);
    if (name.empty()) fail("expected a number or a name");
    if (take('(')) return call(name);
    const auto it = params_.find(name);
    if (it == params_.end()) fail("no parameter " + name);
    return number(it->second);
  }
  double call(const std::string& name) {
    if (name != "min" && name != "max") fail("unknown function " + name);
    std::vector<double> args{sum()};
    while (take(',')) args.push_back(sum());
    if (!take(')')) fail("missing ')'");
    double v = args.front();
    for (double a : args) v = name == "min" ? std::min(v, a) : std::max(v, a);
    return v;
  }
  double number(const std::string& text) const {
    const auto v = parseNumber(text);
    if (!v) fail("'" + text + "' is not a number");
    return *v;
  }

  const std::string& text_;
  const std::map<std::string, std::string>& params_;
  std::size_t at_ = 0;
};

std::string formatNumber(double v) {
  char text[32];
  std::snprintf(text, sizeof text, "%.3f", v);
  std::string out = text;
  while (out.back() == '0') out.pop_back();
  if (out.back() == '.') out.pop_back();
  return out == "-0" ? "0" : out;
}

std::string colourOf(const std::string& value, const Palette& palette) {
  if (!value.empty() && value.front() == '$') return toHex(palette.resolve(value.substr(1)));
  return value;
}

// For a $ value the shade is appended to the name, so $green with dark asks for green.dark and the
// palette's own override wins over a derived shade.
std::string shadeOf(const std::string& value, const std::string& shade, const Palette& palette) {
  if (!value.empty() && value.front() == '$') return toHex(palette.resolve(value.substr(1) + "." + shade));
  return toHex(derivedShade(parseColour(value), shade));
}

// The key must not be empty, since front() is read; fillTemplate checks that. The = test has to
// come before the splits at | and dot, or {{=height*0.04}} would be cut at its decimal point.
std::string lookUp(const std::string& key, const TemplateValues& values) {
  if (key.rfind("font:", 0) == 0) {
    const auto it = values.fontFamilies.find(key.substr(5));
    if (it == values.fontFamilies.end()) throw std::runtime_error("the font map has no font " + key.substr(5));
    return it->second;
  }
  if (key.front() == '=') return formatNumber(evaluate(key.substr(1), values.params));
  if (key.front() == '$') return toHex(values.palette.resolve(key.substr(1)));
  const auto bar = key.find('|');
  const std::string name = key.substr(0, bar);
  const auto dot = name.find('.');
  const auto it = values.params.find(name.substr(0, dot));
  if (it == values.params.end() && bar == std::string::npos) throw std::runtime_error("no parameter " + name.substr(0, dot));
  // Example: ink.dark|$green without a parameter ink splits into name ink, shade dark and default
  // $green, and ends as palette colour green.dark. A default goes through the same colour and
  // shade steps as a parameter.
  const std::string value = it != values.params.end() ? it->second : key.substr(bar + 1);
  if (dot == std::string::npos) return colourOf(value, values.palette);
  return shadeOf(value, name.substr(dot + 1), values.palette);
}

}  // namespace

double evaluate(const std::string& expression, const std::map<std::string, std::string>& params) {
  return Expression(expression, params).value();
}

std::string escapeXml(const std::string& text) {
  std::string out;
  for (char c : text) {
    switch (c) {
      case '&': out += "&amp;"; break;
      case '<': out += "&lt;"; break;
      case '>': out += "&gt;"; break;
      case '"': out += "&quot;"; break;
      case '\'': out += "&apos;"; break;
      default: out += c;
    }
  }
  return out;
}

std::string fillTemplate(const std::string& text, const TemplateValues& values, const std::string& where) {
  std::string out;
  std::size_t at = 0;
  while (true) {
    const auto open = text.find("{{", at);
    if (open == std::string::npos) break;
    const auto close = text.find("}}", open + 2);
    if (close == std::string::npos) throw std::runtime_error(where + ": unclosed {{");
    const std::string key = text.substr(open + 2, close - open - 2);
    out.append(text, at, open - at);
    try {
      if (key.empty()) throw std::runtime_error("empty placeholder");
      out += escapeXml(lookUp(key, values));
    } catch (const std::exception& e) {
      throw std::runtime_error(where + ": {{" + key + "}}: " + e.what());
    }
    // Continues in the template after the braces, so inserted text is not searched for
    // placeholders again.
    at = close + 2;
  }
  out.append(text, at);
  return out;
}

}  // namespace qb::assets
