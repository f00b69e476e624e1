#include "desktop/LaunchClock.h"

#include <time.h>
#include <unistd.h>

#include <fstream>
#include <sstream>
#include <string>

namespace desktop {

namespace {

double bootMilliseconds() {
  timespec now{};
  clock_gettime(CLOCK_BOOTTIME, &now);
  return double(now.tv_sec) * 1e3 + double(now.tv_nsec) / 1e6;
}

// The process's start on the boot clock, or a negative value.
double processStartMilliseconds() {
  std::ifstream in("/proc/self/stat");
  std::string stat((std::istreambuf_iterator<char>(in)), std::istreambuf_iterator<char>());
  // The command name may hold spaces: the fields are counted after its ')'.
  const auto close = stat.rfind(')');
  if (close == std::string::npos) return -1;
  std::istringstream fields(stat.substr(close + 2));
  std::string field;
  constexpr int kFieldsBeforeStartTime = 19;  // fields 3..21; the start time is field 22
  for (int i = 0; i < kFieldsBeforeStartTime && fields >> field; ++i) {}
  double ticks = 0;
  if (!(fields >> ticks)) return -1;
  return ticks * 1e3 / double(sysconf(_SC_CLK_TCK));
}

}  // namespace

double millisecondsSinceProcessStart() {
  static const double start = processStartMilliseconds();
  if (start < 0) return -1;
  return bootMilliseconds() - start;
}

}  // namespace desktop
