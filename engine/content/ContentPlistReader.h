#pragma once
// A small XML property-list reader for the particle files (dict, array,
// string, integer, real, true, false, date and data as strings). Anything
// unreadable yields a none value, never an exception.
#include <string>

#include "engine/services/PlistValue.h"

namespace engine {

class ContentPlistReader {
 public:
  static PlistValue readFile(const std::string& path);
  static PlistValue readText(const std::string& xml);
};

}  // namespace engine
