#pragma once
// Persistent key-value store the game saves its progress in.
// Booleans and integers live under string keys; a key never written reads
// false or 0. A bool read of an int key answers the int's truth, an int read
// of a bool key answers 0 or 1. Values set are durable once flush() returns.
#include <string>
#include <string_view>
#include <vector>

namespace engine {

class KeyValueStore {
 public:
  virtual ~KeyValueStore() = default;
  virtual bool getBool(std::string_view key) const = 0;
  virtual int getInt(std::string_view key) const = 0;
  virtual void setBool(std::string_view key, bool value) = 0;
  virtual void setInt(std::string_view key, int value) = 0;
  virtual void flush() = 0;

  // Every stored key, sorted, with its value and whether it was set as a
  // bool (for dumps and tools; never needed by the game).
  struct Listed {
    std::string key;
    int value = 0;
    bool isBool = false;
  };
  virtual std::vector<Listed> listAll() const = 0;
};

}  // namespace engine
