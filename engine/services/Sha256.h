#pragma once
// SHA-256 digests as lower-case hex, through OpenSSL's libcrypto (the
// well-kept implementation; libcurl's TLS already rests on it).
#include <cstdint>
#include <filesystem>
#include <optional>
#include <span>
#include <string>
#include <string_view>

namespace engine {

std::string sha256Hex(std::span<const std::uint8_t> bytes);
std::string sha256Hex(std::string_view text);
// nullopt when the file cannot be read.
std::optional<std::string> sha256HexOfFile(const std::filesystem::path& path);

}  // namespace engine
