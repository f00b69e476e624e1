#pragma once
// The headless host's drawing commands, on a software surface of the frame
// size (no display needed):
//
//   screenshot FILE                   draws what the director shows, writes a PNG
//   check readability [enforce]       draws it and reads every label (see
//                                     engine/render/ReadabilityCheck.h): one
//                                     "readability fail" line per label that
//                                     fails, then a summary; with enforce a
//                                     failing label fails the run like an expect
namespace sim {

class Host;

void addScreenshotCommand(Host& host);

}  // namespace sim
