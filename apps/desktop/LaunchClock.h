#pragma once
// How long the process has run: from the moment the kernel started it (so
// loading the shared libraries counts), as /proc/self/stat gives it, in
// clock ticks (10 ms on most systems).
namespace desktop {

// Milliseconds since the process started; negative when unknown.
double millisecondsSinceProcessStart();

}  // namespace desktop
