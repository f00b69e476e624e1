#pragma once
// A key-value store held in memory only: for tests and tools that must not
// touch the disk. Same read rules as the durable store.
#include <map>
#include <set>
#include <string>
#include <variant>

#include "engine/services/KeyValueStore.h"

namespace engine {

class MemoryStore final : public KeyValueStore {
 public:
  bool getBool(std::string_view key) const override { return getInt(key) != 0; }
  int getInt(std::string_view key) const override {
    auto it = values_.find(key);
    return it == values_.end() ? 0 : it->second;
  }
  void setBool(std::string_view key, bool value) override {
    values_[std::string(key)] = value ? 1 : 0;
    bools_.insert(std::string(key));
  }
  void setInt(std::string_view key, int value) override {
    values_[std::string(key)] = value;
    bools_.erase(std::string(key));
  }
  std::vector<Listed> listAll() const override {
    std::vector<Listed> all;
    for (const auto& [key, value] : values_) all.push_back({key, value, bools_.contains(key)});
    return all;
  }
  void flush() override { ++flushCount_; }

  int flushCount() const { return flushCount_; }
  bool contains(std::string_view key) const { return values_.contains(key); }
  const std::map<std::string, int, std::less<>>& values() const { return values_; }

 private:
  std::map<std::string, int, std::less<>> values_;
  std::set<std::string, std::less<>> bools_;
  int flushCount_ = 0;
};

}  // namespace engine
