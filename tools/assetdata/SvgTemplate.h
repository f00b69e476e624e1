#pragma once
// Filling an SVG template: every {{...}} placeholder is replaced by its
// value, XML-escaped.
//
//   {{key}}          the picture's parameter; a "$name" value is that palette colour
//   {{key|default}}  the same, with the value used when the picture has no such parameter
//   {{key.shade}}    a shade (light, lighter, dark, darker, edge) of a colour
//                    parameter ("#RRGGBB" or "$name")
//   {{$name}}        a palette colour; {{$name.shade}} one of its shades
//   {{font:NAME}}    the font families (fallbacks included) the font map gives NAME
//   {{=EXPR}}        arithmetic on numbers and numeric parameters: + - * / ( ),
//                    min(a, b, ...), max(a, b, ...); e.g. {{=width/2}}, {{=max(2, height*0.04)}}
#include <map>
#include <string>

#include "assetdata/Palette.h"

namespace qb::assets {

struct TemplateValues {
  const std::map<std::string, std::string>& params;
  const Palette& palette;
  const std::map<std::string, std::string>& fontFamilies;  // font name -> CSS family list
};

// Throws std::runtime_error naming `where` and the placeholder when a
// placeholder is unknown, unclosed, or asks a shade of a value that is no
// colour.
std::string fillTemplate(const std::string& text, const TemplateValues& values, const std::string& where);

std::string escapeXml(const std::string& text);

// The value of an {{=EXPR}} expression. Throws on a malformed expression,
// an unknown or non-numeric parameter, or a division by zero.
double evaluate(const std::string& expression, const std::map<std::string, std::string>& params);

}  // namespace qb::assets
