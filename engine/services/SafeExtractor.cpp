/*
 * Unpacks a zip archive in stages, leaving the destination alone until the last one. An expected
 * hash, if set, is checked first; then planUnpack goes through the entry names and declared sizes
 * and settles each step before anything is written. The steps run in archive order inside a
 * staging folder beside the destination, and a failure there deletes that folder. Only a complete
 * staging folder is renamed into place, with the previous destination kept aside until the rename
 * has succeeded.
 */
#include "engine/services/SafeExtractor.h"

#include <algorithm>
#include <cctype>
#include <cstdio>
#include <memory>
#include <set>
#include <system_error>

#include "engine/services/Sha256.h"
#include "engine/services/ZipReader.h"

namespace engine {
namespace fs = std::filesystem;
namespace {

// One step of the unpack, decided before anything is written.
struct Step {
  // Position in the archive's entry list, which the reader needs to find the data again.
  std::size_t index;
  std::string relative;  // normalised, no trailing separator
  bool isFolder;
};

// A non-empty error means that planning stopped early, so the steps are incomplete and must not be
// run.
struct Plan {
  std::vector<Step> steps;
  std::vector<std::string> skipped;
  std::string error;
};

// Closes the file on early returns; the success path closes it by hand to see the result.
struct FileCloser {
  void operator()(std::FILE* file) const { std::fclose(file); }
};

ExtractResult failure(std::string message) {
  ExtractResult result;
  result.error = std::move(message);
  return result;
}

std::string lowerCase(std::string s) {
  // The parameter is unsigned char because tolower is undefined for negative char values.
  std::transform(s.begin(), s.end(), s.begin(), [](unsigned char c) { return static_cast<char>(std::tolower(c)); });
  return s;
}

// The folders that hold `relative` ("a/b/c" -> "a", "a/b").
std::vector<std::string> parentsOf(const std::string& relative) {
  std::vector<std::string> parents;
  for (std::size_t at = relative.find('/'); at != std::string::npos; at = relative.find('/', at + 1)) {
    parents.push_back(relative.substr(0, at));
  }
  return parents;
}

// Gives each place one spelling, so that the collision sets can compare strings: "a/./b//" becomes
// "a/b", and "./" becomes "", the destination itself.
std::string normalised(std::string_view name) {
  std::string relative = fs::path(name).lexically_normal().generic_string();
  while (!relative.empty() && relative.back() == '/') relative.pop_back();
  return relative == "." ? std::string() : relative;
}

Plan planUnpack(const std::vector<ZipEntry>& entries, const ExtractLimits& limits) {
  Plan plan;
  if (entries.size() > limits.maxEntries) {
    plan.error = "archive has " + std::to_string(entries.size()) + " entries; the limit is " +
                 std::to_string(limits.maxEntries);
    return plan;
  }
  std::uint64_t total = 0;
  // The empty name stands for the destination, so top-level files find their parent here.
  std::set<std::string> folders{""};
  std::set<std::string> files;
  for (std::size_t i = 0; i < entries.size(); ++i) {
    const ZipEntry& entry = entries[i];
    if (std::string reason = SafeExtractor::refusalReason(entry.name); !reason.empty()) {
      plan.error = "refused entry name \"" + entry.name + "\": " + reason;
      return plan;
    }
    if (entry.size > limits.maxEntrySize) {
      plan.error = "entry " + entry.name + " unpacks to " + std::to_string(entry.size) + " bytes; the limit is " +
                   std::to_string(limits.maxEntrySize);
      return plan;
    }
    total += entry.size;
    // Tested after each entry, so the sum stops growing as soon as it passes the limit.
    if (total > limits.maxTotalSize) {
      plan.error = "archive unpacks to more than " + std::to_string(limits.maxTotalSize) + " bytes";
      return plan;
    }

    const std::string relative = normalised(entry.name);
    if (entry.isDirectory) {
      // A folder entry also vouches for its parents: "a/b/" registers both "a" and "a/b", and
      // create_directories later makes them together.
      std::vector<std::string> made = parentsOf(relative);
      if (!relative.empty()) made.push_back(relative);
      for (const auto& folder : made) {
        if (files.contains(folder)) {
          plan.error = "folder entry " + entry.name + " collides with a file entry";
          return plan;
        }
        folders.insert(folder);
      }
      plan.steps.push_back({i, relative, true});
      continue;
    }
    if (relative.empty()) {
      plan.error = "refused entry name \"" + entry.name + "\": names no file";
      return plan;
    }
    if (folders.contains(relative)) {
      plan.error = "file entry " + entry.name + " collides with a folder entry";
      return plan;
    }
    const auto slash = relative.rfind('/');
    const std::string parent = slash == std::string::npos ? std::string() : relative.substr(0, slash);
    // Order matters: "a/b.txt" is kept only if an earlier folder entry registered "a". Otherwise
    // it is listed as skipped, and the unpack goes on.
    if (!folders.contains(parent)) {
      plan.skipped.push_back(entry.name);  // its folder entry is missing
      continue;
    }
    files.insert(relative);
    plan.steps.push_back({i, relative, false});
  }
  return plan;
}

// Streams one entry to disk in chunks. On failure it may leave a partial file, which the caller
// removes with the rest of the staging folder.
bool writeEntry(ZipReader& reader, std::size_t index, const fs::path& target, std::uint64_t maxBytes,
                std::string& error) {
  std::unique_ptr<std::FILE, FileCloser> out(std::fopen(target.c_str(), "wb"));
  if (!out) {
    error = "cannot create " + target.string();
    return false;
  }
  bool writeFailed = false;
  const bool read = reader.readTo(
      index,
      [&](std::span<const std::uint8_t> chunk) {
        writeFailed = std::fwrite(chunk.data(), 1, chunk.size(), out.get()) != chunk.size();
        return !writeFailed;
      },
      maxBytes);
  // Tested before the reader's result, so that a disk error is reported as such and not as a
  // reading error.
  if (writeFailed) {
    error = "cannot write " + target.string();
    return false;
  }
  if (!read) {
    error = reader.error();
    return false;
  }
  // Buffered data may reach the disk only at close, so a full disk can first show here. Releasing
  // the pointer keeps FileCloser from closing the file twice.
  if (std::fclose(out.release()) != 0) {
    error = "cannot write " + target.string();
    return false;
  }
  return true;
}

// Replaces `destination` with `staging`; on failure `destination` is as it was.
bool moveIntoPlace(const fs::path& staging, const fs::path& destination, std::string& error) {
  std::error_code ec;
  const fs::path old = destination.string() + ".old";
  // A leftover folder with content would make the rename of the destination fail.
  fs::remove_all(old, ec);
  // symlink_status does not follow links, so even a dangling link counts as present and is moved
  // aside.
  const bool hadDestination = fs::exists(fs::symlink_status(destination, ec));
  if (hadDestination) {
    fs::rename(destination, old, ec);
    if (ec) {
      error = "cannot move the old " + destination.string() + " aside: " + ec.message();
      return false;
    }
  }
  fs::rename(staging, destination, ec);
  if (ec) {
    error = "cannot move the unpacked files into " + destination.string() + ": " + ec.message();
    // Puts the previous destination back; the message is built first because this call overwrites
    // ec.
    if (hadDestination) fs::rename(old, destination, ec);
    return false;
  }
  // The new files are already in place, so a failed cleanup does not fail the unpack.
  fs::remove_all(old, ec);
  return true;
}

}  // namespace

// Lower case lets callers give the digits in either case; an empty string turns the check off.
void SafeExtractor::setExpectedSha256(std::string hex) { expectedSha256_ = lowerCase(std::move(hex)); }

std::string SafeExtractor::refusalReason(std::string_view name) {
  if (name.empty()) return "empty name";
  if (name.find('\0') != std::string_view::npos) return "NUL in name";
  if (name.find('\\') != std::string_view::npos) return "backslash in name";
  if (name.front() == '/') return "absolute name";
  if (name.size() >= 2 && std::isalpha(static_cast<unsigned char>(name[0])) && name[1] == ':') {
    return "drive prefix";
  }
  std::size_t start = 0;
  // Compares whole segments, so "a/../b" is refused while "a..b" passes.
  while (start <= name.size()) {
    const std::size_t end = std::min(name.find('/', start), name.size());
    if (name.substr(start, end - start) == "..") return "\"..\" in name";
    start = end + 1;
  }
  // With the rules above this cannot escape; kept as the last word.
  const fs::path root("/destination");
  const std::string resolved = (root / fs::path(name)).lexically_normal().generic_string();
  // The slash in the prefix matters: without it, a sibling such as "/destination2" would match.
  if (resolved != "/destination" && resolved != "/destination/" && resolved.rfind("/destination/", 0) != 0) {
    return "resolves outside the destination";
  }
  return {};
}

fs::path SafeExtractor::stagingPathFor(const fs::path& destination) {
  fs::path clean = destination.lexically_normal();
  // "out/" has an empty filename, so its parent "out" is used and the result is "out.staging".
  // Being a sibling, it can normally be renamed into place without copying.
  if (clean.filename().empty()) clean = clean.parent_path();
  return clean.string() + ".staging";
}

ExtractResult SafeExtractor::extract(const fs::path& archive, const fs::path& destination) const {
  if (!expectedSha256_.empty()) {
    const auto actual = sha256HexOfFile(archive);
    if (!actual) return failure("cannot read archive " + archive.string());
    if (*actual != expectedSha256_) {
      return failure("archive " + archive.string() + " does not match its expected SHA-256");
    }
  }

  ZipReader reader;
  if (!reader.open(archive, true)) return failure(reader.error());
  Plan plan = planUnpack(reader.entries(), limits_);
  if (!plan.error.empty()) return failure(plan.error);

  fs::path target = destination.lexically_normal();
  if (target.filename().empty()) target = target.parent_path();
  if (target.empty()) return failure("no destination folder given");
  const fs::path staging = stagingPathFor(target);
  std::error_code ec;
  // The error is not examined here: a bare name such as "out" has no parent to create, and a
  // parent that is really missing makes create_directory fail below.
  fs::create_directories(target.parent_path(), ec);
  fs::remove_all(staging, ec);  // left by an unpack that was cut off
  // Also false when the folder already exists, so leftovers that could not be removed stop the
  // unpack instead of mixing with new files.
  if (!fs::create_directory(staging, ec)) {
    return failure("cannot create staging folder " + staging.string());
  }

  ExtractResult result;
  auto abandon = [&](std::string message) {
    std::error_code ignored;
    fs::remove_all(staging, ignored);
    return failure(std::move(message));
  };
  for (const Step& step : plan.steps) {
    const fs::path path = staging / step.relative;
    if (step.isFolder) {
      // An entry such as "./" names the staging folder itself, which already exists.
      if (step.relative.empty()) continue;
      fs::create_directories(path, ec);
      if (ec || !fs::is_directory(path, ec)) return abandon("cannot create folder " + path.string());
      ++result.foldersCreated;
      continue;
    }
    std::string error;
    if (!writeEntry(reader, step.index, path, limits_.maxEntrySize, error)) return abandon(error);
    ++result.filesWritten;
  }

  std::string error;
  if (!moveIntoPlace(staging, target, error)) return abandon(error);
  result.ok = true;
  // Skipped entries do not make the result a failure, so callers who need every file must look at
  // this list.
  result.skipped = std::move(plan.skipped);
  return result;
}

}  // namespace engine
