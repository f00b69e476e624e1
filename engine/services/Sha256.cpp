/*
 * Hashes a byte span, a text or a whole file with OpenSSL. Each call takes a fresh context from
 * begin(), feeds it the input and lets finish() turn the digest into hex. Failure shows as an
 * empty string from the span and text forms and as nullopt from the file form; empty input is no
 * failure and has a digest of its own.
 */
#include "engine/services/Sha256.h"

#include <openssl/evp.h>

#include <array>
#include <fstream>
#include <memory>
#include <vector>

namespace engine {
namespace {

struct ContextFree {
  void operator()(EVP_MD_CTX* context) const { EVP_MD_CTX_free(context); }
};
using Context = std::unique_ptr<EVP_MD_CTX, ContextFree>;

Context begin() {
  Context context(EVP_MD_CTX_new());
  if (context && EVP_DigestInit_ex(context.get(), EVP_sha256(), nullptr) != 1) context.reset();
  return context;
}

std::string finish(EVP_MD_CTX* context) {
  std::array<unsigned char, EVP_MAX_MD_SIZE> digest{};
  unsigned int size = 0;
  if (EVP_DigestFinal_ex(context, digest.data(), &size) != 1) return {};
  static constexpr char kHex[] = "0123456789abcdef";
  std::string hex;
  hex.reserve(size * 2);
  // The high four bits come first, so the byte 0xA7 becomes "a7".
  for (unsigned int i = 0; i < size; ++i) {
    hex += kHex[digest[i] >> 4];
    hex += kHex[digest[i] & 0xf];
  }
  return hex;
}

}  // namespace

std::string sha256Hex(std::span<const std::uint8_t> bytes) {
  Context context = begin();
  if (!context || EVP_DigestUpdate(context.get(), bytes.data(), bytes.size()) != 1) return {};
  return finish(context.get());
}

std::string sha256Hex(std::string_view text) {
  return sha256Hex(std::span(reinterpret_cast<const std::uint8_t*>(text.data()), text.size()));
}

std::optional<std::string> sha256HexOfFile(const std::filesystem::path& path) {
  std::ifstream in(path, std::ios::binary);
  Context context = begin();
  if (!in || !context) return std::nullopt;
  std::vector<char> buffer(256 * 1024);
  while (in) {
    in.read(buffer.data(), static_cast<std::streamsize>(buffer.size()));
    // The last read usually comes up short and sets the fail state, but gcount() still counts its
    // bytes, so they are hashed before the loop ends.
    const auto got = static_cast<std::size_t>(in.gcount());
    if (got > 0 && EVP_DigestUpdate(context.get(), buffer.data(), got) != 1) return std::nullopt;
  }
  // Reaching the end also stops the loop; only bad() tells a read error from it.
  if (in.bad()) return std::nullopt;
  std::string hex = finish(context.get());
  if (hex.empty()) return std::nullopt;
  return hex;
}

}  // namespace engine
