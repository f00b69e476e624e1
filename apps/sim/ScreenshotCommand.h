#pragma once
// The headless host's "screenshot FILE": draws what the director shows on a
// software surface of the frame size (no display needed) and writes a PNG.
namespace sim {

class Host;

void addScreenshotCommand(Host& host);

}  // namespace sim
