#pragma once
// The hosts' --frame-size WxH.
#include <string>

#include "engine/core/Geometry.h"
#include "hostlib/NumberArgs.h"

namespace sim {

// Each side of a frame, in pixels.
inline constexpr NumberRange kFrameSide{1, 16384, true};

// Parses "1280x720": two whole numbers in kFrameSide (the messages of the
// hosts name that range).
bool parseFrameSize(const std::string& text, engine::Size& size);

}  // namespace sim
