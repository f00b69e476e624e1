#pragma once
// A way for a script to let a real pack transfer (on its worker thread) end.
//
//   download wait [SECONDS]  steps frames, pausing in real time between
//                            them, until no pack download runs (at most
//                            SECONDS of real time, default 30; fails after)
namespace sim {

class Host;

void addDownloadCommands(Host& host);

}  // namespace sim
