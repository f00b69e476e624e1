/*
 * Prints a readability report as text, built only when rendering is available. Small helpers
 * format colours, numbers and label text so that each finding stays on one line.
 */
#ifdef QB_HAVE_RENDER
#include "sim/ReadabilityLines.h"

#include <cstdio>
#include <ostream>

namespace sim {

namespace {

// Eight characters hold "#", six digits and the terminator; 255, 128, 0 gives "#FF8000".
std::string hex(const engine::Rgba& c) {
  char text[8];
  std::snprintf(text, sizeof text, "#%02X%02X%02X", c.r, c.g, c.b);
  return text;
}

// The text on one line, quotes and line breaks shown as escapes.
std::string quoted(const std::string& text) {
  std::string out = "\"";
  for (char c : text) out += c == '\n' ? std::string("\\n") : c == '"' ? std::string("\\\"") : std::string(1, c);
  return out + "\"";
}

// The buffer bounds the result, so a longer number is cut short.
std::string fixed(double value, int decimals) {
  char text[32];
  std::snprintf(text, sizeof text, "%.*f", decimals, value);
  return text;
}

}  // namespace

std::size_t printReadability(std::ostream& out, const std::string& screen, const engine::ReadabilityReport& report) {
  std::size_t failing = 0;
  for (const engine::LabelReading& r : report.labels) {
    // Passing labels print nothing but still count in the summary's total.
    if (!r.fails()) continue;
    ++failing;
    // A "!" marks the figure that failed; a cover of 0.25 prints as 25%.
    out << "readability fail " << screen << " " << r.path << " contrast=" << fixed(r.contrast, 2) << "/"
        << fixed(r.needed, 1) << (r.contrastFails() ? "!" : "") << " covered=" << fixed(r.covered * 100, 0) << "%"
        << (r.coverFails() ? "!" : "") << " size=" << fixed(r.size, 0) << " fill=" << hex(r.fill)
        << " under=" << hex(r.under) << " text=" << quoted(r.text) << "\n";
  }
  out << "readability " << screen << ": " << report.labels.size() << " labels read, " << failing << " fail\n";
  return failing;
}

}  // namespace sim
#endif
