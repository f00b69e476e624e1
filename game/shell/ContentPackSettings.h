#pragma once
// Where the second prison's pack comes from and what it must hash to. The
// hosts set these from their options before the first download; the
// defaults point at the test content server on this machine
// (tools/content_server.py 8765) and check no digest.
#include <string>
#include <string_view>

namespace game {

struct ContentPackSettings {
  // Scheme and host (and port) of the content server, without a path.
  std::string serverAddress = "http://127.0.0.1:8765";
  // Lower- or upper-case hex SHA-256 of the pack; empty: not checked.
  std::string expectedSha256 = {};
};

// The process-wide settings (a host writes them once at start).
ContentPackSettings& PackSettings();

inline constexpr std::string_view kPackPath = "/Prison2.zip";
inline constexpr std::string_view kPackName = "VKT";
// The archive's top folder: the pack's art, under the unpack folder.
inline constexpr std::string_view kPackArtFolder = "Prison2";
// The folder that shows the pack is present, under the writable directory.
inline constexpr std::string_view kPackPresenceFolder = "VKT/Prison2";

// The server address with the pack's path after it (a trailing "/" of the
// address is not doubled).
std::string PackUrl(const ContentPackSettings& settings = PackSettings());

}  // namespace game
