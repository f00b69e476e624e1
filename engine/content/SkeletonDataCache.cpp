/*
 * Loads pairs of skeleton and atlas files and hands out one shared, read-only result per pair.
 * prepare() queues the reading and parsing on a worker and keeps a future under the pair's key;
 * load() looks among finished results first, then takes a ready future, and otherwise parses on
 * the calling thread. The worker gets copies of the paths and returns its result through the
 * future, so the two maps are touched only by the calling thread.
 */
#include "engine/content/SkeletonDataCache.h"

#include <chrono>
#include <filesystem>
#include <fstream>
#include <sstream>

#include "engine/content/ContentSetup.h"
#include "engine/core/Engine.h"

namespace engine {
namespace {

// A page lies next to its atlas (the pack's folder for the pack's
// skeletons), or else is found by name like any picture.
void locatePages(SkeletonAtlas& atlas, const std::string& atlasPath) {
  const std::filesystem::path folder = std::filesystem::path(atlasPath).parent_path();
  for (SkeletonAtlasPage& page : atlas.pages) {
    const std::filesystem::path beside = folder / page.file;
    std::error_code error;
    // The error_code form reports a failed check as "not a file" instead of throwing, and the page
    // then falls back to its bare name.
    page.path = std::filesystem::is_regular_file(beside, error) ? beside.string() : page.file;
  }
}

// prepare() and load() must build the same key, or prepared work is never found. A file that was
// not located is keyed by the name asked for.
std::string keyOf(const std::optional<std::string>& jsonPath, const std::string& jsonFile,
                  const std::optional<std::string>& atlasPath, const std::string& atlasFile) {
  return (jsonPath ? *jsonPath : jsonFile) + '\n' + (atlasPath ? *atlasPath : atlasFile);
}

std::optional<std::string> readFile(const std::string& path) {
  std::ifstream in(path, std::ios::binary);
  if (!in) return std::nullopt;
  std::ostringstream text;
  text << in.rdbuf();
  if (in.bad()) return std::nullopt;
  return std::move(text).str();
}

// Off the main thread: both files read and parsed, or nothing.
std::optional<SkeletonData> parsePair(const std::string& jsonPath, const std::string& atlasPath) {
  try {
    const std::optional<std::string> json = readFile(jsonPath);
    const std::optional<std::string> atlasText = readFile(atlasPath);
    // A missing atlas fails the whole pair here, although load() can do without one: only load()
    // reports missing files.
    if (!json || !atlasText) return std::nullopt;
    std::optional<SkeletonData> data = SkeletonData::parseJson(*json);
    if (!data) return std::nullopt;
    SkeletonAtlas atlas = SkeletonAtlas::parse(*atlasText);
    locatePages(atlas, atlasPath);
    data->useAtlas(std::move(atlas));
    return data;
  } catch (...) {
    // takePrepared() catches only std::future_error, so other exceptions have to end here.
    return std::nullopt;  // load() tries again on the main thread
  }
}

}  // namespace

void SkeletonDataCache::prepare(const std::vector<std::pair<std::string, std::string>>& pairs) {
  for (const auto& [jsonFile, atlasFile] : pairs) {
    const std::optional<std::string> jsonPath = findAssetFile(jsonFile);
    const std::optional<std::string> atlasPath = findAssetFile(atlasFile);
    if (!jsonPath || !atlasPath) continue;
    const std::string key = keyOf(jsonPath, jsonFile, atlasPath, atlasFile);
    // Skips pairs already loaded or still waiting to be taken, so a repeated call queues no second
    // parse.
    if (loaded_.contains(key) || preparing_.contains(key)) continue;
    if (!workers_) workers_ = std::make_unique<WorkerPool>(1);
    // The paths are captured by value because the job can run after this loop's locals are gone.
    preparing_.emplace(key, workers_->submit([json = *jsonPath, atlas = *atlasPath] { return parsePair(json, atlas); }));
  }
}

void SkeletonDataCache::prepareFolders(const std::vector<std::string>& folders) {
  std::vector<std::pair<std::string, std::string>> pairs;
  for (const std::string& folder : folders) {
    std::error_code error;
    // With the error_code forms, a folder that cannot be opened ends the loop at once instead of
    // throwing.
    for (std::filesystem::directory_iterator it(folder, error), end; !error && it != end; it.increment(error)) {
      const std::filesystem::path& json = it->path();
      if (json.extension() != ".json") continue;
      std::filesystem::path atlas = json;
      atlas.replace_extension(".atlas");
      std::error_code missing;
      if (std::filesystem::is_regular_file(atlas, missing))
        pairs.emplace_back(json.filename().string(), atlas.filename().string());
    }
  }
  prepare(pairs);
}

void SkeletonDataCache::waitUntilPrepared() {
  // Waiting on a future without shared state is undefined, hence the valid() check. The futures
  // stay in the map for load() to take.
  for (auto& [key, parsed] : preparing_)
    if (parsed.valid()) parsed.wait();
}

// Takes the entry out whether or not its result is ready, so each prepared result is used at most
// once and an unfinished one is given up.
std::optional<SkeletonData> SkeletonDataCache::takePrepared(const std::string& key) {
  const auto it = preparing_.find(key);
  if (it == preparing_.end()) return std::nullopt;
  std::future<std::optional<SkeletonData>> parsed = std::move(it->second);
  preparing_.erase(it);
  // Not parsed yet: waiting for its turn could take longer than parsing here.
  if (parsed.wait_for(std::chrono::seconds(0)) != std::future_status::ready) return std::nullopt;
  try {
    return parsed.get();
  } catch (const std::future_error&) {
    return std::nullopt;
  }
}

std::shared_ptr<const SkeletonData> SkeletonDataCache::load(const std::string& jsonFile,
                                                            const std::string& atlasFile) {
  Engine& engine = Engine::get();
  const std::optional<std::string> jsonPath = findAssetFile(jsonFile);
  const std::optional<std::string> atlasPath = findAssetFile(atlasFile);
  const std::string key = keyOf(jsonPath, jsonFile, atlasPath, atlasFile);
  if (auto it = loaded_.find(key); it != loaded_.end()) return it->second;
  if (std::optional<SkeletonData> prepared = takePrepared(key)) {
    auto shared = std::make_shared<const SkeletonData>(std::move(*prepared));
    loaded_.emplace(key, shared);
    return shared;
  }

  const std::optional<std::string> text = jsonPath ? engine.files().readText(*jsonPath) : std::nullopt;
  std::optional<SkeletonData> data = text ? SkeletonData::parseJson(*text) : std::nullopt;
  // A failed JSON is not remembered, so each further load() tries the file again and reports it
  // again.
  if (!data) {
    engine.reportMissingAsset(jsonFile);
    return nullptr;
  }
  // Without its atlas the skeleton is still cached below, so later loads of this key return it
  // without another report.
  if (const std::optional<std::string> atlas = atlasPath ? engine.files().readText(*atlasPath) : std::nullopt) {
    SkeletonAtlas parsed = SkeletonAtlas::parse(*atlas);
    locatePages(parsed, *atlasPath);
    data->useAtlas(std::move(parsed));
  } else
    engine.reportMissingAsset(atlasFile);
  auto shared = std::make_shared<const SkeletonData>(std::move(*data));
  loaded_.emplace(key, shared);
  return shared;
}

}  // namespace engine
