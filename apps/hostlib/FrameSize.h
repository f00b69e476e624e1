#pragma once
// The hosts' --frame-size WxH.
#include <string>

#include "engine/core/Geometry.h"

namespace sim {

// Parses "1280x720".
bool parseFrameSize(const std::string& text, engine::Size& size);

}  // namespace sim
